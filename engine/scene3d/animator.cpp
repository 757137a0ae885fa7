// Animator: parameters, transition choice, clip time and event dispatch.
#include "engine/scene3d/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/scene3d/animation_clip.h"
#include "engine/scene3d/animator_controller.h"
#include "engine/scene3d/detail/frame_step.h"
#include "engine/scene3d/detail/instance_list.h"

namespace engine {

namespace {
using Animators = detail::InstanceList<Animator>;
using Type = AnimatorControllerParameterType;

// More runs of a looping clip than this in one frame only repeat the same events.
constexpr int kMaxLoopsPerStep = 64;
}  // namespace

// The address is registered for the object's whole life, so StepAll finds it even while it is
// inactive and decides there whether to step it. The destructor must take it out again.
Animator::Animator() {
    Animators::Add(this);
    detail::EnsureFrameStep();
}

Animator::~Animator() { Animators::Remove(this); }

// values_ runs parallel to controller_->parameters: slot i holds the value of parameter i, and
// every other method relies on that. The slots are made only here, so the controller needs its
// parameters and their defaults in place before it is set.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    // Back to no state before anything else, since the old index means nothing in another
    // controller. It stays -1 with a null controller or on an inactive object, and Step then does
    // nothing.
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorControllerParameter& p : controller_->parameters) {
        values_.push_back({p.defaultFloat, p.defaultInt, false});
    }
    if (isActiveAndEnabled()) OnEnable();
}

// Picks the start state without touching values_, so a trigger set earlier can still fire a
// transition on the next step. An empty defaultState, or a name that no state has, falls back to
// state 0.
void Animator::OnEnable() {
    if (!controller_ || controller_->states.empty()) return;
    int index = controller_->defaultState.empty()
                    ? 0
                    : controller_->FindStateIndex(controller_->defaultState);
    Enter(index < 0 ? 0 : index);
}

// justEntered_ makes the first advance include time 0, so an event placed at 0 is called. Entering
// the state that is already current restarts it the same way.
void Animator::Enter(int stateIndex) {
    state_ = stateIndex;
    stateTime_ = 0.0f;
    justEntered_ = true;
}

// Guards every access by name: the setters and getters index values_ only when this answers 0 or
// more. The type arrives as an int because animator.h does not see the enum. Without a controller
// every name counts as unknown.
int Animator::Parameter(std::string_view name, int type) const {
    int index = controller_ ? controller_->FindParameterIndex(std::string(name)) : -1;
    if (index < 0) {
        Debug::LogWarning("Parameter '" + std::string(name) + "' does not exist.");
        return -1;
    }
    if (static_cast<int>(controller_->parameters[static_cast<std::size_t>(index)].type) != type) {
        Debug::LogWarning("Parameter type of '" + std::string(name) + "' does not match.");
        return -1;
    }
    return index;
}

// The trigger stays set over any number of frames until a transition that tests it fires,
// ResetTrigger clears it or a controller is set.
void Animator::SetTrigger(std::string_view name) {
    int i = Parameter(name, static_cast<int>(Type::Trigger));
    if (i >= 0) values_[static_cast<std::size_t>(i)].trigger = true;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = Parameter(name, static_cast<int>(Type::Trigger));
    if (i >= 0) values_[static_cast<std::size_t>(i)].trigger = false;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = Parameter(name, static_cast<int>(Type::Int));
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, static_cast<int>(Type::Int));
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, static_cast<int>(Type::Float));
    if (i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, static_cast<int>(Type::Float));
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->states[static_cast<std::size_t>(state_)].name;
}

// Needs a controller and a state_ of 0 or more; callers check both first.
float Animator::StateLength() const {
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    return s.motion ? s.motion->length() : 1.0f;
}

// Not wrapped for looping clips: 5 seconds into a 2 second clip is 2.5, so an exit time above 1
// can wait for several runs. A clip of length 0 counts as finished at once, which also avoids
// dividing by zero.
float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    float length = StateLength();
    return length > 0.0f ? stateTime_ / length : 1.0f;
}

