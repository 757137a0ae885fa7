// Tween handles: what game code holds to set up and control a tween. A handle does not keep its
// tween alive; once the tween is killed (by Kill, by finishing with auto-kill on, or because its
// target was destroyed) the handle reads as false and every call on it does nothing.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/animation_curve.h"
#include "engine/tween/detail/tweener_node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class Tween {
  public:
    Tween() = default;
    // Internal: wraps a node made by the engine's factories.
    explicit Tween(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    // A tweener of any value type through a getter and a setter: it reads its start with the
    // getter when it first starts (after its delay) and moves to `endValue` over `duration`
    // seconds. It plays from the next tween update unless paused first.
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, T endValue, float duration);
    // A float moving from `from` to `to`, handed to `setter` each frame.
    static Tween Float(float from, float to, float duration, std::function<void(float)> setter);

    // Settings. Delay and relative must be set before the tween starts; later calls are ignored.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    Tween& SetEase(const AnimationCurve& curve);
    // loops: the number of plays, -1 for endless (0 counts as 1).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: run on unscaled time, ignoring the time scale.
    Tween& SetUpdate(bool unscaledTime);
    // false: keep the tween when it completes, so that it can be restarted.
    Tween& SetAutoKill(bool autoKill);
    // The end value is a change added to the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnComplete(std::function<void()> action);
    // The object the tween animates, for killing by target, and its liveness test.
    Tween& SetTarget(const void* target, std::function<bool()> alive);

    // Control. On a tween nested in a sequence these do nothing: the sequence drives it.
    void Pause();
    void Play();
    // Back to the start values read at the first start, then plays; with `includeDelay` the
    // delay is waited out again.
    void Restart(bool includeDelay = true);
    // Jumps to the end and runs this tween's completion callback; callbacks inside a sequence
    // do not fire. Endless tweens have no end: nothing happens.
    void Complete();
    // Removes the tween, optionally completing it first. Safe inside the tween's own callbacks.
    void Kill(bool complete = false);

    bool isActive() const;
    // Playing: alive, not paused and not complete.
    bool isPlaying() const;
    explicit operator bool() const { return isActive(); }

  protected:
    friend class Sequence;
    std::shared_ptr<detail::TweenNode> Node() const;

    std::weak_ptr<detail::TweenNode> node_;
};

template <class T, class Getter, class Setter>
Tween Tween::To(Getter getter, Setter setter, T endValue, float duration) {
    auto node = std::make_shared<detail::TweenerNode<T>>();
    node->getter = std::move(getter);
    node->setter = std::move(setter);
    node->endValue = endValue;
    node->duration = duration > 0.0f ? duration : 0.0f;
    TweenManager::Instance().Add(node);
    return Tween(node);
}

}  // namespace engine
