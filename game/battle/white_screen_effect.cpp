// WhiteScreenEffect: the flash stretched over the interface, its hold and its fade, and the pause
// lock that it holds meanwhile.
#include "game/battle/white_screen_effect.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/level_manager.h"

namespace {
// Without a LevelManager instance the call does nothing, so the flash also runs in a scene that
// has no battle.
void SetPauseEnable(bool value) {
    if (LevelManager* manager = LevelManager::Instance()) manager->pauseEnable = value;
}
}  // namespace

void WhiteScreenEffect::Awake() { image = GetComponent<engine::Image>(); }

void WhiteScreenEffect::Init() {
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    engine::Transform* t = transform();
    // The parent is set first, because the local position, scale and anchors below are relative to
    // it.
    t->SetParent(canvas->transform());
    t->SetPosition(engine::Vector3::zero());
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    if (auto* rect = engine::RectTransform::From(t)) {
        // Anchors at opposite corners with zero offsets make the rectangle match its parent's at
        // whatever size that has.
        rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(engine::Vector2(0.0f, 0.0f));
    }
}

void WhiteScreenEffect::Play(float d) {
    // The lock comes before the playing check, so a repeated call locks the pause again even
    // though it leaves the timer alone.
    SetPauseEnable(false);
    if (playing) return;
    duration = d;
    timer = 0.0f;
    playing = true;
}

void WhiteScreenEffect::Update() {
    if (!playing) return;
    // The timer is zero only until the first frame time is added, which keeps the colour tween
    // from starting again on later frames.
    if (timer == 0.0f && image) engine::DOColor(image, engine::Color::white(), 0.1f);
    timer += engine::Time::deltaTime();
    if (timer < duration) return;
    // Cleared before the fade begins, so the following updates return early and the fade is
    // started once.
    playing = false;
    // The callback holds this reference instead of the component, and tests it before destroying
    // the object.
    engine::Ref<engine::GameObject> self(gameObject());
    const auto finish = [self] {
        SetPauseEnable(true);
        if (self) engine::Object::Destroy(self.get());
    };
    // With no image the tween is empty and finish runs at once, so the pause lock is released
    // either way.
    engine::Tween fade = image ? engine::DOFade(image, 0.0f, 1.0f) : engine::Tween();
    if (fade)
        fade.OnComplete(finish);
    else
        finish();
}
