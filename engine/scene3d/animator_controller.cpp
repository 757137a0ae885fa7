// AnimatorController: builders and look-ups by name.
#include "engine/scene3d/animator_controller.h"

namespace engine {

// Both defaults start at 0; set them through the returned reference before an Animator takes the
// controller, as SetController copies them then.
AnimatorControllerParameter& AnimatorController::AddParameter(
    std::string name, AnimatorControllerParameterType type) {
    parameters.push_back({std::move(name), type});
    return parameters.back();
}

AnimatorState& AnimatorController::AddState(std::string name,
                                            std::shared_ptr<AnimationClip> motion) {
    AnimatorState state;
    state.name = std::move(name);
    state.motion = std::move(motion);
    states.push_back(std::move(state));
    return states.back();
}

// Names are kept as given and looked up when an animator tries the transition, so the states may
// be added later. An unknown destination is skipped. As returned, it has no condition and no exit
// time and cannot fire until it gets one.
AnimatorStateTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorStateTransition t;
    t.source = std::move(from);
    t.destination = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    // The empty source is what marks a transition as leaving any state.
    return AddTransition({}, std::move(to));
}

// Points into states, so adding a state can invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    int index = FindStateIndex(name);
    return index < 0 ? nullptr : &states[static_cast<std::size_t>(index)];
}

// The first match wins, so a later state of the same name cannot be reached by name.
int AnimatorController::FindStateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Animator uses this index for its own value slots too, so parameters must keep their order while
// an animator uses the controller.
int AnimatorController::FindParameterIndex(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
