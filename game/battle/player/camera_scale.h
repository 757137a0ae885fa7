// CameraScale: widens the camera's field of view on screens narrower than the design canvas, so
// the battle shows as much width as it was laid out for.
#pragma once

#include "engine/core/component.h"

class CameraScale : public engine::Component {
  protected:
    void Start() override;
};
