// LayoutElement: overrides the layout sizes of its object (it outranks the object's graphics), or
// takes the object out of its parent's layout group altogether.
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
  public:
    LayoutElement() { AddRole(kLayoutElement); }

    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { SetLayoutProperty(ignoreLayout_, value); }
    // -1 leaves a size to the other elements of the object.
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { SetLayoutProperty(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { SetLayoutProperty(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { SetLayoutProperty(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { SetLayoutProperty(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { SetLayoutProperty(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { SetLayoutProperty(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { SetLayoutProperty(layoutPriority_, v); }

  private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace engine
