// The layout contracts. An ILayoutElement tells its minimum, preferred and flexible sizes (-1 for
// "no opinion"; among several elements on one object the highest layoutPriority speaks, and equal
// priorities take the largest value). An ILayoutController sets sizes and positions: first every
// horizontal pass of the tree, then every vertical one, so heights can depend on widths.
// Self-controllers (size fitters) size their own object; groups place their children.
#pragma once

namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called children first before the sizes of an axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sizes its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// Places the children of its object.
class ILayoutGroup : public ILayoutController {};

// An element that can take itself out of its parent's layout.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
