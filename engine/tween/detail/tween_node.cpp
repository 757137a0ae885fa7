// Timing of one tween: delay, loops (restart or yoyo), completion, and the control calls. The
// node keeps its position inside the current loop rather than a total, so endless loops never
// lose precision; time left over at the end of a loop runs on into the next one.
#include "engine/tween/detail/tween_node.h"

#include <algorithm>

namespace engine::detail {

bool TweenPass::aborted() const { return !root->active || root->version != version; }

TweenNode* TweenNode::Root() {
    TweenNode* node = this;
    while (node->parent != nullptr) node = node->parent;
    return node;
}

float TweenNode::EaseAt(float t) const {
    if (curve) {
        // A curve covers [0, time of its last key]; the tween's fraction is spread over it.
        float length = curve->length() > 0 ? curve->keys().back().time : 0.0f;
        return curve->Evaluate(length > 0.0f ? t * length : t);
    }
    return Easing::Evaluate(ease, t, overshoot);
}

void TweenNode::Start() {
    started = true;
    loop = 0;
    pos = 0.0f;
    nestedTime = 0.0f;
    Startup();
    BeginLoop();
}

void TweenNode::Step(float dt) {
    if (!active || !playing || complete || parent != nullptr) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
        delayElapsed = delay;
    }
    TweenPass pass{this, version, true};
    if (!started) Start();
    AdvanceBy(dt, pass);
}

bool TweenNode::RenderLoop(const TweenPass& pass) {
    bool back = loopType == LoopType::Yoyo && (loop % 2) == 1;
    return RenderAt(back ? duration - pos : pos, pass);
}

bool TweenNode::AdvanceBy(float dt, const TweenPass& pass) {
    if (complete) return true;
    // Inside a sequence an endless loop plays once; at the top it never finishes.
    int total = parent != nullptr ? nestedLoops() : loops;
    if (duration <= 0.0f) {
        pos = 0.0f;
        if (!RenderLoop(pass)) return false;
        if (total < 0) return true;
        loop = total;
        return Finish(pass);
    }
    float remaining = dt;
    for (;;) {
        float room = duration - pos;
        if (remaining < room) {
            pos += remaining;
            return RenderLoop(pass);
        }
        if (total < 0) {
            // A long frame over a short endless loop skips whole loops (an even number, so a
            // yoyo keeps its direction) instead of playing each one.
            int skip = static_cast<int>((remaining - room) / duration);
            skip -= skip % 2;
            if (skip >= 4) remaining -= duration * static_cast<float>(skip);
        }
        remaining -= room;
        pos = duration;
        if (!RenderLoop(pass)) return false;
        ++loop;
        if (total >= 0 && loop >= total) return Finish(pass);
        if (total < 0) loop %= 2;  // only the parity of an endless loop matters
        pos = 0.0f;
        if (loopType == LoopType::Restart) {
            RewindToStart(pass);
            if (pass.aborted()) return false;
        }
    }
}

void TweenNode::RewindToStart(const TweenPass& pass) {
    TweenPass quiet{pass.root, pass.version, false};
    int keep = loop;
    loop = 0;
    RenderAt(0.0f, quiet);
    loop = keep;
    BeginLoop();
}

bool TweenNode::Finish(const TweenPass& pass) {
    complete = true;
    if (parent == nullptr) playing = false;
    if (pass.callbacks && onComplete) {
        // A copy, so that the callback may replace this tween's callback while it runs.
        auto action = onComplete;
        action();
        if (pass.aborted()) return false;
    }
    if (parent == nullptr && autoKill) {
        active = false;
        ++version;
    }
    return true;
}

void TweenNode::Restart(bool includeDelay) {
    if (!active || parent != nullptr) return;
    ++version;
    if (started) {
        loop = 0;
        pos = 0.0f;
        RenderAt(0.0f, TweenPass{this, version, false});
        BeginLoop();
    }
    loop = 0;
    pos = 0.0f;
    complete = false;
    playing = true;
    delayElapsed = includeDelay ? 0.0f : delay;
}

void TweenNode::Complete() {
    // An endless tween has no end to jump to.
    if (!active || parent != nullptr || complete || loops < 0) return;
    ++version;
    TweenPass quiet{this, version, false};
    if (!started) Start();
    delayElapsed = delay;
    // Playing the rest of the timeline forward lands every nested tween on its end; a yoyo
    // with an even number of loops ends where it began.
    RenderAt(duration, quiet);
    if (loopType == LoopType::Yoyo && loops % 2 == 0) RenderAt(0.0f, quiet);
    loop = loops;
    pos = duration;
    Finish(TweenPass{this, version, true});
}

void TweenNode::Kill(bool completeFirst) {
    if (!active || parent != nullptr) return;
    if (completeFirst) {
        Complete();
        if (!active) return;
    }
    active = false;
    playing = false;
    ++version;
}

bool TweenNode::RenderNested(float localTime, const TweenPass& pass, bool backwards) {
    float t = localTime - delay;
    if (t < 0.0f) {
        if (!started) return true;
        t = 0.0f;
    }
    if (!started) {
        if (backwards) return true;
        Start();
    }
    int count = nestedLoops();
    t = std::min(t, duration * static_cast<float>(count));
    if (t >= nestedTime) {
        float dt = t - nestedTime;
        nestedTime = t;
        return AdvanceBy(dt, pass);
    }
    // Going back along the parent's timeline.
    nestedTime = t;
    if (complete) {
        complete = false;
        loop = count - 1;
        pos = duration;
    }
    int goal = duration > 0.0f ? std::min(static_cast<int>(t / duration), count - 1) : 0;
    if (goal == loop) {
        pos = t - duration * static_cast<float>(goal);
        return RenderLoop(pass);
    }
    // Another loop: start over quietly and play forward to the moment.
    TweenPass quiet{pass.root, pass.version, false};
    loop = 0;
    pos = 0.0f;
    if (!RenderAt(0.0f, quiet)) return false;
    BeginLoop();
    return AdvanceBy(t, quiet);
}

}  // namespace engine::detail
