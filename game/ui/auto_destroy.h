// AutoDestroy: removes its object once a life time of scaled game time has passed since it
// started, so the life time stands still while the game is paused.
#pragma once

#include "engine/core/component.h"

class AutoDestroy : public engine::Component {
  public:
    // Editor value, in seconds.
    float m_LifeTime = 0.0f;
    // The game-clock deadline.
    float timer = 0.0f;

  protected:
    void Start() override;
    void Update() override;
};
