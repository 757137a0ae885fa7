// CanvasGroup: settings for a whole subtree. Its alpha multiplies into every graphic below, it can
// make the selectables below non-interactable and stop them and every graphic below from taking
// raycasts. A group that ignores its parents' groups starts the chain afresh. Every change that
// can alter what a control below may do reaches those controls at once, so each shows its state.
#pragma once

#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    CanvasGroup() { AddRole(kCanvasGroup); }

    float alpha() const { return alpha_; }
    void SetAlpha(float value) { alpha_ = value < 0 ? 0 : (value > 1 ? 1 : value); }
    // The three switches below, and enabling or disabling the group, tell every active
    // selectable in the subtree (this object included) to show its state again; setting a
    // switch to the value it has tells nobody.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Camera* /*camera*/) override {
        return blocksRaycasts_;
    }

  protected:
    void OnEnable() override { NotifyGroupChanged(); }
    void OnDisable() override { NotifyGroupChanged(); }

  private:
    void SetSwitch(bool& field, bool value);
    void NotifyGroupChanged();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
