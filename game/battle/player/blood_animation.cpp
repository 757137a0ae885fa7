// BloodAnimation: one pass along the curve, then back to its start.
#include "game/battle/player/blood_animation.h"

#include <cmath>
#include <string>

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/platform/input.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace {
// Moves an element's local height along an animation curve, pass after pass, and logs each step.
// Start records the resting position and the curve's keys, and Update needs both: the last
// recorded key ends a pass, and the curve's value is added to the resting height.
const std::string kGap = "       ";
}  // namespace

engine::AnimationCurve BloodAnimation::GeneratedCurve() {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < 30; ++i) {
        float t = static_cast<float>(i);
        keys.emplace_back(t, std::sin(t));
    }
    keys[1].inTangent = 45.0f;
    keys[10].outTangent = 90.0f;
    engine::AnimationCurve curve(std::move(keys));
    curve.postWrapMode = engine::WrapMode::Loop;
    curve.preWrapMode = engine::WrapMode::Once;
    curve.AddKey(engine::Keyframe(31.0f, 2.0f));
    // Removing the key at t = 10 shifts the later ones down, so index 20 in the next call is the
    // key at t = 21.
    curve.RemoveKey(10);
    curve.SmoothTangents(20, 3.0f);
    return curve;
}

void BloodAnimation::Start() {
    rectTransform = engine::RectTransform::From(transform());
    bloodTextPos = transform()->localPosition();
    keyframs = animationCurve.keys();
    length = static_cast<int>(keyframs.size());
    engine::Debug::Log(std::to_string(length) + kGap + std::to_string(length));
    for (const engine::Keyframe& key : keyframs)
        engine::Debug::Log(std::to_string(key.time) + kGap + std::to_string(key.value));
}

void BloodAnimation::Update() {
    // The keys taken at start stay: the swapped curve is evaluated over the old curve's length.
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) animationCurve = GeneratedCurve();
    // Also guards the back() call below, which needs at least one key.
    if (length == 0) {
        engine::Debug::LogWarning("Keyframs Length is 0");
        return;
    }
    // The frame that ends a pass only resets the clock and leaves the element where it was. A
    // curve whose last key lies at 0 ends here every frame and never moves the element.
    if (time >= keyframs.back().time) {
        time = 0.0f;
        return;
    }
    // The clock advances before the evaluation, so the last step of a pass can land beyond the
    // last key, where the curve's post-wrap mode decides the value.
    time += engine::Time::deltaTime();
    float value = animationCurve.Evaluate(time);
    engine::Debug::Log("time  : " + std::to_string(time) +
                       "       value  : " + std::to_string(value));
    engine::Vector3 p = transform()->localPosition();
    p.y = value + bloodTextPos.y;
    transform()->SetLocalPosition(p);
}
