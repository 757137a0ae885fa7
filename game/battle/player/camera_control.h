// CameraControl: the short rotation kicks of the battle camera, driven by the gun's values: one
// per shot, one when a gun chambers, one when the gun is raised. Each kick turns out and back.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

class Gun;

class CameraControl : public engine::Component {
  public:
    // The debug test cube.
    engine::Ref<engine::GameObject> tempCube;

    void OnShake(Gun* gun);
    void OnRotate(Gun* gun);
    void OnLiftUp(Gun* gun);
    // Debug: a test cube 30 units in front of the camera.
    void ResetTargets();

  private:
    // Turns the camera to `euler` over `outSeconds` after `delay`, then back to rest over
    // `backSeconds`. Kicks that overlap are not cancelled; the later tweens win.
    void Kick(engine::Vector3 euler, float outSeconds, float delay, float backSeconds);
};
