// Scrollbar: a handle that slides inside its parent rectangle. `value` (0 to 1) is the handle's
// place, `size` (0 to 1) its length as a fraction of the track; dragging the handle sets the
// value. Every change of the value raises onValueChanged with the new value (a scroll view moving
// its content moves its scrollbars, and they report it).
#pragma once

#include "engine/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Scrollbar() = default;

    Event<float> onValueChanged;

    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    // Snapped to `numberOfSteps` positions when there are more than one.
    float value() const;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    void Set(float input, bool notify);
    void UpdateVisuals();
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 dragOffset_;
};

}  // namespace engine
