// The battle manager's state: what the battle is doing right now, and so which of its events
// (a win, a loss, an arrival) still count.
#pragma once

enum class GameState : int {
    idle = 0,  // only between creation and the first battle
    fighting = 1,
    moveing = 2,  // the camera rig walks to the next wave position
    pause = 3,
    victory = 4,
    failed = 5,
    revival = 6,  // nothing sets it
};