// Only tests and changes nothing, so a transition that fails on a later condition leaves its
// triggers set. Conditions are joined by and; one that names an unknown parameter fails the whole
// transition.
bool Animator::Holds(const AnimatorStateTransition& t) const {
    if (t.conditions.empty() && !t.hasExitTime) return false;
    if (t.hasExitTime && normalizedTime() < t.exitTime) return false;
    for (const AnimatorCondition& c : t.conditions) {
        int index = controller_->FindParameterIndex(c.parameter);
        if (index < 0) return false;
        const Value& v = values_[static_cast<std::size_t>(index)];
        Type type = controller_->parameters[static_cast<std::size_t>(index)].type;
        // Greater and Less compare as floats, so an int parameter is converted first.
        float number = type == Type::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = type == Type::Trigger && v.trigger;
                break;
            case AnimatorConditionMode::Greater:
                ok = type != Type::Trigger && number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = type != Type::Trigger && number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float and rounded to the nearest int, so 2.0
                // matches 2 and 2.5 matches 3.
                ok = type == Type::Int && v.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = type == Type::Int && v.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Runs only for the transition that is taken, after Holds has accepted it. Clearing its triggers
// keeps one SetTrigger from firing again on the next frame; number parameters keep their values.
void Animator::Consume(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        int index = controller_->FindParameterIndex(c.parameter);
        if (index >= 0 && c.mode == AnimatorConditionMode::If) {
            values_[static_cast<std::size_t>(index)].trigger = false;
        }
    }
}

bool Animator::TryTransition() {
    const std::string& current = currentStateName();
    // Transitions from any state first, then the current state's, each list in order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorStateTransition& t : controller_->transitions) {
            bool fromAny = t.source.empty();
            // Pass 0 lets through only transitions with an empty source, pass 1 only those whose
            // source is the current state's name.
            if (fromAny != (pass == 0) || (!fromAny && t.source != current)) continue;
            int dest = controller_->FindStateIndex(t.destination);
            if (dest < 0) continue;
            // Without this, a number condition that stays true would restart the state on every
            // frame. A transition that names its own state as source is not held back.
            if (fromAny && dest == state_ && !t.canTransitionToSelf) continue;
            if (!Holds(t)) continue;
            Consume(t);
            Enter(dest);
            return true;
        }
    }
    return false;
}

// Places each event on the state's unwrapped time line, once per run of the clip. With a looping 2
// second clip, from 3.5 to 4.5 covers runs 1 and 2, and an event at 0.25 falls due at 4.25 in run
// 2.
void Animator::CollectEvents(const AnimationClip& clip, float from, float to,
                             std::vector<AnimationEvent>& out) const {
    float length = clip.length();
    bool loops = clip.isLooping() && length > 0.0f;
    int first = loops ? static_cast<int>(std::floor(from / length)) : 0;
    int last = loops ? static_cast<int>(std::floor(to / length)) : 0;
    // Drops the oldest runs: from run 0 to run 100, only 36 to 100 are kept.
    if (last - first > kMaxLoopsPerStep) first = last - kMaxLoopsPerStep;
    for (int run = first; run <= last; ++run) {
        float offset = loops ? static_cast<float>(run) * length : 0.0f;
        for (const AnimationEvent& e : clip.events()) {
            float at = offset + e.time;
            // The span leaves out its start and includes its end, so an event exactly on a frame
            // boundary is called once, by the earlier frame. The first span of a state has no
            // earlier frame and takes in its start.
            bool after = justEntered_ ? at >= from : at > from;
            if (after && at <= to) out.push_back(e);
        }
    }
}

// The transition comes first, so exit times are compared with the time reached by the previous
// step, and a state entered now already advances by this frame.
void Animator::Step(float seconds) {
    if (!controller_ || state_ < 0) return;
    TryTransition();
    const AnimatorState& s = controller_->states[static_cast<std::size_t>(state_)];
    float speed = s.speed;
    if (!s.speedParameter.empty()) {
        int index = controller_->FindParameterIndex(s.speedParameter);
        if (index >= 0) speed *= values_[static_cast<std::size_t>(index)].f;
    }
    float delta = seconds * speed;
    // A paused or backward step ends here, after transitions had their chance. justEntered_ stays
    // true, so events at time 0 wait for the first real advance. The negated test also stops a
    // NaN.
    if (!(delta > 0.0f)) return;
    float from = stateTime_;
    float to = from + delta;
    // Copies, so that a handler may change the clip or swap the controller.
    std::vector<AnimationEvent> due;
    if (s.motion) CollectEvents(*s.motion, from, to, due);
    // Stored before the events go out: a handler that sets a controller restarts the state at time
    // 0, and writing these afterwards would overwrite that.
    stateTime_ = to;
    justEntered_ = false;
    for (const AnimationEvent& e : due) {
        // An event may deactivate the object; the rest of this frame's events are dropped.
        if (!isActiveAndEnabled()) break;
        gameObject()->SendMessage(e.functionName, e.stringParameter);
    }
}

void Animator::StepAll(float seconds) {
    auto& animators = Animators::Items();
    // Animators made by an event this frame start with the next one.
    std::size_t count = animators.size();
    // Handlers run inside Step and can add or destroy animators, so the loop goes by index and
    // checks the current size again on each round.
    for (std::size_t i = 0; i < count && i < animators.size(); ++i) {
        Animator* a = animators[i];
        if (a->isActiveAndEnabled()) a->Step(seconds);
    }
}

}  // namespace engine
