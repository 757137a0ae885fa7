// Input: the polled pointer state the game reads each frame (mouse buttons, pointer position and
// touches), in logical pixels with y up. The window's event pump feeds it; tests inject presses,
// moves and releases directly. Mouse input also shows as the first touch, and the first finger
// also drives mouse button 0, so code written for either works with both.
#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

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
    // Every touch and held button ends (the window lost focus mid-drag).
    static void CancelAll();

    // Test injection: the left mouse button at logical points.
    static void InjectPress(Vector2 position) { OnMouseButton(0, true, position); }
    static void InjectMove(Vector2 position) { OnMouseMove(position); }
    static void InjectRelease(Vector2 position) { OnMouseButton(0, false, position); }
};

}  // namespace engine
