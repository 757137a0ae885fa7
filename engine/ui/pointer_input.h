// PointerInput: the one pointer the event system follows (mouse button 0, which the first touch
// also drives), read from the platform's polled input at the frame's input step: its position,
// whether it is held, whether it was pressed or released this frame (both can be true when a
// click fits into one frame), and how far the wheel turned this frame.
#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

struct PointerSample {
    Vector2 position;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vector2 scrollDelta;
};

class PointerInput {
  public:
    static PointerSample Read();
};

}  // namespace engine
