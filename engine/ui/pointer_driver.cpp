// PointerDriver: every action goes into the pointer state before the frame is run, so the event
// system reads it in that frame's input step whatever order the frame's hooks were added in.
#include "engine/ui/pointer_driver.h"

#include "engine/testing/harness.h"
#include "engine/ui/pointer_input.h"

namespace engine::testing {

void PointerDriver::Press(Vector2 point) {
    position_ = point;
    PointerInput::InjectPress(point);
    harness_.Step();
}

void PointerDriver::Release(Vector2 point) {
    position_ = point;
    PointerInput::InjectRelease(point);
    harness_.Step();
}

void PointerDriver::Release() { Release(position_); }

void PointerDriver::MoveTo(Vector2 point, int frames) {
    if (frames < 1) frames = 1;
    Vector2 start = position_;
    for (int i = 1; i <= frames; ++i) {
        Vector2 p = Vector2::LerpUnclamped(start, point,
                                           static_cast<float>(i) / static_cast<float>(frames));
        PointerInput::InjectMove(p);
        harness_.Step();
    }
    position_ = point;
}

void PointerDriver::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release(to);
}

}  // namespace engine::testing
