// SlotLayoutController: on the parent object of the grid's cells, shows only the cells that the
// player's level unlocks and places them in up to three rows, each centred across the canvas and
// the block of rows centred in the parent's height.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
}

class SlotController;

class SlotLayoutController : public engine::Component {
  public:
    // Records the grid controller and the rectangle of this object's parent; called before the
    // cells are created.
    void Init(SlotController* controller);
    // Shows the unlocked cells and places them. Nothing moves while the unlocked count stays the
    // same.
    void Refresh();
    // Cells per row (top, middle, bottom) for the unlocked count of the last layout.
    std::array<int, 3> GetCurrentGrid() const;
    // The cells per row for an unlocked count.
    static std::array<int, 3> GridFor(int unlocked);

    int lastUnlocked() const { return _lastUnlocked; }

  private:
    engine::Ref<engine::RectTransform> _parentRect;
    engine::Ref<SlotController> _controller;
    int _lastUnlocked = 0;
};
