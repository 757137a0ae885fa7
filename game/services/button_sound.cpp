// ButtonSound: the click listener.
#include "game/services/button_sound.h"

#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "game/services/audio_manager.h"

void ButtonSound::Start() {
    engine::Ref<engine::Button> button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("ButtonSound on \"" + name() + "\" has no button to listen to");
        return;
    }
    // The button and this component live on one object; the handle still guards a component
    // removed on its own.
    engine::Ref<ButtonSound> self(this);
    button->onClick.Subscribe([self] {
        if (self) AudioManager::Instance()->PlaySound(self->m_ButtonClip, 1.0f, false);
    });
}
