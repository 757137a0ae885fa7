// Tweeners: start value read after the delay, eases, loops, restart, complete, kill, and the
// inert handle of a dead tween.
#include <gtest/gtest.h>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
    float x = 0.0f;
    int done = 0;
    FloatTo(x, 10.0f, 1.0f).OnComplete([&] { ++done; });
    Step(0.5f);
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    Step(0.7f);  // overshooting the end lands exactly on it
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(done, 1);
    Step(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    float x = 0.0f;
    Tween t = FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.25f);
    x = 4.0f;  // changed during the delay: this is where the tween starts from
    Step(0.25f);
    EXPECT_EQ(x, 4.0f);
    Step(0.5f);
    EXPECT_NEAR(x, 7.0f, 1e-4f);
    // The part of a frame beyond the delay already counts towards the tween.
    float y = 0.0f;
    FloatTo(y, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Step(0.75f);
    EXPECT_NEAR(y, 0.25f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
        bool active;
    };
    const Case cases[] = {
        {2, LoopType::Restart, 1.25f, 2.5f, true}, {2, LoopType::Restart, 2.0f, 10.0f, false},
        {2, LoopType::Yoyo, 1.25f, 7.5f, true},    {2, LoopType::Yoyo, 2.0f, 0.0f, false},
        {3, LoopType::Yoyo, 3.0f, 10.0f, false},   {-1, LoopType::Restart, 10.25f, 2.5f, true},
        {-1, LoopType::Yoyo, 11.25f, 7.5f, true},  {-1, LoopType::Yoyo, 10.25f, 2.5f, true},
    };
    for (const Case& c : cases) {
        Reset();
        float x = 0.0f;
        int done = 0;
        Tween t =
            FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++done;
            });
        int frames = static_cast<int>(c.at / 0.25f + 0.5f);
        Steps(frames, 0.25f);
        EXPECT_NEAR(x, c.expected, 1e-3f) << c.loops << " loops, type " << static_cast<int>(c.type);
        EXPECT_EQ(t.isActive(), c.active) << c.loops;
        EXPECT_EQ(done, c.active ? 0 : 1) << c.loops;
    }
}

TEST_F(TweenTest, LeftoverTimeRunsIntoTheNextLoop) {
    float x = 0.0f;
    FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    Step(0.9f);
    Step(0.3f);  // 0.1 s finishes the first pass, 0.2 s goes into the second
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    Step(1000.05f);  // a huge frame over an endless loop neither hangs nor drifts
    EXPECT_NEAR(x, 2.5f, 0.1f);
}

TEST_F(TweenTest, RestartReusesTheStartValuesOfTheFirstStart) {
    float x = 2.0f;
    int done = 0;
    Tween t = FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        ++done;
    });
    Steps(4, 0.25f);
    EXPECT_EQ(x, 10.0f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    x = 50.0f;
    t.Restart();
    EXPECT_EQ(x, 2.0f);  // back at once to the start read the first time
    EXPECT_TRUE(t.isPlaying());
    Step(0.5f);
    EXPECT_NEAR(x, 6.0f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, RestartWaitsOutTheDelayAgainUnlessToldNot) {
    float x = 0.0f;
    Tween t = FloatTo(x, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(1.0f).SetAutoKill(false);
    Step(1.5f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    t.Restart();
    Step(0.5f);
    EXPECT_EQ(x, 0.0f);
    t.Restart(false);
    Step(0.5f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsWhereItStands) {
    float x = 0.0f;
    int done = 0;
    Tween t = FloatTo(x, 10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++done; });
    t.Complete();  // also before it ever started
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.isActive());  // auto-kill took it

    float y = 0.0f;
    Tween u = FloatTo(y, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Step(0.5f);
    u.Kill();
    Step(0.5f);
    EXPECT_NEAR(y, 5.0f, 1e-4f);
    EXPECT_EQ(done, 1);

    float z = 0.0f;
    FloatTo(z, 4.0f, 1.0f).Kill(true);
    EXPECT_EQ(z, 4.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
    float x = 0.0f;
    Tween t = FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.25f);
    t.Pause();
    EXPECT_FALSE(t.isPlaying());
    Step(0.5f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    t.Play();
    Step(0.25f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
}

TEST_F(TweenTest, AKilledHandleIsInert) {
    float x = 0.0f;
    int done = 0;
    Tween t = FloatTo(x, 10.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Step(0.5f);
    t.Kill();
    Step(0.0f);  // swept from the list: the handle now points at nothing
    EXPECT_FALSE(t);
    t.OnComplete([&] { ++done; }).SetLoops(3).SetDelay(1.0f).SetEase(Ease::InBack);
    t.Restart();
    t.Play();
    t.Complete();
    t.Kill(true);
    Step(1.0f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_FALSE(Tween().isActive());  // a handle that never had a tween
}

TEST_F(TweenTest, KillFromInsideItsOwnCallback) {
    float x = 0.0f;
    int calls = 0;
    Tween t;
    t = FloatTo(x, 1.0f, 1.0f).SetLoops(-1).SetAutoKill(false).OnComplete([&] { ++calls; });
    // An endless tween never completes; use a second tween whose completion kills it and itself.
    Tween killer;
    killer = FloatTo(x, 1.0f, 0.5f).OnComplete([&] {
        ++calls;
        killer.Kill();
        t.Kill(true);  // an endless tween cannot complete: it is just killed
    });
    Step(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(killer.isActive());
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    float x = 3.0f;
    FloatTo(x, 150.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    Step(1.0f);
    EXPECT_EQ(x, 153.0f);
}

TEST_F(TweenTest, FloatThroughASetterAndOtherValueTypes) {
    float seen = -1.0f;
    Tween::Float(2.0f, 4.0f, 1.0f, [&](float v) { seen = v; }).SetEase(Ease::Linear);
    int n = 0;
    Tween::To([&] { return n; }, [&](int v) { n = v; }, 10, 1.0f).SetEase(Ease::Linear);
    engine::Vector3 v;
    Tween::To([&] { return v; }, [&](engine::Vector3 w) { v = w; }, engine::Vector3(2, 4, 6), 1.0f)
        .SetEase(Ease::Linear);
    Step(0.26f);
    EXPECT_NEAR(seen, 2.52f, 1e-4f);
    EXPECT_EQ(n, 3);  // rounded to the nearest whole number
    EXPECT_NEAR(v.y, 1.04f, 1e-4f);
}

TEST_F(TweenTest, QuaternionsTakeTheShorterWay) {
    using engine::Quaternion;
    Quaternion q = Quaternion::identity();
    Quaternion end = Quaternion::Euler(0, 270, 0);  // 90 degrees the other way round
    Tween::To([&] { return q; }, [&](Quaternion r) { q = r; }, end, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(q.eulerAngles().y, 315.0f, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::identity()), 45.0f, 0.05f);
}

TEST_F(TweenTest, CurveEaseSpreadsOverTheCurvesLength) {
    float x = 0.0f;
    // A curve over [0, 2] that holds 0 until 1 and then rises linearly to 1.
    engine::AnimationCurve curve(
        {engine::Keyframe(0, 0, 0, 0), engine::Keyframe(1, 0, 0, 1), engine::Keyframe(2, 1, 1, 0)});
    FloatTo(x, 10.0f, 1.0f).SetEase(curve);
    Step(0.5f);
    EXPECT_NEAR(x, 0.0f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
}
