// PointerEventData: what the event system knows about the pointer, handed to every handler: where
// it is and how far it moved this frame, where it was pressed, how far the wheel turned, the
// objects under it, pressed, dragged and hovered, and the raycast results at the press and now. The
// interface camera fields are there for the conversions that take them; they are null (the
// interface is seen straight).
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class Camera;

class PointerEventData {
  public:
    enum class InputButton { Left, Right, Middle };

    // Logical screen pixels, y up.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The wheel's turn this frame in steps, as Input reports it (y above 0 is away from the user).
    Vector2 scrollDelta;
    int pointerId = -1;
    InputButton button = InputButton::Left;

    // The object that took the press (its pointer-down or click handler), the object first hit
    // by the press, the object that takes the drag, and the object the pointer is over.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    // Every object that was sent an enter and no exit yet, innermost first.
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool dragging = false;
    bool useDragThreshold = true;

    const Camera* enterEventCamera() const { return nullptr; }
    const Camera* pressEventCamera() const { return nullptr; }

    bool isPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool isScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }
    // A handler can mark the event used; the event system does not look at it further.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

  private:
    bool used_ = false;
};

}  // namespace engine
