// Input: button flags per frame and touch records whose phase is worked out from the events of
// the frame. A touch that begins and ends within one frame shows as Began in that frame and as
// Ended in the next, so no press is lost.
#include "engine/platform/input.h"

#include <algorithm>
#include <vector>

#include "engine/base/engine_state.h"
#include "engine/time/time.h"

namespace engine {

namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);
// Touch 0 when it comes from the mouse.
constexpr std::int64_t kMouseFinger = -1;

struct TouchRecord {
    std::int64_t source = 0;  // SDL finger, or kMouseFinger
    int fingerId = 0;
    Vector2 position;
    Vector2 frameStart;  // position when the frame began
    TouchPhase phase = TouchPhase::Began;
    bool endPending = false;  // ended in the frame it began
    bool canceled = false;
};

struct State {
    bool held[kButtons] = {};
    bool down[kButtons] = {};
    bool up[kButtons] = {};
    Vector2 pointer;
    Vector2 scroll;
    bool keyHeld[kKeys] = {};
    bool keyDown[kKeys] = {};
    bool keyUp[kKeys] = {};
    std::vector<TouchRecord> touches;
    // The finger that drives mouse button 0, or 0 when none.
    std::int64_t pointerFinger = 0;
    bool pointerFingerSet = false;
    // The engine frame the per-frame state belongs to.
    int frame = -1;
};

State& S() {
    static State state;
    // Held buttons and touches belong to the run that saw them.
    static const bool hooked = [] {
        EngineState::resetting().Subscribe([] { Input::Reset(); });
        return true;
    }();
    (void)hooked;
    return state;
}

bool ValidButton(int b) { return b >= 0 && b < kButtons; }

// The key's slot, or -1 for None and values outside the enumeration.
int KeyIndex(KeyCode key) {
    const int k = static_cast<int>(key);
    return k > 0 && k < kKeys ? k : -1;
}

// A new engine frame starts a new input frame by itself, before its first event or query, so
// the flags are right whatever order the frame's input steps run in.
void Sync() {
    if (S().frame != Time::frameCount()) Input::BeginFrame();
}

