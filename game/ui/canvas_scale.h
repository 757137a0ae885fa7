// CanvasScale: fits the interface canvas on its object, and the canvas's camera, to the screen.
// Screens narrower than the 1080 x 2160 design keep the full design width, wider ones the full
// height.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Camera;
}

class CanvasScale : public engine::Component {
  public:
    // The camera the canvas draws with. Our canvas holds no camera reference of its own, so the
    // scene gives it to this component.
    engine::Ref<engine::Camera> worldCamera;

  protected:
    void Start() override;
};
