// Building a sequence: each addition goes to the node's timeline; additions to a sequence that
// has already started, or of tweens that cannot be nested, are refused with a warning.
#include "engine/tween/sequence.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/tween/detail/sequence_node.h"

namespace engine {

// Puts a timeline together through a handle that holds only a weak reference to its node. Calls
// that add content pass through Building, which refuses a dead or started sequence; tweens then
// reach the node through Add. The settings further down skip that gate and follow the rules of
// Tween. A refused call still answers the same sequence, so a chain carries on.
Sequence Sequence::Create() {
    auto node = std::make_shared<detail::SequenceNode>();
    TweenManager::Instance().Add(node);
    return Sequence(node);
}

// A dead handle gives null silently; only a started sequence warns, naming the call in `what`.
std::shared_ptr<detail::SequenceNode> Sequence::Building(const char* what) const {
    auto n = Node();
    if (!n) return nullptr;
    if (n->started) {
        Debug::LogWarning(std::string("Sequence.") + what + ": the sequence has already started");
        return nullptr;
    }
    // The cast holds because Create alone gives a new handle its node, and that is a SequenceNode.
    return std::static_pointer_cast<detail::SequenceNode>(n);
}

Sequence& Sequence::Add(float atSeconds, const Tween& tween, bool join, const char* what) {
    auto seq = Building(what);
    if (!seq) return *this;
    // A join ignores `atSeconds`, which is why Join can pass 0.
    float at = join ? seq->lastInsert() : atSeconds;
    if (!seq->AddTween(at, tween.Node()))
        Debug::LogWarning(std::string("Sequence.") + what +
                          ": the tween is dead, started or already nested");
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Needed before Add's own check because the duration is read here: with 2 seconds so far, the
    // tween goes in at 2. A refusal stops here, so it warns once.
    auto seq = Building("Append");
    return seq ? Add(seq->duration, tween, false, "Append") : *this;
}

Sequence& Sequence::Join(const Tween& tween) { return Add(0.0f, tween, true, "Join"); }

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    return Add(atSeconds, tween, false, "Insert");
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Building is tested first, so a started sequence warns even for an interval of zero or less,
    // which otherwise changes nothing.
    if (auto seq = Building("AppendInterval"); seq && seconds > 0.0f) seq->Extend(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto seq = Building("PrependInterval"); seq && seconds > 0.0f) seq->Prepend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (auto seq = Building("AppendCallback")) seq->AddCallback(seq->duration, std::move(action));
    return *this;
}

// Answers Sequence& where Tween's version answers Tween&, so Append can still follow. Once
// started, a new delay is dropped without a warning.
Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}
Sequence& Sequence::SetEase(Ease ease, float overshoot) {
    Tween::SetEase(ease, overshoot);
    return *this;
}
Sequence& Sequence::SetEase(const AnimationCurve& curve) {
    Tween::SetEase(curve);
    return *this;
}
Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}
Sequence& Sequence::SetUpdate(bool unscaledTime) {
    Tween::SetUpdate(unscaledTime);
    return *this;
}
Sequence& Sequence::SetAutoKill(bool autoKill) {
    Tween::SetAutoKill(autoKill);
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> action) {
    Tween::OnComplete(std::move(action));
    return *this;
}
Sequence& Sequence::SetTarget(const void* target, std::function<bool()> alive) {
    Tween::SetTarget(target, std::move(alive));
    return *this;
}

}  // namespace engine
