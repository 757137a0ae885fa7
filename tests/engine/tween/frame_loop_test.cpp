// Tweens inside the engine's frame loop: they advance in the tween slot on the frame's scaled or
// unscaled time, follow real engine objects and die with them, and an engine reset drops them.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/tween/shortcuts.h"

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Time;
using engine::TweenManager;
using engine::Vector3;

TEST(TweenFrameLoop, TweensRunInTheTweenSlotOnTheFramesTime) {
    engine::testing::Harness harness;
    Ref<GameObject> scaledBox, realBox;
    harness.LoadScene([&] {
        scaledBox = GameObject::Create("Scaled");
        realBox = GameObject::Create("Real");
    });
    engine::DOLocalMoveX(scaledBox->transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    engine::DOLocalMoveX(realBox->transform(), 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    harness.StepWith(0.25);
    EXPECT_NEAR(scaledBox->transform()->localPosition().x, 2.5f, 1e-4f);
    Time::SetTimeScale(0.0f);
    harness.StepWith(0.25);
    EXPECT_NEAR(scaledBox->transform()->localPosition().x, 2.5f, 1e-4f);
    EXPECT_NEAR(realBox->transform()->localPosition().x, 5.0f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST(TweenFrameLoop, ATweenOnADestroyedObjectDiesWithoutTouchingIt) {
    engine::testing::Harness harness;
    Ref<GameObject> box;
    harness.LoadScene([&] { box = GameObject::Create("Box"); });
    int done = 0;
    // Made on the plain transform pointer, the way game code reaches it.
    engine::Tween t = engine::DOScale(box->transform(), 2.0f, 1.0f).OnComplete([&] { ++done; });
    harness.StepWith(0.25);
    engine::Object::Destroy(box);
    harness.StepWith(0.25);  // destroyed at the end of this frame
    harness.StepWith(1.0);
    EXPECT_FALSE(box);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(done, 0);
}

TEST(TweenFrameLoop, AnEngineResetDropsEveryTween) {
    float x = 0.0f;
    engine::Tween t;
    {
        engine::testing::Harness harness;
        t = engine::Tween::Float(0.0f, 1.0f, 10.0f, [&](float v) { x = v; });
        harness.StepWith(0.5);
        EXPECT_GT(x, 0.0f);
    }
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0u);
}
