// SplashStandIn: takes the splash's place in the start-up road until the game's own LogoZoom
// exists: it starts the native SDK once and loads the game scene 3 s later.
#pragma once

#include "engine/core/component.h"

namespace content {

class SplashStandIn : public engine::Component {
  public:
    SplashStandIn();

    // Starts loading the game scene; it replaces the splash once loaded.
    void NextScene();

  protected:
    void Start() override;
};

}  // namespace content
