// Physics: ray casts against every collider of the loaded scenes, and the settings of the
// point-mass simulation that moves rigid bodies in the fixed step (gravity, an optional ground
// plane). The simulation runs in the frame loop's physics slot, after FixedUpdate, so none runs
// while the time scale is 0.
#pragma once

#include <limits>

#include "engine/core/math/vector3.h"

namespace engine {

struct Ray;
struct RaycastHit;

class Physics {
  public:
    // Every layer but "Ignore Raycast" (layer 2).
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Ray casts. The closest collider that the ray enters within `maxDistance` and whose
    // object's layer is in `layerMask` fills `hitInfo`; inactive objects, disabled colliders and
    // colliders that contain the origin are never hit. A miss resets `hitInfo` and answers false.
    // Between colliders at the same distance the one made first wins.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo,
                        float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);

    // Acceleration of every body with gravity on; (0, -9.81, 0) unless changed.
    static Vector3 gravity();
    static void SetGravity(Vector3 value);

    // The optional ground: a horizontal plane at `height` that bodies rest on (the bottom of
    // their collider's box, or their position without a collider, stays at or above it). Off
    // unless turned on. A body on the ground loses its downward speed and is slowed by friction.
    static bool groundEnabled();
    static float groundHeight();
    static void SetGround(bool enabled, float height = 0.0f);

    // One simulation step of `seconds` for every simulated body; the frame loop calls it.
    static void Simulate(float seconds);

    // Hooks the simulation into the frame loop (done when the first body is made) and puts the
    // settings back to their defaults at every engine reset.
    static void EnsureInstalled();
};

}  // namespace engine
