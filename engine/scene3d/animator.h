// Animator: runs an AnimatorController's state machine on its object. Each frame, after Update
// and on scaled time, it takes at most one transition (a trigger it fires is used up), then
// advances the current state's clip by the frame time × the state's speed and calls the events
// the clip passed, as messages to the components of its own object. Parameters keep their values
// while the object is inactive; activating it starts the default state again.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
struct AnimationEvent;
struct AnimatorStateTransition;

class Animator : public Component {
  public:
    Animator();
    ~Animator() override;

    // Setting a controller resets every parameter to its default and enters the default state.
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters by name. An unknown name, or one of another type, logs a warning and changes
    // nothing (reads answer 0).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // The current state's name (empty without a controller) and its time in runs of its clip.
    const std::string& currentStateName() const;
    float normalizedTime() const;

    // Advances every animator on an active object (the frame loop calls it after Update).
    static void StepAll(float seconds);

  protected:
    void OnEnable() override;

  private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool trigger = false;
    };
    // The index of a parameter of that type, or -1 after a warning.
    int Parameter(std::string_view name, int type) const;
    void Enter(int stateIndex);
    bool Holds(const AnimatorStateTransition& t) const;
    void Consume(const AnimatorStateTransition& t);
    bool TryTransition();
    float StateLength() const;
    void Step(float seconds);
    // The events of `clip` between `from` and `to` seconds of state time.
    void CollectEvents(const AnimationClip& clip, float from, float to,
                       std::vector<AnimationEvent>& out) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int state_ = -1;
    float stateTime_ = 0.0f;
    // True until the state's first advance, whose span then includes its start.
    bool justEntered_ = false;
};

}  // namespace engine
