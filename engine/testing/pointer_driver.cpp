// PointerDriver: every action is an input event of the next frame's input step, fed through the
// harness before the event system reads the pointer.
#include "engine/testing/pointer_driver.h"

#include "engine/platform/input.h"
#include "engine/testing/harness.h"

namespace engine::testing {

// The harness is kept by reference, so it must outlive this driver.
PointerDriver::PointerDriver(Harness& harness) : harness_(harness) { Input::Reset(); }

void PointerDriver::Press(Vector2 point) {
    position_ = point;
    // The action only waits in the queue until Step runs the frame, so queueing has to come first.
    harness_.QueueInput([point] { Input::InjectPress(point); });
    harness_.Step();
}

void PointerDriver::Release(Vector2 point) {
    position_ = point;
    harness_.QueueInput([point] { Input::InjectRelease(point); });
    harness_.Step();
}

// Lets go at the point last set by a press, move, release or scroll.
void PointerDriver::Release() { Release(position_); }

void PointerDriver::MoveTo(Vector2 point, int frames) {
    // Keeps the division below from being by zero, and the move still takes one frame.
    if (frames < 1) frames = 1;
    Vector2 start = position_;
    // Counting from 1 skips the start point: x from 0 to 100 in 4 frames gives 25, 50, 75, 100.
    for (int i = 1; i <= frames; ++i) {
        Vector2 p = Vector2::LerpUnclamped(start, point,
                                           static_cast<float>(i) / static_cast<float>(frames));
        harness_.QueueInput([p] { Input::InjectMove(p); });
        harness_.Step();
    }
    position_ = point;
}

void PointerDriver::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

// Runs two frames more than the move itself, so 10 makes 12.
void PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release(to);
}

void PointerDriver::Scroll(Vector2 point, Vector2 steps) {
    position_ = point;
    harness_.QueueInput([point, steps] {
        Input::InjectMove(point);
        Input::InjectScroll(steps);
    });
    harness_.Step();
}

}  // namespace engine::testing
