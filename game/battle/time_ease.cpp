// TimeEase: the half second of slow motion after a won battle.
#include "game/battle/time_ease.h"

#include "engine/time/time.h"

// Drives the global time scale from a curve: StartEase arms it, and FixedUpdate runs EaseStep
// until that answers false.
engine::AnimationCurve TimeEase::DefaultCurve() {
    return engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
}

TimeEase::TimeEase() : timeScaleCurve(DefaultCurve()) {}

void TimeEase::StartEase() {
    timeCount = 0.0f;
    easeAni = true;
}

bool TimeEase::EaseStep(const engine::AnimationCurve& curve, float& timeCount) {
    timeCount += engine::Time::deltaTime();
    // At 0.25 s the default curve is read at 0.5 and gives a scale of 0.6.
    engine::Time::SetTimeScale(curve.Evaluate(2.0f * timeCount));
    return timeCount < 0.5f;
}

void TimeEase::FixedUpdate() {
    if (easeAni) easeAni = EaseStep(timeScaleCurve, timeCount);
}
