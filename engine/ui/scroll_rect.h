// ScrollRect: a view that the player drags to move its content inside a viewport. Beyond the
// content's edges the movement is free (Unrestricted), springs back (Elastic: rubber-band
// resistance while dragging, a critically damped return taking about `elasticity` seconds), or
// stops (Clamped). Released with speed it glides on (inertia), the speed falling to
// decelerationRate of itself each second. The normalised position is 0 at the left/bottom end and 1
// at the right/top end; every frame the content moved raises onValueChanged with it. The mouse
// wheel over the view moves the content scrollSensitivity units a step, on through the content
// (down a vertical list, right along a horizontal one) when turned towards the user, with the same
// resistance and spring beyond the edges as a drag, or stopping there when Clamped.
#pragma once

#include "engine/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/scene3d/bounds.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect();
    ~ScrollRect() override;

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rect) { content_ = rect; }
    // The visible window; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* rect) { viewport_ = rect; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType value) { movementType_ = value; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }
    // Content units one wheel step moves the content.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float value) { scrollSensitivity_ = value; }

    // Scrollbars follow the content, and dragging them moves it.
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero(); }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    // Ignored while the view is being dragged (the drag places the content) and while inactive.
    // Stops a glide: the step lands where it says.
    void OnScroll(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void UpdateBounds() const;
    Bounds ContentBoundsInView() const;
    // How far the content (moved by `delta`) must move back to sit inside the view.
    Vector2 CalculateOffset(Vector2 delta) const;
    // Moves the content to `position`, held back beyond the edges as the movement type says: free,
    // with rubber-band resistance, or stopped at the edge.
    void MoveContentWithin(Vector2 position);
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    float NormalizedPosition(int axis) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void ConnectScrollbar(Ref<Scrollbar>& slot, ScopedConnection& connection, Scrollbar* scrollbar,
                          int axis);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 120.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScopedConnection horizontalConnection_;
    ScopedConnection verticalConnection_;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    Bounds prevViewBounds_;
    Bounds prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrevData_ = false;
};

}  // namespace engine
