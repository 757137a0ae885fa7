// The engine-wide tween list: scaled and unscaled time, targets that go away, and tweens created
// or killed by callbacks while the list is being walked.
#include <gtest/gtest.h>

#include <memory>

#include "tween_fixture.h"

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::TweenManager;

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0, unscaled = 0, seqValue = 0;
    FloatTo(scaled, 1, 1.0f).SetEase(Ease::Linear);
    FloatTo(unscaled, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Sequence s = Sequence::Create();
    s.Append(FloatTo(seqValue, 1, 1.0f).SetEase(Ease::Linear)).SetUpdate(true);
    TweenManager::Instance().Update(0.0f, 0.5f);  // paused game: scaled delta 0
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    EXPECT_NEAR(seqValue, 0.5f, 1e-5f);  // nested tweens follow their sequence's clock
    TweenManager::Instance().Update(0.25f, 0.5f);
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneDiesQuietly) {
    auto alive = std::make_shared<bool>(true);
    auto isAlive = [alive] { return *alive; };
    float x = 0, a = 0, b = 0;
    int callbacks = 0;
    Tween t = FloatTo(x, 1, 1.0f).SetTarget(alive.get(), isAlive).OnComplete([&] { ++callbacks; });
    // A sequence dies with any of its tweens' targets, so its callbacks never reach a dead object.
    Sequence s = Sequence::Create();
    s.Append(FloatTo(a, 1, 0.5f))
        .Append(FloatTo(b, 1, 0.5f).SetTarget(alive.get(), isAlive))
        .AppendCallback([&] { ++callbacks; });
    Step(0.25f);
    float x0 = x, a0 = a;
    *alive = false;
    Step(0.5f);
    EXPECT_EQ(x, x0);
    EXPECT_EQ(a, a0);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(s.isActive());
    Step(1.0f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksCreateAndKillTweensSafely) {
    float a = 0, b = 0, c = 0;
    Tween late;
    Tween victim;
    // The first tween's completion kills one that stands later in the list and starts another.
    FloatTo(a, 1, 0.5f).OnComplete([&] {
        victim.Kill();
        late = FloatTo(c, 1, 1.0f).SetEase(Ease::Linear);
    });
    victim = FloatTo(b, 1, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);  // killed before its turn in the same walk
    EXPECT_EQ(c, 0.0f);  // created during the walk: starts with the next frame
    EXPECT_TRUE(late.isActive());
    Step(0.5f);
    EXPECT_NEAR(c, 0.5f, 1e-5f);
    // Many tweens made and dropped by callbacks never disturb the walk.
    int made = 0;
    for (int i = 0; i < 50; ++i) {
        FloatTo(a, 2, 0.1f).OnComplete([&] {
            ++made;
            TweenManager::Instance().KillAll();
            FloatTo(b, 2, 0.1f);
        });
    }
    Step(0.1f);
    EXPECT_EQ(made, 1);  // the first completion killed the other 49 before their turn
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1u);
}

TEST_F(TweenTest, KillByTargetStopsEveryTweenOfThatTarget) {
    int text = 0, other = 0;
    float alpha = 1, x = 0, y = 0;
    FloatTo(alpha, 0.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(&text, nullptr);
    FloatTo(x, 1, 1.0f).SetTarget(&text, nullptr);
    FloatTo(y, 1, 1.0f).SetEase(Ease::Linear).SetTarget(&other, nullptr);
    Step(0.25f);
    float held = alpha;
    EXPECT_EQ(TweenManager::Instance().Kill(&text), 2);
    Step(0.25f);
    EXPECT_EQ(alpha, held);  // stopped where it stood
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    EXPECT_EQ(TweenManager::Instance().Kill(&text, true), 0);
}
