// Handle calls forward to the node when it still lives; a dead handle ignores them.
#include "engine/tween/tween.h"

namespace engine {

// Calls on a handle lock its weak reference here and work on the shared pointer they get, which
// keeps the node alive until they end. The root is checked too, so a tween nested in a sequence
// counts as dead once that sequence is inactive. Delay and the relative flag change only before
// the start; the other settings are written at any time.
std::shared_ptr<detail::TweenNode> Tween::Node() const {
    std::shared_ptr<detail::TweenNode> node = node_.lock();
    if (node && !node->Root()->active) return nullptr;
    return node;
}

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    auto node = std::make_shared<detail::TweenerNode<float>>();
    // Calling an empty std::function throws, and RenderAt's test sees only this wrapper, which is
    // never empty.
    node->setter = [set = std::move(setter)](const float& v) {
        if (set) set(v);
    };
    node->startValue = from;
    // Makes Startup keep `from`; there is no getter to read.
    node->fixedStart = true;
    node->endValue = to;
    // With 0, RenderAt eases at t = 1 instead of dividing by the duration.
    node->duration = duration > 0.0f ? duration : 0.0f;
    TweenManager::Instance().Add(node);
    return Tween(node);
}

Tween& Tween::SetDelay(float seconds) {
    if (auto n = Node(); n && !n->started) n->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (auto n = Node()) {
        n->ease = ease;
        n->overshoot = overshoot;
        // A curve set earlier must go, or the node would hold both.
        n->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto n = Node()) n->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto n = Node()) {
        // -5 is stored as -1, 0 as 1, and 3 stays 3.
        n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        n->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto n = Node()) n->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto n = Node()) n->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Startup reads the flag to fix the end: start 5 and end value 3 give 8 when relative, else 3.
    if (auto n = Node(); n && !n->started) n->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    if (auto n = Node()) n->onComplete = std::move(action);
    return *this;
}

Tween& Tween::SetTarget(const void* target, std::function<bool()> alive) {
    if (auto n = Node()) {
        n->target = target;
        n->alive = std::move(alive);
    }
    return *this;
}

void Tween::Pause() {
    // A nested tween ignores this, as its sequence drives it.
    if (auto n = Node(); n && n->parent == nullptr) n->playing = false;
}

void Tween::Play() {
    if (auto n = Node(); n && n->parent == nullptr) n->playing = true;
}

void Tween::Restart(bool includeDelay) {
    if (auto n = Node()) n->Restart(includeDelay);
}

void Tween::Complete() {
    if (auto n = Node()) n->Complete();
}

void Tween::Kill(bool complete) {
    if (auto n = Node()) n->Kill(complete);
}

bool Tween::isActive() const { return Node() != nullptr; }

bool Tween::isPlaying() const {
    auto n = Node();
    if (!n) return false;
    // A nested tween answers for its whole sequence, even outside its own stretch of the timeline.
    detail::TweenNode* root = n->Root();
    return root->playing && !root->complete;
}

}  // namespace engine
