// The engine-wide list of running tweens. The frame loop advances it once per frame, in its tween
// slot, with the scaled and the unscaled frame time; each tween takes the one it runs on. An
// engine reset (a new test, the end of the run) drops every tween.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TweenNode;
}

class TweenManager {
  public:
    // The engine-wide list; the first call plugs it into the frame loop's tween slot.
    static TweenManager& Instance();

    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances every playing top-level tween. Tweens created before this call (in Update, in a
    // routine) take part in it; tweens created or killed by a callback during it take effect
    // from the next frame and at once respectively, and the running list is never changed
    // while it is being walked. A tween whose target is gone dies here, without callbacks.
    void Update(float scaledDelta, float unscaledDelta);

    // Kills every tween whose target is `target` (the object a shortcut was made on), optionally
    // jumping it to its end first; answers how many were killed.
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Kills every tween without completing it and, outside a walk, frees them at once.
    void Clear();

    // Live top-level tweens (playing or paused).
    std::size_t ActiveCount() const;

    // Internal: a new top-level tween joins the list.
    void Add(std::shared_ptr<detail::TweenNode> node);

  private:
    int KillWhere(const void* target, bool anyTarget, bool complete);

    std::vector<std::shared_ptr<detail::TweenNode>> running_;
    std::vector<std::shared_ptr<detail::TweenNode>> added_;
    bool updating_ = false;
};

}  // namespace engine
