// The main screen controller. For now it only holds the one flag that the modal panels share, so
// that the grid and the boosts can tell whether a panel is open.
#pragma once

#include "engine/core/component.h"

// The controller's behaviour (start-up road, battle events, panel openers) comes with the start-up
// work; until then this class carries only the shared panel flag.
class UIMain : public engine::Component {
  public:
    // Set by every panel show and cleared by every panel hide. It is one flag, not a count: the
    // last show or hide wins, whatever other panel is still open.
    static inline bool IsShowPanel = false;
};
