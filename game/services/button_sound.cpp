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
    // The connection ends with this component, also when it is removed on its own.
    clicked = button->onClick.Connect(
        [this] { AudioManager::Instance()->PlaySound(m_ButtonClip, 1.0f, false); });
}
