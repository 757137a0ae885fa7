// Rigidbody: a point mass moved by the physics step: gravity, forces, impulses and its velocity
// move the object's world position, and its angular velocity turns it. There are no contacts
// beyond the optional ground plane of Physics. A kinematic body, a disabled one or one on an
// inactive object is not moved and ignores forces.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons over the next step: velocity += force / mass × step
    Acceleration,    // ignores the mass: velocity += force × step
    Impulse,         // at once at the next step: velocity += force / mass
    VelocityChange,  // ignores the mass: velocity += force
};

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    // Kilograms; values below 1e-7 are taken as 1e-7.
    float mass() const { return mass_; }
    void SetMass(float value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value) { useGravity_ = value; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }
    // World units per second.
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 value) { velocity_ = value; }
    // Radians per second about a world axis (the vector's direction).
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 value) { angularVelocity_ = value; }

    // Forces gather until the next physics step, which applies them all and clears them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  private:
    friend class Physics;
    bool simulated() const { return !isKinematic_ && isActiveAndEnabled(); }
    void Step(float seconds);
    // Lifts the body onto the ground plane when it has sunk below it.
    void RestOnGround(float seconds);

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    // Gathered since the last step: acceleration over the step, and velocity changed at once.
    Vector3 pendingAcceleration_;
    Vector3 pendingVelocityChange_;
};

}  // namespace engine
