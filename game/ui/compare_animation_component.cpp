// CompareAnimationComponent: the group order of steps.
#include "game/ui/compare_animation_component.h"

#include "game/ui/animation_component.h"

// Orders by group number alone, so steps of the same group tie; neither pointer may be null.
int CompareAnimationComponent::Compare(const AnimationComponent* x,
                                       const AnimationComponent* y) const {
    if (x->sortId > y->sortId) return 1;
    if (x->sortId < y->sortId) return -1;
    return 0;
}
