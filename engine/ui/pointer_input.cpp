// PointerInput: a view of the platform input's mouse button 0 and wheel.
#include "engine/ui/pointer_input.h"

#include "engine/platform/input.h"

namespace engine {

PointerSample PointerInput::Read() {
    PointerSample s;
    Vector3 p = Input::mousePosition();
    s.position = Vector2(p.x, p.y);
    s.held = Input::GetMouseButton(0);
    s.pressedThisFrame = Input::GetMouseButtonDown(0);
    s.releasedThisFrame = Input::GetMouseButtonUp(0);
    s.scrollDelta = Input::mouseScrollDelta();
    return s;
}

}  // namespace engine
