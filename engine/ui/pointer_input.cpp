// PointerInput: one process-wide pointer, cleared with the engine.
#include "engine/ui/pointer_input.h"

namespace engine {

namespace {
PointerSample& State() {
    static PointerSample state;
    return state;
}
}  // namespace

void PointerInput::InjectPress(Vector2 position) {
    PointerSample& s = State();
    s.position = position;
    s.present = true;
    if (!s.held) s.pressedThisFrame = true;
    s.held = true;
}

void PointerInput::InjectMove(Vector2 position) {
    PointerSample& s = State();
    s.position = position;
    s.present = true;
}

void PointerInput::InjectRelease(Vector2 position) {
    PointerSample& s = State();
    s.position = position;
    s.present = true;
    if (s.held) s.releasedThisFrame = true;
    s.held = false;
}

PointerSample PointerInput::Peek() { return State(); }

PointerSample PointerInput::Consume() {
    PointerSample s = State();
    State().pressedThisFrame = false;
    State().releasedThisFrame = false;
    return s;
}

void PointerInput::Reset() { State() = PointerSample(); }

}  // namespace engine
