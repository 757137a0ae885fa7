// Shared set-up of the tween tests: a clean engine-wide tween list before and after each test,
// frame stepping with an exact delta, and a tweener over a plain float.
#pragma once

#include <gtest/gtest.h>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() { engine::TweenManager::Instance().Clear(); }
    // One frame at time scale 1.
    static void Step(float dt) { engine::TweenManager::Instance().Update(dt, dt); }
    static void Steps(int frames, float dt) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    static engine::Tween FloatTo(float& value, float end, float duration) {
        return engine::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                                 duration);
    }
};
