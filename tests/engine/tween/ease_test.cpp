// Named eases at chosen points (worked out from their formulas by hand), and keyframe curves.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/tween/animation_curve.h"

using engine::AnimationCurve;
using engine::Ease;
using engine::Easing;
using engine::Keyframe;
using engine::WrapMode;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

const EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 1.0f - 0.70710678f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.5f * (1.0f - 0.70710678f)},
    {Ease::InOutSine, 0.75f, 0.5f * (1.0f + 0.70710678f)},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    // Back with overshoot s = 1.70158: In(t) = t^2((s+1)t - s).
    {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
    {Ease::OutBack, 0.5f, 1.0f + 0.25f * (-2.70158f * 0.5f + 1.70158f)},
    // InOutBack scales the overshoot by 1.525 and runs In on the first half.
    {Ease::InOutBack, 0.25f, 0.5f * 0.25f * (3.5949095f * 0.5f - 2.5949095f)},
    {Ease::InOutBack, 0.75f, 1.0f - 0.5f * 0.25f * (3.5949095f * 0.5f - 2.5949095f)},
};

const Ease kAll[] = {Ease::Linear,   Ease::InSine,     Ease::OutSine,   Ease::InOutSine,
                     Ease::InQuad,   Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                     Ease::OutCubic, Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                     Ease::InOutBack};

}  // namespace

TEST(Easing, ValuesAtChosenPoints) {
    for (const EaseCase& c : kCases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Easing, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-6f) << static_cast<int>(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-6f) << static_cast<int>(e);
    }
}

TEST(Easing, BackOvershootsByItsParameter) {
    // OutBack peaks above 1 and a larger overshoot peaks higher; zero overshoot stays within.
    float peakDefault = 0.0f, peakStrong = 0.0f, peakNone = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100.0f;
        peakDefault = std::max(peakDefault, Easing::Evaluate(Ease::OutBack, t));
        peakStrong = std::max(peakStrong, Easing::Evaluate(Ease::OutBack, t, 3.0f));
        peakNone = std::max(peakNone, Easing::Evaluate(Ease::OutBack, t, 0.0f));
    }
    EXPECT_NEAR(peakDefault, 1.1f, 0.01f);  // the familiar 10 % overshoot
    EXPECT_GT(peakStrong, peakDefault);
    EXPECT_LE(peakNone, 1.0f + 1e-6f);
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysFollowsTangents) {
    // Flat tangents give the smoothstep 3s^2 - 2s^3; tangents equal to the slope give a line.
    AnimationCurve flat({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)});
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    // A span's length scales the tangents: slope 2 over a span of 2 is still the straight line.
    AnimationCurve three({Keyframe(0, 0, 0, 2), Keyframe(2, 4, 2, 0), Keyframe(3, 4, 0, 0)});
    EXPECT_NEAR(three.Evaluate(1.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(three.Evaluate(2.5f), 4.0f, 1e-6f);
    // An infinite tangent holds the earlier value (a step).
    float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)});
    EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, WrapsOutsideItsKeys) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(c.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(c.Evaluate(3.0f), 1.0f);
    c.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
    c.postWrapMode = WrapMode::PingPong;
    EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
    c.preWrapMode = WrapMode::Loop;
    EXPECT_NEAR(c.Evaluate(-0.25f), 0.75f, 1e-5f);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(3, 7)}).Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurve, EditingKeysKeepsThemSorted) {
    AnimationCurve c({Keyframe(0, 0), Keyframe(2, 2)});
    EXPECT_EQ(c.AddKey(1.0f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(1.0f, 6.0f), -1);  // a key already stands there
    EXPECT_EQ(c.AddKey(Keyframe(-1, 3)), 0);
    ASSERT_EQ(c.length(), 4);
    EXPECT_EQ(c.keys()[2].value, 5.0f);
    // The new middle key got the mean of its neighbours' slopes: (5 - 0) / 1 and (2 - 5) / 1.
    EXPECT_NEAR(c.keys()[2].inTangent, 1.0f, 1e-6f);
    c.SmoothTangents(2, 1.0f);  // weight 1 takes the incoming slope
    EXPECT_NEAR(c.keys()[2].outTangent, 5.0f, 1e-6f);
    c.RemoveKey(0);
    c.RemoveKey(9);  // ignored
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys().front().time, 0.0f);
}
