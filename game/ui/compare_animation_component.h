// CompareAnimationComponent: orders the steps of an object by their group number.
#pragma once

class AnimationComponent;

class CompareAnimationComponent {
  public:
    // 1 when x's group number is larger, -1 when it is smaller, 0 when equal.
    int Compare(const AnimationComponent* x, const AnimationComponent* y) const;
};
