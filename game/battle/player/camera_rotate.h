// CameraRotate: tilts the battle view toward the crosshair every frame, up to 15 degrees on each
// axis when the crosshair reaches the canvas's edge.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"

class CrossHair;

class CameraRotate : public engine::Component {
  public:
    // The tilt at the canvas's edge, in degrees.
    static constexpr float kEdgeTilt = 15.0f;

    // Set by the player controller whenever it creates a gun.
    engine::Ref<CrossHair> m_cross;
    // The size of the canvas named "Canvas", taken at creation.
    engine::Vector2 canvasSize;

  protected:
    void Awake() override;
    void Update() override;
};
