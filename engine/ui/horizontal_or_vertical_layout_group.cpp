// HorizontalOrVerticalLayoutGroup: the shared arithmetic of rows and columns.
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/core/math/mathf.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Lays out children in two stages for each axis. CalcAlongAxis adds up the children's sizes along
// the group's direction, or takes the largest across it, and stores the totals.
// SetChildrenAlongAxis reads those totals to share out the real size, so it must run after the
// calculation for the same axis. Both get their figures from GetChildSizes, which treats a child
// whose size is not controlled as fixed at its own size. Expired child references are skipped in
// both stages.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    if (!controlSize_[axis]) {
        min = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a weight of at least 1, so even a fixed child gets a share of the
    // spare room.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding =
        static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // A row (isVertical false) gives false for axis 0 and true for axis 1; a column gives the
    // reverse.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    int counted = 0;
    for (const Ref<RectTransform>& ref : children) {
        RectTransform* child = ref.get();
        if (!child) continue;
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
        ++counted;
    }
    if (!alongOtherAxis && counted > 0) {
        // Each child added one spacing, but n children have n - 1 gaps. With padding 20, spacing
        // 10 and two minimums of 50, the total is 20 + 60 + 60 - 10 = 130.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->rect().width : rt->rect().height;
    bool control = controlSize_[axis];
    float alignmentOnAxis = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float innerSize =
        size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const auto& children = rectChildren();

    if (alongOtherAxis) {
        for (const Ref<RectTransform>& ref : children) {
            RectTransform* child = ref.get();
            if (!child) continue;
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            // With an inner size of 80, a minimum of 20 and a preferred size of 50, a child takes
            // 50 if it is not flexible and 80 if it is.
            float required = Mathf::Clamp(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                // The child keeps its own size and is placed within its slot: own size 50 in a
                // slot of 80 at alignment 0.5 starts 15 further in.
                SetChildAlongAxis(child, axis, start + (required - own) * alignmentOnAxis);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float itemFlexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0) {
            // With nothing flexible to fill the surplus, the children are aligned as one block.
            // The stored total includes padding, which is taken off to leave the size of the
            // block.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding().horizontal()
                                                                        : padding().vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0) {
            // A surplus of 100 over a total weight of 4 gives 25 per unit, so weights 1 and 3 get
            // 25 and 75.
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero. Otherwise a size of 150 between a minimum of 100 and a
    // preferred 200 gives 0.5, so each child lands halfway; below the minimum it stays 0 and the
    // children run past the group's edge.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (const Ref<RectTransform>& ref : children) {
        RectTransform* child = ref.get();
        if (!child) continue;
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        float childSize =
            Mathf::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignmentOnAxis);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still uses
        // up its full share.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
