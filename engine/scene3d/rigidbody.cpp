// Rigidbody: semi-implicit Euler integration of one point mass per step, and the ground rest.
#include "engine/scene3d/rigidbody.h"

#include <algorithm>

#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/detail/instance_list.h"
#include "engine/scene3d/physics.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-7f;
// Share of the sliding and spinning speed a body on the ground loses per second.
constexpr float kGroundFriction = 4.0f;
}  // namespace

Rigidbody::Rigidbody() {
    detail::InstanceList<Rigidbody>::Add(this);
    Physics::EnsureInstalled();
}

Rigidbody::~Rigidbody() { detail::InstanceList<Rigidbody>::Remove(this); }

void Rigidbody::SetMass(float value) { mass_ = std::max(value, kMinMass); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!simulated()) return;
    switch (mode) {
        case ForceMode::Force:
            pendingAcceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            pendingAcceleration_ += force;
            break;
        case ForceMode::Impulse:
            pendingVelocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            pendingVelocityChange_ += force;
            break;
    }
}

void Rigidbody::Step(float seconds) {
    if (!simulated()) {
        pendingAcceleration_ = pendingVelocityChange_ = Vector3::zero();
        return;
    }
    Vector3 acceleration = pendingAcceleration_;
    if (useGravity_) acceleration += Physics::gravity();
    velocity_ += pendingVelocityChange_ + acceleration * seconds;
    pendingAcceleration_ = pendingVelocityChange_ = Vector3::zero();

    Transform* t = transform();
    // A body at rest leaves its transform alone, so one that sits under a moving parent rides
    // along with it.
    if (velocity_.sqrMagnitude() > 0.0f) t->SetPosition(t->position() + velocity_ * seconds);
    float spin = angularVelocity_.magnitude();
    if (spin > 0.0f) {
        Quaternion turn =
            Quaternion::AngleAxis(spin * seconds * 57.29577951308232f, angularVelocity_ / spin);
        t->SetRotation((turn * t->rotation()).normalized());
    }
    if (Physics::groundEnabled()) RestOnGround(seconds);
}

void Rigidbody::RestOnGround(float seconds) {
    Transform* t = transform();
    Ref<Collider> collider = GetComponent<Collider>();
    float bottom = collider && collider->enabled() ? collider->bounds().min().y : t->position().y;
    float depth = Physics::groundHeight() - bottom;
    if (depth < 0.0f) return;
    if (depth > 0.0f) t->SetPosition(t->position() + Vector3(0.0f, depth, 0.0f));
    if (velocity_.y < 0.0f) velocity_.y = 0.0f;
    float keep = std::max(0.0f, 1.0f - kGroundFriction * seconds);
    velocity_.x *= keep;
    velocity_.z *= keep;
    angularVelocity_ *= keep;
}

}  // namespace engine
