// Physics: the ray-cast walk over the colliders, the simulation settings and the frame loop
// hook that steps the rigid bodies.
#include "engine/scene3d/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/loop/engine.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/detail/instance_list.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"
#include "engine/scene3d/rigidbody.h"
#include "engine/time/time.h"

namespace engine {

namespace {
constexpr Vector3 kDefaultGravity(0.0f, -9.81f, 0.0f);

struct Settings {
    Vector3 gravity = kDefaultGravity;
    bool groundEnabled = false;
    float groundHeight = 0.0f;
};

Settings& State() {
    static Settings settings;
    return settings;
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    RaycastHit best;
    bool found = false;
    LayerMask mask(layerMask);
    auto& colliders = detail::InstanceList<Collider>::Items();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Collider* c = colliders[i];
        if (!c->gameObject() || !mask.Contains(c->gameObject()->layer())) continue;
        RaycastHit hit;
        // Only a strictly closer hit replaces the best one, so the first made wins ties.
        float limit = found ? best.distance : maxDistance;
        if (c->Cast(ray, limit, hit) && (!found || hit.distance < best.distance)) {
            best = hit;
            found = true;
        }
    }
    hitInfo = best;
    return found;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask);
}

Vector3 Physics::gravity() { return State().gravity; }
void Physics::SetGravity(Vector3 value) { State().gravity = value; }

bool Physics::groundEnabled() { return State().groundEnabled; }
float Physics::groundHeight() { return State().groundHeight; }
void Physics::SetGround(bool enabled, float height) {
    State().groundEnabled = enabled;
    State().groundHeight = height;
}

void Physics::Simulate(float seconds) {
    auto& bodies = detail::InstanceList<Rigidbody>::Items();
    // Bodies made by a callback during the walk start with the next step.
    std::size_t count = bodies.size();
    for (std::size_t i = 0; i < count && i < bodies.size(); ++i) bodies[i]->Step(seconds);
}

void Physics::EnsureInstalled() {
    static bool installed = [] {
        Engine::Hook(FrameStep::Rigidbodies).Subscribe([] { Simulate(Time::fixedDeltaTime()); });
        Engine::resetting().Subscribe([] { State() = Settings(); });
        return true;
    }();
    (void)installed;
}

}  // namespace engine
