// AnimatorController: the data of an animator's state machine, shared by every animator that
// uses it: the parameters with their defaults, the states (each plays a clip at a speed, which a
// float parameter can multiply) and the transitions between them. A transition fires when all its
// conditions hold and, when it has an exit time, once the state's normalised time (1 is one run
// of its clip) has reached that time. A transition without conditions needs an exit time.
// Transitions from any state are tried first; then those of the current state, in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float, Int, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

enum class AnimatorConditionMode {
    If,        // a trigger is set
    Greater,   // a float or int parameter is above the threshold
    Less,      // ... below it
    Equals,    // an int parameter equals it
    NotEqual,  // an int parameter differs from it
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    // Names of the state it leaves (empty: any state) and of the state it leads to.
    std::string source;
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name;
    // Null: an empty state that lasts one second.
    std::shared_ptr<AnimationClip> motion;
    float speed = 1.0f;
    // A float parameter that multiplies `speed`; empty for none.
    std::string speedParameter;
};

class AnimatorController {
  public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
    // The state entered first; the first state when empty.
    std::string defaultState;

    static std::shared_ptr<AnimatorController> Create() {
        return std::make_shared<AnimatorController>();
    }

    // Builders for content code; each answers what it added (valid until the next call).
    AnimatorControllerParameter& AddParameter(std::string name,
                                              AnimatorControllerParameterType type);
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> motion);
    AnimatorStateTransition& AddTransition(std::string from, std::string to);
    AnimatorStateTransition& AddAnyStateTransition(std::string to);

    // Null when there is none of that name.
    const AnimatorState* FindState(const std::string& name) const;
    int FindStateIndex(const std::string& name) const;
    int FindParameterIndex(const std::string& name) const;
};

}  // namespace engine
