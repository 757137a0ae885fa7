// ScrollRect: bounds of the content in the view's space, the drag with rubber-banding, and the
// per-frame spring, glide and clamp.
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace engine {

namespace {

// Moves a content rectangle inside a view rectangle, driven by drags, wheel steps, scrollbars and
// per-frame motion. UpdateBounds measures both in the view's local space and caches the result;
// CalculateOffset works from that cache, so the bounds must be refreshed before it is called. Drag
// and wheel events place the content at once, while LateUpdate springs or glides it when no drag
// is on, derives the release speed from a drag, and compares with the last recorded state to
// decide whether to notify. In axis arguments, 0 is x and 1 is y.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance of a drag beyond the edge: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0.0f;
    // The result approaches the view size however far out the drag goes. In a view of 100, going
    // 100 over gives 35.5 and going 1000 over gives about 84.6.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A cheap approximation of exp(-x). It stays between 0 and 1 for x from 0 up, so a long frame
    // cannot make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0.0f;
    }
    return output;
}

}  // namespace

ScrollRect::ScrollRect() = default;

// The scrollbar connections end with the scroll view.
ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::From(transform());
}

void ScrollRect::ConnectScrollbar(Ref<Scrollbar>& slot, ScopedConnection& connection,
                                  Scrollbar* scrollbar, int axis) {
    // The old bar is cut off first, so it can no longer move the content.
    connection.Disconnect();
    slot = scrollbar;
    if (!scrollbar) return;
    connection = scrollbar->onValueChanged.Connect(
        [this, axis](float value) { SetNormalizedPosition(value, axis); });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    ConnectScrollbar(horizontalScrollbar_, horizontalConnection_, scrollbar, 0);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    ConnectScrollbar(verticalScrollbar_, verticalConnection_, scrollbar, 1);
}

// Makes the next LateUpdate record the state without raising onValueChanged.
void ScrollRect::OnEnable() { hasPrevData_ = false; }

// Without this, a view disabled in mid-drag would come back still dragging, or gliding at its old
// speed.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* content = content_.get();
    RectTransform* view = viewRect();
    if (!content || !view) return Bounds();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    // Starts as a zero-size box on the first corner, so that only the content's corners shape it.
    // Rotated content gets the upright box around it.
    Bounds b(view->InverseTransformPoint(corners[0]), Vector3::zero());
    for (int i = 1; i < 4; ++i) b.Encapsulate(view->InverseTransformPoint(corners[i]));
    return b;
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    Rect vr = view ? view->rect() : Rect();
    viewBounds_ = Bounds(Vector3(vr.center().x, vr.center().y, 0), Vector3(vr.width, vr.height, 0));
    contentBounds_ = ContentBoundsInView();
    RectTransform* content = content_.get();
    if (!content) return;
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vector3 size = contentBounds_.size();
    Vector3 centre = contentBounds_.center;
    Vector2 pivot = content->pivot();
    // A view 100 wide and content 60 wide with pivot x 0 leave an excess of 40: the centre moves
    // right by 20, so the left edge stays and the box grows to the right. With pivot x 1 it grows
    // to the left.
    Vector3 excess = viewBounds_.size() - size;
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = Bounds(centre, size);
}

// Returns the shift that closes a gap between the content's edge and the view's. With the view at
// 0 to 100 and the content at -50 to 150, a delta of 70 puts the left edge at 20 and gives -20.
// UpdateBounds makes the content at least view-sized, so opposite edges cannot both show a gap.
// The 0.001 margins keep rounding errors from counting as one.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector3 lo = contentBounds_.min(), hi = contentBounds_.max();
    if (horizontal_) {
        float minOffset = viewBounds_.min().x - (lo.x + delta.x);
        float maxOffset = viewBounds_.max().x - (hi.x + delta.x);
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        float minOffset = viewBounds_.min().y - (lo.y + delta.y);
        float maxOffset = viewBounds_.max().y - (hi.y + delta.y);
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 current = content->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // LateUpdate compares the bounds after moving the content, so they must follow it here.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() ||
        !content_) {
        return;
    }
    UpdateBounds();
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(
        viewRect(), eventData.position, eventData.pressEventCamera(), pointerStartLocalCursor_);
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left ||
        !isActiveAndEnabled() || !content_) {
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            viewRect(), eventData.position, eventData.pressEventCamera(), cursor)) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag rather than from the last event, so resistance does not
    // build up and the content returns to its place when the cursor does.
    MoveContentWithin(contentStartPosition_ + (cursor - pointerStartLocalCursor_));
}

