// Internal: the state of one tween (a tweener or a sequence) behind the public handles. A node
// owns its timing (delay, loops, position in the current loop), its ease and its completion
// callback; subclasses say what rendering a moment of the tween means. Game code never sees it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine::detail {

// One walk through a tween tree: the root it started from, the root's version at that moment and
// whether callbacks fire. Any control call on the root (restart, complete, kill) bumps the version,
// so a walk whose callback did that stops at once instead of writing over the new state.
struct TweenPass {
    class TweenNode* root;
    std::uint32_t version;
    bool callbacks;
    bool aborted() const;
};

class TweenNode {
  public:
    TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    std::shared_ptr<const AnimationCurve> curve;  // replaces `ease` when set
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    std::function<void()> onComplete;
    // The target's liveness test; empty means the tween has no target that can go away.
    std::function<bool()> alive;
    const void* target = nullptr;

    // State.
    TweenNode* parent = nullptr;  // the sequence holding this node, if nested
    bool active = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    float delayElapsed = 0.0f;
    int loop = 0;             // loops finished so far
    float pos = 0.0f;         // time into the current loop
    float nestedTime = 0.0f;  // time (after the delay) a parent last rendered this node at
    std::uint32_t version = 0;

    TweenNode* Root();
    // Loops as a nested node counts them: an endless loop inside a sequence plays once.
    int nestedLoops() const { return loops < 0 ? 1 : loops; }
    // Time the node occupies inside a sequence: delay plus all its loops.
    float span() const { return delay + duration * static_cast<float>(nestedLoops()); }
    // The eased fraction of the tween's own curve at t in [0, 1].
    float EaseAt(float t) const;

    // Frame step of a top-level node: waits out the delay, starts the node and advances it.
    void Step(float dt);
    // Control calls of the public handles; they do nothing on nested or dead nodes.
    void Restart(bool includeDelay);
    void Complete();
    void Kill(bool completeFirst);

    // Moves a nested node to `localTime` (delay included) of its parent's timeline.
    bool RenderNested(float localTime, const TweenPass& pass, bool backwards);
    // True while every target the node touches is alive.
    virtual bool TargetsAlive() const { return !alive || alive(); }

  protected:
    // Reads what the tween starts from; called once, when the tween first starts.
    virtual void Startup() {}
    // Shows the tween at `loopTime` of one loop (already turned around for a yoyo's way back).
    virtual bool RenderAt(float loopTime, const TweenPass& pass) = 0;
    // A loop begins from its start (first start, restart, restart loop).
    virtual void BeginLoop() {}

  private:
    void Start();
    bool AdvanceBy(float dt, const TweenPass& pass);
    bool RenderLoop(const TweenPass& pass);
    bool Finish(const TweenPass& pass);
    void RewindToStart(const TweenPass& pass);
};

}  // namespace engine::detail
