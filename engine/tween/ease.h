// Easing functions of the tween engine: named eases that map the elapsed fraction of a tween to
// the fraction of its change, and the loop kinds a tween can repeat with.
#pragma once

namespace engine {

// Named eases. OutQuad is the default of every tweener; sequences run their own timeline Linear.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

// How a tween repeats: Restart jumps back to its start, Yoyo plays forward then backward.
enum class LoopType { Restart, Yoyo };

// The overshoot of the Back eases when none is given.
inline constexpr float kDefaultOvershoot = 1.70158f;

class Easing {
  public:
    // The eased fraction for t in [0, 1]; 0 maps to 0 and 1 to 1 for every ease, and the Back
    // eases leave [0, 1] in between by an amount set by `overshoot`.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

}  // namespace engine
