// Step animations: the manager's groups that start together and hand over when all members have
// ended, the start delay and one-time initialisation of a step, and the delay, rotate and scale
// steps with their loop counts and modes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "game/ui/animation_delay.h"
#include "game/ui/animation_manager.h"
#include "game/ui/animation_rotate.h"
#include "game/ui/animation_scale.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// A step whose initialisation forgets to mark itself done (outside the anonymous namespace so
// that its messages carry its plain name).
class ForgetfulStep : public AnimationComponent {
  public:
    // Counts the frames in which the step's operation ran, to show that a missing initialisation
    // mark does not stop it.
    int events = 0;

  protected:
    // Leaves out the base call that sets didInit, so the step counts as uninitialised again on
    // each following frame.
    void AnimationInit() override {}
    void AnimationEvent() override { ++events; }
};

// A step that keeps the base's per-frame operation.
class PlainStep : public AnimationComponent {};

namespace {

// Tests build an object with its steps in Scene, then move time with At or the harness and look at
// running, didInit and the transform. Steps run either through an AnimationManager or by a direct
// call to AnimationRun.
class StepTest : public ::testing::Test {
  protected:
    // Several tests provoke warnings and errors on purpose, so the echo is silenced. The switch is
    // global to the log, which is why TearDown turns it back on.
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    // Builds one object in a scene, so that the manager sees every step at its creation.
    template <typename Build>
    GameObject* Scene(Build build) {
        GameObject* made = nullptr;
        // Steps are added inside the load, and the tests add the manager last, so the steps are
        // present before the scene runs.
        harness.LoadScene([&] {
            made = GameObject::Create("Animated").get();
            build(made);
        });
        return made;
    }
    // Sets the fields right after creation, before the step can run. The returned pointer does not
    // own the step, so it is good only while its scene object lives.
    static AnimationDelay* Delay(GameObject* go, int sortId, float seconds) {
        Ref<AnimationDelay> d = go->AddComponent<AnimationDelay>();
        d->sortId = sortId;
        d->duraion = seconds;
        return d.get();
    }
    // Takes a point in time, not a length: after At(0.25), At(0.75) steps 0.5 s. Calls in one test
    // must therefore go forward.
    void At(double seconds) { harness.StepSeconds(seconds - engine::Time::time()); }

    engine::testing::Harness harness;
};

TEST_F(StepTest, GroupsStartTogetherAndHandOverWhenAllHaveEnded) {
    AnimationDelay *c = nullptr, *a = nullptr, *b = nullptr;
    Scene([&](GameObject* go) {
        // The step of group 2 is added first, so the test shows that sortId sets the order and not
        // the order of creation.
        c = Delay(go, 2, 0.3f);
        a = Delay(go, 1, 0.5f);
        b = Delay(go, 1, 1.0f);
        go->AddComponent<AnimationManager>();
    });
    struct Moment {
        double at;
        bool a, b, c;
    };
    // Group 1 lasts as long as its longest member, 1.0 s, and then c runs to about 1.3. The cycle
    // starts over: a ends near 1.8, b near 2.3, and c runs again. The moments keep clear of these
    // edges, because a handover may take a frame.
    const Moment moments[] = {
        {0.25, true, true, false}, {0.75, false, true, false}, {1.15, false, false, true},
        {1.45, true, true, false}, {1.95, false, true, false}, {2.45, false, false, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        At(m.at);
        EXPECT_EQ(a->running, m.a);
        EXPECT_EQ(b->running, m.b);
        EXPECT_EQ(c->running, m.c);
    }
}

TEST_F(StepTest, ASingleGroupRestartsAndInitialisesAgain) {
    GameObject* go = Scene([&](GameObject* o) {
        AnimationDelay* d = Delay(o, 0, 0.5f);
        d->originPosition = Vector3(5, 0, 0);
        o->AddComponent<AnimationManager>();
    });
    harness.Step();
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3(5, 0, 0));
    // The move to 9 from outside tells the two cases apart. It survives at 0.4 because
    // initialisation happens once per run, and is overwritten at 0.6 because the run that ended at
    // 0.5 was followed by a new one.
    go->transform()->SetLocalPosition(Vector3(9, 0, 0));
    At(0.4);
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3(9, 0, 0));
    At(0.6);
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3(5, 0, 0));
}

