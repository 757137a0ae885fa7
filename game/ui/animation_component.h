// AnimationComponent: the base of the step animations that scenes put on their objects. A step
// waits its start delay, initialises itself once per start, then works every frame of scaled time
// until it reports its end; an AnimationManager on the same object chains the steps in groups.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"

class AnimationComponent : public engine::Component {
  public:
    // Editor values: the group number (equal numbers run together) and the delay from the step's
    // start to its initialisation.
    int sortId = 0;
    float startTime = 0.0f;

    bool running = false;
    // Raised when the step ends; the manager listens.
    engine::Event<> FinishedHandle;
    // Time since the step was started.
    float startCounter = 0.0f;
    // The one-time initialisation has run; every AnimationInit sets it.
    bool didInit = false;

    // Starts the step: the delay counts from now and the initialisation runs again.
    void AnimationRun();

  protected:
    // One-time set-up of a start; the base only marks it done.
    virtual void AnimationInit();
    // The per-frame work after the delay; subclasses override it.
    virtual void AnimationEvent();
    // Stops the step and tells the listeners.
    virtual void AnimationEnd();

    // The class name of the step, for its messages.
    std::string TypeName() const;

    void Update() override;
};
