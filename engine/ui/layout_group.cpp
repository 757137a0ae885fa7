// LayoutGroup: the shared bookkeeping and placement of the layout groups.
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

LayoutGroup::LayoutGroup() { AddRole(kLayoutGroup); }

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::From(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is filled in this pass alone and the vertical pass reuses it, so a subclass that
    // overrides this method has to call it before reading rectChildren.
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = RectTransform::From(t->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (const RectTransform::LayoutPart& part : child->layoutParts()) {
            // A disabled component has no say, so a child whose ignoring LayoutElement is switched
            // off is laid out again; one enabled ignorer is enough to leave it out.
            if (part.ignorer && part.component->isActiveAndEnabled() &&
                part.ignorer->ignoreLayout()) {
                ignored = true;
                break;
            }
        }
        if (!ignored) rectChildren_.emplace_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible,
                                        int axis) {
    // These totals are what minWidth, preferredHeight and the other size getters report to the
    // parent's layout; axis must be 0 or 1.
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFraction(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
    // With width 300, paddings 10 and 20 and children taking 170, the surplus is 100, so centred
    // children start at 10 + 50 = 60. When the children need more than there is, the surplus is
    // negative and centred content sticks out on both sides.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
           surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    // Children of a group hang from the group's top-left corner.
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(0, 1));
    Vector2 anchored = rect->anchoredPosition();
    // With both anchors on one point, sizeDelta is the child's full size.
    Vector2 size = rect->sizeDelta();
    Vector2 pivot = rect->pivot();
    if (axis == 0) {
        anchored.x = pos + size.x * pivot.x;
    } else {
        // Positions count downwards from the top while y grows upwards, hence the signs: pos 10,
        // height 40 and pivot y 0.5 give -30.
        anchored.y = -pos - size.y * (1.0f - pivot.y);
    }
    rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(0, 1));
    // Just the given axis is replaced, so the horizontal and vertical passes do not undo each
    // other's sizes.
    Vector2 delta = rect->sizeDelta();
    (axis == 0 ? delta.x : delta.y) = size;
    rect->SetSizeDelta(delta);
    Vector2 anchored = rect->anchoredPosition();
    Vector2 pivot = rect->pivot();
    if (axis == 0) {
        anchored.x = pos + size * pivot.x;
    } else {
        anchored.y = -pos - size * (1.0f - pivot.y);
    }
    rect->SetAnchoredPosition(anchored);
}

}  // namespace engine
