// AnimationScale: one frame of the scale curve and its loops.
#include "game/ui/animation_scale.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/time/time.h"

// Runs a clock between 0 and the pass duration, turns it into a blend through the curve and sets
// the scale from that blend. The curve's value, not the clock, decides when a pass ends.
// Initialisation must come first, as it loads the loop counter and the scale difference.
void AnimationScale::AnimationInit() {
    didInit = true;
    loopCounter = m_loopCount;
    transform()->SetLocalScale(originScale);
    timeCounter = 0.0f;
    changeScale = toScale - originScale;
}

void AnimationScale::AnimationEvent() {
    if (loopCounter == 0) {
        AnimationEnd();
        return;
    }
    const float dt = engine::Time::deltaTime();
    timeCounter =
        reverse ? std::max(timeCounter - dt, 0.0f) : std::min(timeCounter + dt, m_duration);

    // A pass of no length is over at once (rather than dividing by zero).
    const float fraction = m_duration > 0.0f ? timeCounter / m_duration : 1.0f;
    const float b = animationCurve.Evaluate(fraction);
    if (b >= 1.0f)
        transform()->SetLocalScale(toScale);
    else if (b <= 0.0f)
        transform()->SetLocalScale(originScale);
    else
        transform()->SetLocalScale(originScale + changeScale * b);

    if (loopCounter > 0) {
        if (loopMode == PathLoopMode::restart) {
            // With two loops the counter goes 2, 1, 0, and the frame after that ends the step.
            if (b >= 1.0f) {
                --loopCounter;
                timeCounter = 0.0f;
            }
            return;
        }
        // A yoyo counts only back at blend 0, so one loop is out and back.
        if (loopMode == PathLoopMode::yoyo && b == 0.0f) --loopCounter;
    }
    if (loopMode == PathLoopMode::yoyo) {
        if (b == 0.0f) reverse = false;
        if (b == 1.0f) reverse = true;
    } else if (loopMode == PathLoopMode::restart && loopCounter < 0 && b >= 1.0f) {
        timeCounter = 0.0f;
    }
}
