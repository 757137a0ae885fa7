// Sequence handles: a timeline of tweens, intervals and callbacks that plays as one tween. Build
// it before it first plays (in the same frame it was created, or while paused); a tween added to
// a sequence belongs to it from then on and is driven by it alone.
#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

namespace detail {
class SequenceNode;
}

class Sequence : public Tween {
  public:
    Sequence() = default;

    // A new, empty sequence in the engine-wide tween list; its own timeline eases Linear.
    static Sequence Create();

    // Adds `tween` after everything so far.
    Sequence& Append(const Tween& tween);
    // Adds `tween` at the start time of the tween added last, so that both run together.
    Sequence& Join(const Tween& tween);
    // Adds `tween` at `atSeconds` from the start of the sequence.
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything added so far `seconds` later.
    Sequence& PrependInterval(float seconds);
    // Runs `action` when the playhead reaches the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> action);

    // The settings of Tween, answering the sequence for further chaining.
    Sequence& SetDelay(float seconds);
    Sequence& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Sequence& SetEase(const AnimationCurve& curve);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool unscaledTime);
    Sequence& SetAutoKill(bool autoKill);
    Sequence& OnComplete(std::function<void()> action);
    Sequence& SetTarget(const void* target, std::function<bool()> alive);

  private:
    explicit Sequence(std::weak_ptr<detail::TweenNode> node) : Tween(std::move(node)) {}
    // The sequence while it may still be built: alive and not started; else null.
    std::shared_ptr<detail::SequenceNode> Building(const char* what) const;
    Sequence& Add(float atSeconds, const Tween& tween, bool join, const char* what);
};

}  // namespace engine
