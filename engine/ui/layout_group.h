// LayoutGroup: the base of components that place the children of their object. It collects the
// children that take part (active, not ignoring layout), keeps the totals the group reports as its
// own layout sizes, and offers the placement helpers: padding, the alignment of the children in
// the space left over, and pinning a child to the parent's left or top edge.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset value) { SetLayoutProperty(padding_, value); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor value) { SetLayoutProperty(childAlignment_, value); }

    // Collects the children that take part; subclasses then compute their totals.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

  protected:
    LayoutGroup();

    RectTransform* rectTransform() const;
    const std::vector<Ref<RectTransform>>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where a block of children of the given size (without padding) starts along an axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: left, centre, right across; top, middle, bottom down.
    float GetAlignmentOnAxis(int axis) const;
    // Pins the child to the parent's left (axis 0) or top (axis 1) edge at `pos`, keeping or
    // setting its size.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size);

  private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<Ref<RectTransform>> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
