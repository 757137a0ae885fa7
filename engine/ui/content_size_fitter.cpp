// ContentSizeFitter: one axis at a time, in the layout's horizontal and vertical passes.
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    auto* rt = RectTransform::From(transform());
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
