// UIWarpContentItem: the component on each cell of a recycling scroll grid. It knows the cell's
// data index (-1 while parked) and places and fills the cell whenever the index is written.
#pragma once

#include "engine/core/component.h"

class UIWarpContent;

class UIWarpContentItem : public engine::Component {
  public:
    int Index() const { return index; }
    // Places the cell for the index, names it, fills it through the grid's callback (not for a
    // parked cell, -1) and activates it.
    void SetIndex(int value);
    void SetWarpContent(UIWarpContent* value) { warpContent = value; }

  protected:
    void OnDestroy() override { warpContent.Reset(); }

  private:
    int index = -1;
    engine::Ref<UIWarpContent> warpContent;
};
