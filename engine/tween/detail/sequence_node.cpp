// The sequence timeline walk. Callbacks fire when the playhead passes their moment (at the
// start of a loop, a callback at 0 fires too); after every callback the walk checks whether the
// callback restarted, completed or killed the sequence and, if so, stops where it is.
#include "engine/tween/detail/sequence_node.h"

#include <algorithm>

namespace engine::detail {

bool SequenceNode::AddTween(float at, const std::shared_ptr<TweenNode>& node) {
    if (!node || node.get() == this || !node->active || node->parent != nullptr || node->started)
        return false;
    for (TweenNode* up = this; up != nullptr; up = up->parent)
        if (up == node.get()) return false;
    node->parent = this;
    node->playing = true;
    at = std::max(at, 0.0f);
    entries_.push_back({at, node, {}});
    lastInsert_ = at;
    duration = std::max(duration, at + node->span());
    return true;
}

void SequenceNode::AddCallback(float at, std::function<void()> action) {
    at = std::max(at, 0.0f);
    entries_.push_back({at, nullptr, std::move(action)});
    duration = std::max(duration, at);
}

void SequenceNode::Prepend(float interval) {
    for (Entry& e : entries_) e.start += interval;
    lastInsert_ += interval;
    duration += interval;
}

bool SequenceNode::TargetsAlive() const {
    if (alive && !alive()) return false;
    for (const Entry& e : entries_)
        if (e.node && !e.node->TargetsAlive()) return false;
    return true;
}

bool SequenceNode::RenderAt(float loopTime, const TweenPass& pass) {
    float p = duration > 0.0f ? EaseAt(loopTime / duration) * duration : 0.0f;
    float prev = rendered_;
    bool fromStart = atLoopStart_;
    rendered_ = p;
    atLoopStart_ = false;
    // Entries are read by index, and the list only grows before the sequence starts, so a
    // callback can never invalidate the walk.
    std::size_t count = entries_.size();
    if (p >= prev) {
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = entries_[i];
            if (!e.node) {
                bool due = (e.start > prev || (fromStart && e.start >= prev)) && e.start <= p;
                if (due && pass.callbacks && e.callback) {
                    e.callback();
                    if (pass.aborted()) return false;
                }
                continue;
            }
            if (e.start > p || e.start + e.node->span() < prev) continue;
            if (!e.node->RenderNested(p - e.start, pass, false)) return false;
        }
    } else {
        for (std::size_t i = count; i-- > 0;) {
            const Entry& e = entries_[i];
            if (!e.node) {
                if (e.start >= p && e.start < prev && pass.callbacks && e.callback) {
                    e.callback();
                    if (pass.aborted()) return false;
                }
                continue;
            }
            if (e.start > prev || e.start + e.node->span() < p) continue;
            if (!e.node->RenderNested(p - e.start, pass, true)) return false;
        }
    }
    return true;
}

}  // namespace engine::detail
