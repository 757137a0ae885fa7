// Input: the polled state the game reads each frame: mouse buttons, pointer position and touches
// in logical pixels with y up, the wheel's turn, and the keyboard. The window's event pump feeds
// it; tests inject presses, moves, releases, wheel steps and keys directly. Mouse input also shows
// as the first touch, and the first finger also drives mouse button 0, so code written for either
// works with both.
#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the game can ask about, by what they print (letters follow the keyboard layout).
enum class KeyCode {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Count
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    // Button 0 is the left button (or the first finger), 1 the right, 2 the middle.
    // Held now (false in the frame it was released).
    static bool GetMouseButton(int button);
    // Pressed / released during this frame; both can be true when a click fits in one frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer's position (z is 0).
    static Vector3 mousePosition();

    // How far the wheel turned during this frame, in steps (notches): y above 0 is turned away
    // from the user, x above 0 is tilted right. Zero in a frame without wheel events.
    static Vector2 mouseScrollDelta();

    // Held now (false in the frame it was released); pressed / released during this frame, both
    // true when a tap fits in one frame. KeyCode::None and out-of-range values answer false.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static int touchCount();
    // Touches in the order they began; an index out of range answers a default touch.
    static Touch GetTouch(int index);

    // Starts a frame: clears the pressed/released flags, drops touches that ended, and makes the
    // remaining ones stationary until they move. Each new engine frame does this by itself before
    // its first input event or query; tests without the frame loop call it directly.
    static void BeginFrame();
    // Forgets all state (tests).
    static void Reset();

    // Events, in logical pixels. Mouse events drive the mouse and, while no finger is down, the
    // first touch; finger events drive the touches and, for the first finger, mouse button 0.
    static void OnMouseButton(int button, bool down, Vector2 position);
    static void OnMouseMove(Vector2 position);
    static void OnFingerDown(std::int64_t finger, Vector2 position);
    static void OnFingerMove(std::int64_t finger, Vector2 position);
    static void OnFingerUp(std::int64_t finger, Vector2 position, bool canceled = false);
    // Wheel steps add up within a frame.
    static void OnMouseWheel(Vector2 steps);
    // A key's press or release; a press of a key already held (key repeat) changes nothing.
    static void OnKey(KeyCode key, bool down);
    // Every touch, held button and held key ends (the window lost focus mid-drag).
    static void CancelAll();

    // Test injection: the left mouse button at logical points.
    static void InjectPress(Vector2 position) { OnMouseButton(0, true, position); }
    static void InjectMove(Vector2 position) { OnMouseMove(position); }
    static void InjectRelease(Vector2 position) { OnMouseButton(0, false, position); }
    // Test injection: wheel steps at the pointer's position, and keys.
    static void InjectScroll(Vector2 steps) { OnMouseWheel(steps); }
    static void InjectKeyDown(KeyCode key) { OnKey(key, true); }
    static void InjectKeyUp(KeyCode key) { OnKey(key, false); }
};

}  // namespace engine
