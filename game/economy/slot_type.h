// SlotType: how a gun arrives in a grid cell, which decides how the cell shows it (at once, as a
// dropping box, or with the merge sound and effect).
#pragma once

enum class SlotType : int {
    None = 0,   // shown at once, no effect: grid building, swap, move, store purchase, emptied cell
    Free = 1,   // the free-gun box
    Ad = 2,     // a supply box
    Buy = 3,    // quick buy: shown at once with the merge sound and effect
    Merge = 4,  // a merge result: shown at once with the merge sound and effect
};
