// Animator: triggers fire one transition and are used up, int and float conditions and exit
// times pick the next state, clip events call methods of the object's components by name at the
// right time (scaled by a speed parameter), and the machine stands still when time does.
#include "engine/scene3d/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/scene3d/animation_clip.h"
#include "engine/scene3d/animator_controller.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Records the animation events it receives, with the time they came at.
class EventLog : public Component {
  public:
    EventLog() {
        RegisterInvokable("PlayShellCaseAni", [this] { Add("shell"); });
        RegisterInvokable("EndShootAni", [this] { Add("end"); });
        RegisterMessage("ResetAniTrigger", [this](const std::string& t) { Add("reset " + t); });
    }
    void Add(std::string what) {
        calls.push_back(std::move(what));
        times.push_back(Time::time());
    }
    std::vector<std::string> calls;
    std::vector<float> times;
};

// A gun's machine: "states" 0 ready, 1 shooting, 2 chambering; the shot and the chambering run
// at the speeds "shootSpeed" and "fillSpeed"; a trigger "fill" nothing uses.
std::shared_ptr<AnimatorController> GunController() {
    auto c = AnimatorController::Create();
    c->AddParameter("states", Type::Int);
    c->AddParameter("shootSpeed", Type::Float).defaultFloat = 1.0f;
    c->AddParameter("fillSpeed", Type::Float).defaultFloat = 1.0f;
    c->AddParameter("fill", Type::Trigger);
    auto idle = AnimationClip::Create("idle", 1.0f, true);
    auto shoot = AnimationClip::Create("shoot", 0.36666667f);
    shoot->AddEvent(0.36666667f, "EndShootAni");
    shoot->AddEvent(0.1f, "PlayShellCaseAni");
    shoot->AddEvent(0.2f, "ResetAniTrigger", "fill");
    auto chamber = AnimationClip::Create("chamber", 0.36666667f);
    c->AddState("Idle", idle);
    c->AddState("Shoot", shoot).speedParameter = "shootSpeed";
    c->AddState("Chamber", chamber).speedParameter = "fillSpeed";
    c->AddTransition("Idle", "Shoot").conditions.push_back({Mode::Equals, "states", 1});
    auto& back = c->AddTransition("Shoot", "Idle");
    back.hasExitTime = true;
    back.conditions.push_back({Mode::NotEqual, "states", 1});
    auto& chamberIn = c->AddAnyStateTransition("Chamber");
    chamberIn.conditions.push_back({Mode::Equals, "states", 2});
    auto& chamberOut = c->AddTransition("Chamber", "Idle");
    chamberOut.hasExitTime = true;
    chamberOut.conditions.push_back({Mode::Less, "fillSpeed", 100.0f});
    return c;
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.LoadScene([this] {
            auto go = GameObject::Create("Gun");
            animator = go->AddComponent<Animator>();
            log = go->AddComponent<EventLog>();
        });
        animator->SetController(GunController());
    }
    // Frames of 10 ms.
    void Run(float seconds) { harness.StepWith(0.01, static_cast<int>(seconds * 100.0f + 0.5f)); }

    testing::Harness harness;
    Ref<Animator> animator;
    Ref<EventLog> log;
};

