// GunnerWalk: walks the camera rig from its pose to a wave position over a time that follows the
// distance, or sets it down there at once, and reports each timed arrival.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

class GunnerWalk : public engine::Component {
  public:
    // Raised once at the end of each timed walk (never for a set-down).
    engine::Event<> arriveDestinationHandle;
    // Seconds walked, and the walk's length in seconds.
    float timeCounter = 0.0f;
    float duration = 0.5f;
    // Editor value: units per second.
    float moveSpeed = 1.0f;
    // Nothing reads it.
    float rotateSpeed = 1.0f;
    engine::Ref<engine::Transform> currentDes;
    bool moving = false;
    engine::Quaternion originRotate;
    engine::Vector3 originPosition;

    // Walks to des (ani true) over max(distance / moveSpeed, 0.5) s of scaled time, following
    // des if it moves meanwhile; or sets the rig down at its position and rotation at once.
    void MoveTo(engine::Transform* des, bool ani);
    void StopMoving() { moving = false; }
    void ResumeMove() { moving = true; }

  protected:
    void Update() override;
};