// Needs fresh bounds and a non-null content, which its callers see to.
void ScrollRect::MoveContentWithin(Vector2 position) {
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // The offset has put the content on the edge; the rubber delta then gives part of the
    // overshoot back. A drag 100 past the edge of a 100-unit view shows as 35.5.
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // velocity_ is kept, and LateUpdate glides on with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* content = content_.get();
    if (!isActiveAndEnabled() || !content || dragging_) return;
    // How far to move on through the content, in steps: towards its end, down or right, is
    // positive. The wheel turned towards the user and a tilt to the right both move on. A view
    // that scrolls one way only follows whichever wheel axis turned further.
    const Vector2 wheel = eventData.scrollDelta;
    Vector2 onward(wheel.x, -wheel.y);
    // On a tie the vertical wheel axis wins. In a vertical view a wheel of (2, 0.5) gives 2, so a
    // tilt to the right moves down two steps.
    const float dominant = std::fabs(wheel.x) > std::fabs(wheel.y) ? wheel.x : -wheel.y;
    if (vertical_ && !horizontal_) onward = {0.0f, dominant};
    if (horizontal_ && !vertical_) onward = {dominant, 0.0f};
    // Moving on down a list lifts the content; moving on to the right slides it left.
    const Vector2 move(-onward.x * scrollSensitivity_, onward.y * scrollSensitivity_);
    StopMovement();
    UpdateBounds();
    MoveContentWithin(content->anchoredPosition() + move);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero()) && dt > 0) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past the edge the spring takes this axis over from the glide and starts with its
            // speed. It works without inertia too.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                               elasticity_, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia_) {
                // The power makes the fall independent of the frame rate: at 0.135 a speed of 1000
                // is 135 after one second, however many frames that took.
                At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                if (std::fabs(At(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            offset = CalculateOffset(position - content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // prevPosition_ still holds the last recorded place, so this must run before
        // UpdatePrevData. The blend below takes a share of the new speed, 0.2 for a frame of 0.02
        // seconds, so one uneven frame does not set the release speed.
        Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    auto same = [](const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    };
    bool changed = !same(viewBounds_, prevViewBounds_) ||
                   !same(contentBounds_, prevContentBounds_) ||
                   content->anchoredPosition() != prevPosition_;
    if (!hasPrevData_) {
        // The first frame only records where things stand.
        UpdateScrollbars(offset);
        UpdatePrevData();
        return;
    }
    if (changed) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        // Comes after the event, so a move that a listener makes through SetNormalizedPosition is
        // recorded and raises no second event.
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrevData_ = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        float cs = contentBounds_.size().x;
        // The handle shows the visible share: 100 of 400 gives 0.25. Content pulled 40 past the
        // edge shrinks it to 60 / 400 = 0.15.
        h->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / cs)
                          : 1.0f);
        // SetValue notifies, so a changed value returns through the connection to
        // SetNormalizedPosition. With content larger than the view, a value within 0 to 1 and a
        // bar without steps, the target is where the content already stands.
        h->SetValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        float cs = contentBounds_.size().y;
        v->SetSize(cs > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / cs)
                          : 1.0f);
        v->SetValue(verticalNormalizedPosition());
    }
}

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    float contentSize = At(contentBounds_.size(), axis);
    float viewSize = At(viewBounds_.size(), axis);
    float contentMin = At(contentBounds_.min(), axis);
    float viewMin = At(viewBounds_.min(), axis);
    if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
        // With nothing to scroll the division below would be by zero, so the side the content is
        // shifted to picks one of the two ends.
        return viewMin > contentMin ? 1.0f : 0.0f;
    }
    // With the view at 0 to 100 and the content at -75 to 325, this is 75 / 300 = 0.25. Past an
    // edge the result leaves the range 0 to 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// The inverse of NormalizedPosition: 0.25 with 300 hidden puts the content's lower edge 75 below
// the view's. The value is not clamped here, and horizontal_ and vertical_ are not consulted.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    UpdateBounds();
    float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    float contentMinTarget = At(viewBounds_.min(), axis) - value * hidden;
    Vector3 local = content->localPosition();
    float target = At(local, axis) + contentMinTarget - At(contentBounds_.min(), axis);
    // The tolerance keeps values echoed by the scrollbars from nudging the content by rounding
    // errors.
    if (std::fabs(At(local, axis) - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        content->SetLocalPosition(local);
        // A glide left running would carry the content off the position just set.
        At(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

}  // namespace engine
