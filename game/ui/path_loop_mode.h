// How the looping step animations (scale and path) repeat a pass.
#pragma once

enum class PathLoopMode : int {
    restart = 0,  // each pass runs forward from the start
    yoyo = 1,     // forward, then back
};