TouchRecord* FindTouch(std::int64_t source) {
    for (TouchRecord& t : S().touches)
        if (t.source == source && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

int FreeFingerId() {
    int id = 0;
    while (std::any_of(S().touches.begin(), S().touches.end(),
                       [id](const TouchRecord& t) { return t.fingerId == id; }))
        ++id;
    return id;
}

bool AnyRealFinger() {
    return std::any_of(S().touches.begin(), S().touches.end(), [](const TouchRecord& t) {
        return t.source != kMouseFinger && t.phase != TouchPhase::Ended &&
               t.phase != TouchPhase::Canceled;
    });
}

void PressButton(int button, Vector2 position) {
    State& s = S();
    s.pointer = position;
    if (!ValidButton(button) || s.held[button]) return;
    s.held[button] = true;
    s.down[button] = true;
}

void ReleaseButton(int button, Vector2 position) {
    State& s = S();
    s.pointer = position;
    if (!ValidButton(button) || !s.held[button]) return;
    s.held[button] = false;
    s.up[button] = true;
}

void BeginTouch(std::int64_t source, Vector2 position) {
    if (FindTouch(source)) return;
    TouchRecord t;
    t.source = source;
    t.fingerId = FreeFingerId();
    t.position = t.frameStart = position;
    S().touches.push_back(t);
}

void MoveTouch(std::int64_t source, Vector2 position) {
    TouchRecord* t = FindTouch(source);
    if (!t) return;
    t->position = position;
    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
}

void EndTouch(std::int64_t source, Vector2 position, bool canceled) {
    TouchRecord* t = FindTouch(source);
    if (!t) return;
    t->position = position;
    if (t->phase == TouchPhase::Began) {
        t->endPending = true;
        t->canceled = canceled;
    } else {
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

}  // namespace

bool Input::GetMouseButton(int button) {
    Sync();
    return ValidButton(button) && S().held[button];
}
bool Input::GetMouseButtonDown(int button) {
    Sync();
    return ValidButton(button) && S().down[button];
}
bool Input::GetMouseButtonUp(int button) {
    Sync();
    return ValidButton(button) && S().up[button];
}
Vector3 Input::mousePosition() {
    Sync();
    return Vector3(S().pointer.x, S().pointer.y, 0.0f);
}

Vector2 Input::mouseScrollDelta() {
    Sync();
    return S().scroll;
}

bool Input::GetKey(KeyCode key) {
    Sync();
    const int k = KeyIndex(key);
    return k >= 0 && S().keyHeld[k];
}
bool Input::GetKeyDown(KeyCode key) {
    Sync();
    const int k = KeyIndex(key);
    return k >= 0 && S().keyDown[k];
}
bool Input::GetKeyUp(KeyCode key) {
    Sync();
    const int k = KeyIndex(key);
    return k >= 0 && S().keyUp[k];
}

int Input::touchCount() {
    Sync();
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    Sync();
    const auto& touches = S().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) return Touch{};
    const TouchRecord& t = touches[static_cast<std::size_t>(index)];
    return Touch{t.fingerId, t.position, t.position - t.frameStart, t.phase};
}

void Input::BeginFrame() {
    State& s = S();
    s.frame = Time::frameCount();
    std::fill(std::begin(s.down), std::end(s.down), false);
    std::fill(std::begin(s.up), std::end(s.up), false);
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    s.scroll = Vector2::zero();
    std::erase_if(s.touches, [](const TouchRecord& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (TouchRecord& t : s.touches) {
        t.frameStart = t.position;
        if (t.endPending) {
            t.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            t.endPending = false;
        } else {
            t.phase = TouchPhase::Stationary;
        }
    }
}

void Input::Reset() { S() = State{}; }

void Input::OnMouseButton(int button, bool down, Vector2 position) {
    Sync();
    if (down)
        PressButton(button, position);
    else
        ReleaseButton(button, position);
    // The left button stands in for a finger while no real finger is down.
    if (button != 0 || AnyRealFinger()) return;
    if (down)
        BeginTouch(kMouseFinger, position);
    else
        EndTouch(kMouseFinger, position, false);
}

void Input::OnMouseMove(Vector2 position) {
    Sync();
    S().pointer = position;
    MoveTouch(kMouseFinger, position);
}

void Input::OnFingerDown(std::int64_t finger, Vector2 position) {
    Sync();
    if (finger == kMouseFinger) return;
    BeginTouch(finger, position);
    State& s = S();
    if (!s.pointerFingerSet) {
        s.pointerFinger = finger;
        s.pointerFingerSet = true;
        PressButton(0, position);
    }
}

void Input::OnFingerMove(std::int64_t finger, Vector2 position) {
    Sync();
    MoveTouch(finger, position);
    if (S().pointerFingerSet && S().pointerFinger == finger) S().pointer = position;
}

void Input::OnFingerUp(std::int64_t finger, Vector2 position, bool canceled) {
    Sync();
    EndTouch(finger, position, canceled);
    State& s = S();
    if (s.pointerFingerSet && s.pointerFinger == finger) {
        s.pointerFingerSet = false;
        ReleaseButton(0, position);
    }
}

void Input::OnMouseWheel(Vector2 steps) {
    Sync();
    S().scroll += steps;
}

void Input::OnKey(KeyCode key, bool down) {
    Sync();
    const int k = KeyIndex(key);
    if (k < 0) return;
    State& s = S();
    if (s.keyHeld[k] == down) return;
    s.keyHeld[k] = down;
    (down ? s.keyDown : s.keyUp)[k] = true;
}

void Input::CancelAll() {
    Sync();
    State& s = S();
    for (int b = 0; b < kButtons; ++b) ReleaseButton(b, s.pointer);
    for (int k = 1; k < kKeys; ++k) OnKey(static_cast<KeyCode>(k), false);
    s.pointerFingerSet = false;
    for (TouchRecord& t : s.touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            EndTouch(t.source, t.position, true);
}

}  // namespace engine
