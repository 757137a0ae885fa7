// The two kinds of battle that the main screen can start: a challenge level for the free gun or
// the next ordinary stage.
#pragma once

enum class BattleType : int {
    Challenge = 0,
    Ordinary = 1,
};