TEST_F(AnimatorTest, IntegerConditionsAndExitTimeDriveTheShot) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Run(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetInteger("states", 1);
    Run(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    // While "states" stays 1 the shot holds at its end; back to ready returns to Idle.
    Run(1.0f);
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    animator->SetInteger("states", 0);
    Run(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Chambering is reached from any state, and does not restart itself while "states" is 2.
    animator->SetInteger("states", 2);
    Run(0.2f);
    EXPECT_EQ(animator->currentStateName(), "Chamber");
    EXPECT_NEAR(animator->normalizedTime(), 0.2f / 0.36666667f, 0.03f);
}

TEST_F(AnimatorTest, ClipEventsCallMethodsByNameInTimeOrder) {
    animator->SetInteger("states", 1);
    float start = Time::time();
    Run(0.6f);
    ASSERT_EQ(log->calls, (std::vector<std::string>{"shell", "reset fill", "end"}));
    EXPECT_NEAR(log->times[0] - start, 0.1f, 0.02f);
    EXPECT_NEAR(log->times[2] - start, 0.36666667f, 0.02f);
    // A finished clip fires nothing more.
    Run(1.0f);
    EXPECT_EQ(log->calls.size(), 3u);
}

TEST_F(AnimatorTest, SpeedParameterStretchesTheClipToTheRecoveryTime) {
    // 0.36666667 / recovery time: the shot then lasts exactly the recovery time.
    animator->SetFloat("shootSpeed", 0.36666667f / 0.8f);
    animator->SetInteger("states", 1);
    float start = Time::time();
    Run(1.0f);
    ASSERT_EQ(log->calls.size(), 3u);
    EXPECT_NEAR(log->times[0] - start, 0.1f * 0.8f / 0.36666667f, 0.02f);
    EXPECT_NEAR(log->times[2] - start, 0.8f, 0.02f);
}

TEST_F(AnimatorTest, TriggersFireOnceAndWaitUntilUsed) {
    auto c = AnimatorController::Create();
    c->AddParameter("CameraShakeTrigger", Type::Trigger);
    c->AddState("Still", AnimationClip::Create("still", 1.0f, true));
    auto shake = AnimationClip::Create("shake", 0.2f);
    shake->AddEvent(0.0f, "PlayShellCaseAni");  // marks each start of the shake
    c->AddState("Shake", shake);
    c->AddTransition("Still", "Shake").conditions.push_back({Mode::If, "CameraShakeTrigger"});
    c->AddTransition("Shake", "Still").hasExitTime = true;
    animator->SetController(c);

    animator->SetTrigger("CameraShakeTrigger");
    Run(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Shake");
    // Used up: after the shake the machine stays still.
    Run(0.5f);
    EXPECT_EQ(animator->currentStateName(), "Still");
    EXPECT_EQ(log->calls.size(), 1u);
    // A trigger set where no transition takes it waits for one that does.
    animator->SetTrigger("CameraShakeTrigger");
    Run(0.05f);
    animator->SetTrigger("CameraShakeTrigger");
    Run(0.5f);
    EXPECT_EQ(log->calls.size(), 3u);
    // A reset trigger fires nothing.
    animator->SetTrigger("CameraShakeTrigger");
    animator->ResetTrigger("CameraShakeTrigger");
    Run(0.5f);
    EXPECT_EQ(log->calls.size(), 3u);
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryRun) {
    auto c = AnimatorController::Create();
    auto spin = AnimationClip::Create("spin", 0.25f, true);
    spin->AddEvent(0.1f, "PlayShellCaseAni");
    c->AddState("Spin", spin);
    animator->SetController(c);
    Run(1.0f);
    EXPECT_EQ(log->calls.size(), 4u);
    // Long frames still fire every run they pass.
    harness.StepWith(0.3, 1);  // 1.0 s .. 1.3 s of the clip: runs at 1.1
    harness.StepWith(0.3, 3);  // .. 2.2 s: runs at 1.35, 1.6, 1.85, 2.1
    EXPECT_EQ(log->calls.size(), 9u);
}

TEST_F(AnimatorTest, StandsStillWithTimeOrWhileInactive) {
    animator->SetInteger("states", 1);
    Time::SetTimeScale(0.0f);
    Run(1.0f);
    // The transition may be taken, but no time passes in the shot.
    EXPECT_TRUE(log->calls.empty());
    EXPECT_EQ(animator->normalizedTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Run(0.05f);
    animator->gameObject()->SetActive(false);
    Run(1.0f);
    EXPECT_TRUE(log->calls.empty());
    // Activation starts the default state again; the parameters kept their values.
    animator->gameObject()->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("states"), 1);
    Run(0.6f);
    EXPECT_EQ(log->calls.size(), 3u);
}

TEST_F(AnimatorTest, WrongNamesAreReportedNotFatal) {
    LogCapture capture;
    Debug::SetEchoToStderr(false);
    animator->SetFloat("noSuchSpeed", 2.0f);
    EXPECT_TRUE(capture.Contains("noSuchSpeed", LogType::Warning));
    animator->SetTrigger("states");  // an int, not a trigger
    EXPECT_EQ(capture.Count(LogType::Warning), 2u);
    EXPECT_EQ(animator->GetInteger("states"), 0);

    // An event nobody receives is an error; the machine runs on.
    auto c = AnimatorController::Create();
    auto clip = AnimationClip::Create("c", 0.1f);
    clip->AddEvent(0.05f, "NobodyHasThis");
    c->AddState("A", clip);
    animator->SetController(c);
    Run(0.2f);
    Debug::SetEchoToStderr(true);
    EXPECT_TRUE(capture.Contains("NobodyHasThis", LogType::Error));
    EXPECT_NEAR(animator->normalizedTime(), 2.0f, 0.15f);
}

}  // namespace
}  // namespace engine
