// HorizontalOrVerticalLayoutGroup: children in a row or a column with spacing. Along the main
// axis each child gets a size between its minimum and preferred size (as room allows) plus a share
// of the leftover room by its flexible size; across, it fills the group or keeps its preferred
// size. With size control off a child keeps its own size and is only placed; forcing expansion
// gives every child a flexible size of at least 1.
#pragma once

#include "engine/ui/layout_group.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float value) { SetLayoutProperty(spacing_, value); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool value) { SetLayoutProperty(forceExpand_[0], value); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool value) { SetLayoutProperty(forceExpand_[1], value); }
    bool childControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool value) { SetLayoutProperty(controlSize_[0], value); }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool value) { SetLayoutProperty(controlSize_[1], value); }

  protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // Totals along one axis for a group that runs vertically or not.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                       float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
};

}  // namespace engine
