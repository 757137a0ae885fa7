// ContentSizeFitter: sizes its own rectangle, per axis, to the minimum or preferred size that the
// layout elements on its object report (a text's own width, a group's total), keeping the anchors.
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() { AddRole(kLayoutSelfController); }

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode mode) { SetLayoutProperty(fit_[0], mode); }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode mode) { SetLayoutProperty(fit_[1], mode); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

  private:
    void Fit(int axis);

    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
