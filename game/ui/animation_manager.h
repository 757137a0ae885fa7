// AnimationManager: runs the step animations of its object group by group. Steps with the same
// group number start together; when all of them have ended the next higher group starts, and
// after the last group the first one starts again, for as long as the object lives.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"

class AnimationComponent;

class AnimationManager : public engine::Component {
  public:
    // The steps on this object in ascending group order.
    std::vector<engine::Ref<AnimationComponent>> animationComponents;
    bool autoAni = false;
    // The distinct group numbers, ascending.
    std::vector<int> ids;
    // The members of the running group.
    std::vector<engine::Ref<AnimationComponent>> tempComponents;
    // Index into ids of the running group.
    int idIndex = 0;
    // Members of the running group that have ended.
    int endCount = 0;

    // Starts the group at idIndex, as the manager's own start does.
    void StartAnimation() { StartGroup(); }
    // A step has ended; the next group starts once the whole group has.
    void AnimationEnd();

  protected:
    void Awake() override;
    void Start() override { StartGroup(); }

  private:
    void StartGroup();

    // The steps' end listeners; they end with the manager.
    std::vector<engine::ScopedConnection> connections;
};
