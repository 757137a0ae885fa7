// Scrollbar: value, handle anchors and handle dragging.
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

// Keeps a value from 0 to 1, shows it through the handle's anchors and turns handle drags back
// into it. SetValue and OnDrag end in Set, which stores the clamped input, then moves the handle
// and raises onValueChanged only if the value as read through value() has changed. Without a
// handle the value still works; only the visuals and dragging are skipped.
void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

float Scrollbar::value() const {
    float v = value_;
    if (numberOfSteps_ > 1) {
        float steps = static_cast<float>(numberOfSteps_ - 1);
        // With 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1: 0.6 * 4 = 2.4 rounds to 2 and gives
        // 0.5.
        v = std::round(v * steps) / steps;
    }
    return v;
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

void Scrollbar::Set(float input, bool notify) {
    float before = value();
    value_ = Mathf::Clamp01(input);
    if (before == value()) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps;
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    // Value 0.2 and size 0.5 give a movement of 0.1 and anchors from 0.1 to 0.6, or from 0.4 to
    // 0.9 when reversed.
    float movement = Mathf::Clamp01(value()) * (1.0f - size_);
    float a = reversed() ? 1.0f - movement - size_ : movement;
    float b = reversed() ? 1.0f - movement : movement + size_;
    (axis() == 0 ? lo.x : lo.y) = a;
    (axis() == 0 ? hi.x : hi.y) = b;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    // Stays zero for a press outside the handle; the drag then centres the handle on the cursor.
    dragOffset_ = Vector2::zero();
    if (!isActiveAndEnabled() || !IsInteractable() || !handle) return;
    Vector2 press = eventData.pointerPressRaycast.screenPosition;
    Vector2 local;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, press) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, press, nullptr, local)) {
        dragOffset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    if (!isActiveAndEnabled() || !IsInteractable() || !handle) return;
    auto* container = RectTransform::From(handle->parent());
    if (!container) return;
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position,
                                                                  nullptr, cursor)) {
        return;
    }
    Rect track = container->rect();
    Vector2 centre = cursor - dragOffset_ - track.position();
    // Size minus sizeDelta is the size the anchors span, so this is the lower corner of the
    // anchored part.
    Vector2 corner = centre - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    float parentSize = axis() == 0 ? track.width : track.height;
    float remaining = parentSize * (1.0f - size_);
    // A handle that fills the track has nowhere to go, and the division below needs a positive
    // length.
    if (remaining <= 0) return;
    // A track of 200 and size 0.25 leave 150 to travel; a corner at 75 gives 0.5.
    float along = (axis() == 0 ? corner.x : corner.y) / remaining;
    Set(reversed() ? 1.0f - along : along, true);
}

}  // namespace engine
