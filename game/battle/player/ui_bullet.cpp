// UIBullet: immediate placement and the timed slide.
#include "game/battle/player/ui_bullet.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

// Moves one icon by its anchored position, either at once or by a slide that Update advances with
// the frame time. targetPosition is the place the icon holds or is heading for: SetPosition and
// ToNewPoint both write it, and the next slide takes it as its start. While aniEnable is false,
// Update leaves the icon alone.
engine::RectTransform* UIBullet::Rect() {
    if (!rectTransform) rectTransform = engine::RectTransform::From(transform());
    return rectTransform;
}

void UIBullet::SetPosition(engine::Vector2 p) {
    if (engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition(p);
    targetPosition = p;
    // A slide still running would otherwise carry the icon off its new place.
    aniEnable = false;
}

void UIBullet::ToNewPoint(engine::Vector2 point, float _duration, bool ani) {
    engine::RectTransform* rect = Rect();
    if (!ani) {
        SetPosition(point);
        return;
    }
    if (rect) rect->SetAnchoredPosition(targetPosition);
    originPosition = targetPosition;
    targetPosition = point;
    duration = _duration;
    timer = 0.0f;
    aniEnable = true;
}

void UIBullet::Update() {
    if (!aniEnable) return;
    engine::RectTransform* rect = Rect();
    timer += engine::Time::deltaTime();
    // A duration of zero or less skips the division and lands in one frame. With 0.2 s and timer
    // at 0.05, t is 0.25.
    float t = duration > 0.0f ? std::min(timer / duration, 1.0f) : 1.0f;
    if (rect) rect->SetAnchoredPosition(engine::Vector2::Lerp(originPosition, targetPosition, t));
    if (timer >= duration) {
        aniEnable = false;
        if (rect) rect->SetAnchoredPosition(targetPosition);
    }
}
