// PointerInput: the one pointer the event system follows, as it stands at the start of a frame's
// input step: its position, whether it is held, and whether it was pressed or released since the
// last frame (both can happen between two frames). Presses, moves and releases are fed in by the
// platform's input glue or by tests; the event system reads and clears the edges once a frame.
#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

struct PointerSample {
    Vector2 position;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // False until the pointer has been seen anywhere (no hover before that).
    bool present = false;
};

class PointerInput {
  public:
    static void InjectPress(Vector2 position);
    static void InjectMove(Vector2 position);
    static void InjectRelease(Vector2 position);

    // The state now, with the edges since the last Consume.
    static PointerSample Peek();
    // The state now; the edges are cleared for the next frame.
    static PointerSample Consume();
    static void Reset();
};

}  // namespace engine
