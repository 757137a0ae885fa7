// PointerDriver: drives the interface from tests, through the event system, at logical screen
// points: a tap, a press and a release, moves and drags spread over frames, and wheel steps. Each
// action is fed to the platform input in the input step of the next frame, and that frame is run.
#pragma once

#include "engine/core/math/vector2.h"

namespace engine::testing {

class Harness;

class PointerDriver {
  public:
    // Starts from a pointer that is up, wherever the last test left it.
    explicit PointerDriver(Harness& harness);

    // Press in one frame, release in the next.
    void Tap(Vector2 point);
    void Press(Vector2 point);
    // Moves in `frames` equal steps, one frame each.
    void MoveTo(Vector2 point, int frames = 1);
    void Release();
    void Release(Vector2 point);
    // Press at `from`, move to `to` over `frames` frames, release there.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // Moves to `point` and turns the wheel there by `steps` (y above 0 is away from the user), in
    // one frame.
    void Scroll(Vector2 point, Vector2 steps);

    Vector2 position() const { return position_; }

  private:
    Harness& harness_;
    Vector2 position_;
};

}  // namespace engine::testing