TEST_F(StepTest, TheStartDelayComesBeforeTheInitialisation) {
    GameObject* go = Scene([&](GameObject* o) {
        // A length of 5 s keeps the step from ending and restarting within the test, so didInit
        // reflects the start delay alone.
        AnimationDelay* d = Delay(o, 0, 5.0f);
        d->startTime = 0.5f;
        d->originPosition = Vector3(0, 3, 0);
        o->AddComponent<AnimationManager>();
    });
    At(0.45);
    EXPECT_FALSE(go->GetComponent<AnimationDelay>()->didInit);
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3::zero());
    At(0.55);
    EXPECT_TRUE(go->GetComponent<AnimationDelay>()->didInit);
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3(0, 3, 0));
}

TEST_F(StepTest, AStepWithoutAManagerStaysIdle) {
    AnimationDelay* d = nullptr;
    GameObject* go = Scene([&](GameObject* o) {
        d = Delay(o, 0, 0.1f);
        d->originPosition = Vector3(1, 1, 1);
    });
    // Ten times the step's length passes, yet it neither runs nor moves the object, since nobody
    // has called AnimationRun.
    At(1.0);
    EXPECT_FALSE(d->running);
    EXPECT_FALSE(d->didInit);
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3::zero());
    // The call only starts the step; the move to originPosition comes with the next frame.
    d->AnimationRun();
    harness.Step();
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3(1, 1, 1));
}

TEST_F(StepTest, DelayEdgeCases) {
    engine::LogCapture log;
    AnimationDelay *zero = nullptr, *still = nullptr;
    int ends = 0;
    GameObject* go = Scene([&](GameObject* o) {
        // An originPosition of zero means "leave the object where it is", so (7, 7, 7) must
        // survive the initialisation.
        still = Delay(o, 0, 0.2f);  // originPosition (0, 0, 0): no move
        zero = Delay(o, 1, 0.0f);
        o->AddComponent<AnimationManager>();
    });
    go->transform()->SetLocalPosition(Vector3(7, 7, 7));
    still->FinishedHandle.Subscribe([&] { ++ends; });
    At(3.0);
    engine::uitest::ExpectVec(go->transform()->localPosition(), Vector3(7, 7, 7));
    // In 3 s a cycling manager would have ended this 0.2 s step several times. One end shows that
    // the second group was reached and not left.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(zero->running) << "a delay of 0 never ends and holds its group";
    EXPECT_TRUE(log.Contains("delay time = 0", engine::LogType::Warning));
}

TEST_F(StepTest, ARotationWithoutDurationSpinsForEverAndHoldsItsGroup) {
    AnimationRotate* spin = nullptr;
    AnimationDelay* next = nullptr;
    GameObject* go = Scene([&](GameObject* o) {
        o->transform()->SetLocalEulerAngles(Vector3(0, 10, 0));
        spin = o->AddComponent<AnimationRotate>().get();
        spin->sortId = 1;
        spin->originAddRotation = Vector3(0, 20, 0);
        spin->rotateSpeed = Vector3(0, 90, 0);
        next = Delay(o, 2, 0.1f);
        o->AddComponent<AnimationManager>();
    });
    harness.Step();
    // The start is 10 + 20 = 30 degrees, because originAddRotation is added to the present
    // rotation. One frame at 90 degrees per second adds 90 / 60 = 1.5.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 30.0f + 1.5f, 0.01f);
    At(1.0);
    // After one second the turn is 90 degrees, and the tolerance stays well below the 1.5 of a
    // single frame.
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 30.0f + 90.0f, 0.2f);
    At(10.0);
    EXPECT_TRUE(spin->running);
    EXPECT_FALSE(next->didInit) << "the next group never starts";
}

TEST_F(StepTest, ATimedRotationEndsAndMayPutTheRotationBack) {
    for (bool revert : {false, true}) {
        SCOPED_TRACE(revert);
        AnimationRotate* spin = nullptr;
        GameObject* go = Scene([&](GameObject* o) {
            o->transform()->SetLocalEulerAngles(Vector3(0, 0, 45));
            spin = o->AddComponent<AnimationRotate>().get();
            spin->rotateSpeed = Vector3(0, 0, 30);
            spin->m_duration = 1.0f;
            spin->revertOnComplete = revert;
        });
        int ends = 0;
        spin->FinishedHandle.Subscribe([&] { ++ends; });
        spin->AnimationRun();
        harness.StepSeconds(1.5);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(spin->running);
        // 30 degrees per second for 1 s turn 45 into 75, or back to 45 with revertOnComplete. The
        // tolerance of 0.6 allows one frame more or less, which is 0.5 degrees.
        EXPECT_NEAR(go->transform()->localEulerAngles().z, revert ? 45.0f : 75.0f, 0.6f);
    }
}

