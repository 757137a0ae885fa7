// AnimationManager: collecting the steps, and starting one group after another.
#include "game/ui/animation_manager.h"

#include <algorithm>

#include "game/ui/animation_component.h"
#include "game/ui/compare_animation_component.h"

// Sorts the object's steps by group and listens for their ends. StartGroup copies one group into
// tempComponents and starts it; AnimationEnd counts the ends and, at the last one, moves idIndex
// on and calls StartGroup again.
void AnimationManager::Awake() {
    animationComponents = GetComponents<AnimationComponent>();
    CompareAnimationComponent comparer;
    std::stable_sort(animationComponents.begin(), animationComponents.end(),
                     [&comparer](const auto& a, const auto& b) {
                         return comparer.Compare(a.get(), b.get()) < 0;
                     });
    for (const auto& step : animationComponents) {
        if (std::find(ids.begin(), ids.end(), step->sortId) == ids.end())
            ids.push_back(step->sortId);
        connections.push_back(step->FinishedHandle.Connect([this] { AnimationEnd(); }));
    }
}

void AnimationManager::StartGroup() {
    // An object without steps has nothing to run.
    if (ids.empty()) return;
    // Past the last group the round begins again: with ids {1, 3}, index 2 becomes 0.
    if (idIndex >= static_cast<int>(ids.size())) idIndex = 0;
    endCount = 0;
    const int id = ids[static_cast<std::size_t>(idIndex)];
    for (const auto& step : animationComponents)
        if (step && step->sortId == id) tempComponents.push_back(step);
    // AnimationRun only sets fields, so no step can end inside this loop and clear the list being
    // walked.
    for (const auto& step : tempComponents) step->AnimationRun();
}

void AnimationManager::AnimationEnd() {
    ++endCount;
    if (endCount >= static_cast<int>(tempComponents.size())) {
        ++idIndex;
        // StartGroup appends to this list, so the old group must be gone first.
        tempComponents.clear();
        StartGroup();
    }
}
