// Internal: a sequence's timeline. Nested tweens sit at start times and callbacks at moments;
// rendering the sequence at a moment moves every nested tween whose span the playhead crossed,
// in order when going forward and in reverse order when going back, so that of two tweens on
// one property the later one wins forward and the earlier one's start is restored on rewind.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/detail/tween_node.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
  public:
    SequenceNode() { ease = Ease::Linear; }

    // Places a tween at `at` seconds; answers false (and changes nothing) for a tween that is
    // dead, already nested, already started, or this sequence itself.
    bool AddTween(float at, const std::shared_ptr<TweenNode>& node);
    void AddCallback(float at, std::function<void()> action);
    // Pushes everything on the timeline `interval` seconds later.
    void Prepend(float interval);
    void Extend(float interval) { duration += interval; }
    float lastInsert() const { return lastInsert_; }

    bool TargetsAlive() const override;

  protected:
    bool RenderAt(float loopTime, const TweenPass& pass) override;
    void BeginLoop() override { atLoopStart_ = true; }

  private:
    struct Entry {
        float start;
        std::shared_ptr<TweenNode> node;  // null for a callback
        std::function<void()> callback;
    };

    std::vector<Entry> entries_;
    float lastInsert_ = 0.0f;
    float rendered_ = 0.0f;     // the timeline moment shown last
    bool atLoopStart_ = false;  // a callback at the very start is still due
};

}  // namespace engine::detail