TEST_F(StepTest, ScaleLoopsByCountAndMode) {
    struct Case {
        // A restart loop is one pass of 0.5 s, so endless looping peaks 3 / 0.5 = 6 times. A yoyo
        // loop goes out and back in 1 s and peaks once, hence 3. A count of 0 ends without a visit
        // to toScale.
        PathLoopMode mode;
        int loops;
        int peaks;   // frames at which the scale stood at toScale, counted once per visit
        bool ended;  // within 3 s of passes of 0.5 s
    };
    const Case cases[] = {
        {PathLoopMode::restart, 2, 2, true}, {PathLoopMode::restart, -1, 6, false},
        {PathLoopMode::restart, 0, 0, true}, {PathLoopMode::yoyo, 1, 1, true},
        {PathLoopMode::yoyo, 2, 2, true},    {PathLoopMode::yoyo, -1, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        AnimationScale* scale = nullptr;
        GameObject* go = Scene([&](GameObject* o) {
            scale = o->AddComponent<AnimationScale>().get();
            scale->originScale = Vector3(1, 1, 1);
            scale->toScale = Vector3(2, 2, 2);
            scale->m_duration = 0.5f;
            scale->m_loopCount = c.loops;
            scale->loopMode = c.mode;
            scale->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        });
        int ends = 0;
        scale->FinishedHandle.Subscribe([&] { ++ends; });
        scale->AnimationRun();
        int peaks = 0;
        bool atTop = false;
        float lowest = 2.0f;
        // 180 frames of 1/60 s make the 3 s that the table assumes.
        for (int frame = 0; frame < 180; ++frame) {
            harness.Step();
            const float s = go->transform()->localScale().x;
            lowest = std::min(lowest, s);
            // Only the arrival at the top counts. A restart that has finished stays at 2, and
            // without atTop each remaining frame would add a peak.
            if (s == 2.0f && !atTop) ++peaks;
            atTop = s == 2.0f;
        }
        EXPECT_EQ(peaks, c.peaks);
        EXPECT_EQ(ends, c.ended ? 1 : 0);
        EXPECT_EQ(scale->running, !c.ended);
        // A pass takes 30 frames, so the first one leaves the scale near 1 + 1/30 = 1.033. The
        // limit of 1.05 checks that the motion begins at originScale.
        EXPECT_LT(lowest, 1.05f);
        // Endless loops are left out of the final checks, as their scale at the last frame depends
        // on where in a pass they are.
        if (c.mode == PathLoopMode::yoyo && c.ended) {
            EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1)) << "back at originScale";
        }
        if (c.mode == PathLoopMode::restart && c.loops > 0) {
            EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2)) << "ends at toScale";
        }
    }
}

TEST_F(StepTest, AScaleWithoutDurationJumpsToItsEnd) {
    AnimationScale* scale = nullptr;
    GameObject* go = Scene([&](GameObject* o) {
        scale = o->AddComponent<AnimationScale>().get();
        // m_duration is left unset. Unlike a rotation, which then spins on, a scale goes straight
        // to toScale and ends.
        scale->toScale = Vector3(3, 3, 3);
        scale->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    });
    scale->AnimationRun();
    harness.Step(3);
    EXPECT_EQ(go->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_FALSE(scale->running);
}

TEST_F(StepTest, StepsThatForgetTheBaseLogEveryFrameAndStillRun) {
    engine::LogCapture log;
    ForgetfulStep* forgetful = nullptr;
    PlainStep* plain = nullptr;
    Scene([&](GameObject* o) {
        forgetful = o->AddComponent<ForgetfulStep>().get();
        plain = o->AddComponent<PlainStep>().get();
    });
    forgetful->AnimationRun();
    plain->AnimationRun();
    // Three frames give three events, three errors from the one step and three warnings from the
    // other. The exact counts also show that neither step adds messages of the other's kind.
    harness.Step(3);
    EXPECT_EQ(forgetful->events, 3);
    EXPECT_EQ(log.Count(engine::LogType::Error), 3u);
    // The message puts the type's name directly before the text with no space, so the expected
    // string does too.
    EXPECT_TRUE(log.Contains("ForgetfulStepdid not base init", engine::LogType::Error));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
    EXPECT_TRUE(log.Contains("这个方法需要重写", engine::LogType::Warning));
    // The base initialisation sets the mark itself, so a step that overrides nothing raises only
    // the warning about its operation.
    EXPECT_TRUE(plain->didInit);
}

TEST_F(StepTest, AManagerWithoutStepsDoesNothing) {
    Ref<AnimationManager> manager;
    Scene([&](GameObject* o) { manager = o->AddComponent<AnimationManager>(); });
    harness.Step(2);
    // Starting by hand with no steps must be harmless as well, and leaves no group collected.
    manager->StartAnimation();
    EXPECT_TRUE(manager->tempComponents.empty());
}

}  // namespace
