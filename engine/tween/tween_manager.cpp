// The running list: new tweens wait in a side list until the next walk begins, and dead or
// nested ones are dropped after the walk, so callbacks can create and kill tweens freely.
#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/loop/engine.h"
#include "engine/time/time.h"
#include "engine/tween/detail/tween_node.h"

namespace engine {

TweenManager& TweenManager::Instance() {
    static TweenManager& manager = []() -> TweenManager& {
        static TweenManager list;
        Engine::Hook(FrameStep::RunningTweens).Subscribe([] {
            Instance().Update(Time::deltaTime(), Time::unscaledDeltaTime());
        });
        // The objects the tweens point at are gone after a reset.
        Engine::resetting().Subscribe([] { Instance().Clear(); });
        return list;
    }();
    return manager;
}

void TweenManager::Clear() {
    KillAll();
    if (updating_) return;  // the sweep after the walk frees them
    running_.clear();
    added_.clear();
}

void TweenManager::Add(std::shared_ptr<detail::TweenNode> node) {
    added_.push_back(std::move(node));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_) return;  // a callback cannot run the walk again
    if (!added_.empty()) {
        running_.insert(running_.end(), std::make_move_iterator(added_.begin()),
                        std::make_move_iterator(added_.end()));
        added_.clear();
    }
    updating_ = true;
    // The list is not touched during the walk (new tweens go to `added_`), so plain pointers
    // stay valid; nodes are only freed by the sweep below.
    std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode* node = running_[i].get();
        if (!node->active || !node->playing || node->parent != nullptr) continue;
        if (!node->TargetsAlive()) {
            node->active = false;
            node->playing = false;
            ++node->version;
            continue;
        }
        node->Step(node->unscaled ? unscaledDelta : scaledDelta);
    }
    updating_ = false;
    std::erase_if(running_, [](const std::shared_ptr<detail::TweenNode>& n) {
        return !n->active || n->parent != nullptr;
    });
}

int TweenManager::Kill(const void* target, bool complete) {
    return KillWhere(target, false, complete);
}

int TweenManager::KillAll(bool complete) { return KillWhere(nullptr, true, complete); }

int TweenManager::KillWhere(const void* target, bool anyTarget, bool complete) {
    int killed = 0;
    for (auto* list : {&running_, &added_}) {
        // By index and with a fixed count: completing a tween may run a callback that adds more.
        std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<detail::TweenNode> node = (*list)[i];
            if (!node->active || node->parent != nullptr) continue;
            if (!anyTarget && node->target != target) continue;
            node->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const std::shared_ptr<detail::TweenNode>& n) {
        return n->active && n->parent == nullptr;
    };
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live) +
                                    std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine
