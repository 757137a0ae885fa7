// GenericTip: the toast's rise, hold and vanish.
#include "game/ui/generic_tip.h"

#include "engine/core/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/text.h"
#include "game/core/localization_manager.h"

void GenericTip::Show(const std::string& text) {
    if (isPlaying) return;
    isPlaying = true;
    if (m_Text) m_Text->SetText(text);

    if (!tween) {
        engine::Ref<GenericTip> self(this);
        engine::Transform* t = transform();
        tween = engine::Sequence::Create();
        tween.Append(engine::DOLocalMoveY(t, 150.0f, 0.3f, false))
            .Append(engine::DOLocalMoveY(t, 120.0f, 0.1f, false))
            // A tween that changes nothing visible, as the hold.
            .Append(engine::DOScaleZ(t, 1.0f, 1.5f))
            .AppendCallback([self] {
                if (!self) return;
                self->isPlaying = false;
                self->gameObject()->SetActive(false);
            })
            .SetAutoKill(false)
            .SetUpdate(true);
        tween.Pause();
    } else if (tween.isPlaying()) {
        tween.Pause();
    }

    transform()->SetLocalPosition(engine::Vector3::zero());
    gameObject()->SetActive(true);
    StartCoroutine(RestartNextEndOfFrame());
}

void GenericTip::Show(const std::string& key, const std::string& /*value*/) {
    Show(LocalizationManager::Instance().GetText(key).value_or(""));
}

engine::Routine GenericTip::RestartNextEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    tween.Restart(true);
}

void GenericTip::OnDisable() {
    // Hidden before its sequence was restarted (the restart routine stops with the object), the
    // toast would stay "playing" for ever and never be handed out again.
    if (isPlaying && !tween.isPlaying()) isPlaying = false;
}
