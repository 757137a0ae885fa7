// The frame: Time readings (cap, scale, unscaled), fixed steps following scaled time, and the
// fixed order of one frame's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/time/engine.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using engine::testing::Harness;

namespace {
using Journal = std::vector<std::string>;

// Drives a real frame loop through a harness and compares what the component and the Time readings
// report with figures worked out by hand. The component counts fixed steps and writes each
// callback into a journal owned by the test, which the hooks and coroutines of the order test
// write to as well. A null journal leaves just the counting, but the "Ping" invokable needs a real
// one. The journal must outlive the component, because OnDestroy still writes to it.
class Stepper : public engine::Component {
  public:
    explicit Stepper(Journal* journal) : journal_(journal) {
        RegisterInvokable("Ping", [this] { journal_->push_back("invoke"); });
    }
    int fixedSteps = 0;
    float fixedDelta = 0.0f;

  protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // Read inside the callback, because after the frame deltaTime gives the frame's scaled
        // delta instead of the fixed step.
        fixedDelta = Time::deltaTime();
        if (journal_) journal_->push_back("FixedUpdate");
    }
    void Update() override {
        if (journal_) journal_->push_back("Update");
    }
    void LateUpdate() override {
        if (journal_) journal_->push_back("LateUpdate");
    }
    void OnDestroy() override {
        if (journal_) journal_->push_back("OnDestroy");
    }

  private:
    Journal* journal_;
};
}  // namespace

TEST(Frame, DeltaTimeIsCappedAndScaled) {
    struct Case {
        double real;
        float scale;
        float delta;
    };
    // The cap comes before the scale: 1.0 s at scale 2 is cut to 1/3 and then doubled to 2/3. The
    // unscaled readings keep the full 1.0 s.
    const Case cases[] = {
        {0.02, 1.0f, 0.02f},      {0.02, 0.5f, 0.01f}, {0.02, 0.0f, 0.0f},
        {1.0, 1.0f, 1.0f / 3.0f},  // a long stall counts as a third of a second
        {1.0, 2.0f, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        // A fresh harness restarts the clocks, so the totals after one frame equal that frame's
        // deltas.
        Harness h;
        Time::SetTimeScale(c.scale);
        h.StepWith(c.real, 1);
        EXPECT_NEAR(Time::deltaTime(), c.delta, 1e-6f) << c.real << " x" << c.scale;
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.real, 1e-6);
        EXPECT_NEAR(Time::time(), c.delta, 1e-6f);
        EXPECT_NEAR(Time::unscaledTime(), c.real, 1e-6);
        EXPECT_NEAR(Time::realtimeSinceStartup(), c.real, 1e-6);
        EXPECT_EQ(Time::frameCount(), 1);
    }
}

TEST(Frame, FixedStepsFollowScaledTime) {
    struct Case {
        float scale;
        int frames;
        double frameSeconds;
        int steps;
    };
    // Steps are scaled seconds divided by 0.02: 60 frames of 1/60 s at half speed make 0.5 s, so
    // 25 steps. Three frames of 0.1 s make 0.3 s, so 15 steps, and each frame stays below the cap.
    const Case cases[] = {
        {1.0f, 50, 0.02, 50},      // one step a frame
        {1.0f, 60, 1.0 / 60, 50},  // one second of 60 frames: 50 steps
        {0.5f, 60, 1.0 / 60, 25},  // half speed
        {0.0f, 60, 1.0 / 60, 0},   // paused: none at all
        {1.0f, 3, 0.1, 15},        // slow frames catch up with several steps
    };
    for (const Case& c : cases) {
        Harness h;
        Ref<Stepper> s;
        h.LoadScene([&] { s = GameObject::Create("s")->AddComponent<Stepper>(nullptr); });
        Time::SetTimeScale(c.scale);
        h.StepWith(c.frameSeconds, c.frames);
        EXPECT_EQ(s->fixedSteps, c.steps) << "scale " << c.scale << " frames " << c.frames;
        if (c.steps > 0) {
            EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f) << "deltaTime is the fixed step";
        }
    }
}

TEST(Frame, StepsRunInTheFixedOrder) {
    // Declared before the harness so that it is destroyed after it, while the component and hooks
    // hold its address.
    Journal j;
    Harness h;
    Ref<Stepper> s;
    h.LoadScene([&] { s = GameObject::Create("s")->AddComponent<Stepper>(&j); });
    using engine::Engine;
    using engine::FramePhase;
    std::vector<engine::Event<>::Connection> hooks;
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "input"},     {FramePhase::NativeMessages, "native"},
        {FramePhase::Physics, "physics"}, {FramePhase::Tweens, "tweens"},
        {FramePhase::Render, "render"},   {FramePhase::Audio, "audio"},
    };
    for (const auto& [phase, label] : phases) {
        std::string name = label;
        hooks.push_back(Engine::Hook(phase).Subscribe([&j, name] { j.push_back(name); }));
    }
    h.Step();  // Start
    s->Invoke("Ping", 0.0f);
    // The coroutines take the journal as a parameter, which is copied into the coroutine frame; a
    // lambda's captures would stay in the closure object instead.
    struct Helper {
        static engine::Routine Frames(Journal* journal) {
            co_await nullptr;
            journal->push_back("routine");
        }
        static engine::Routine End(Journal* journal) {
            co_await engine::WaitForEndOfFrame();
            journal->push_back("end of frame");
        }
    };
    s->StartCoroutine(Helper::Frames(&j));
    s->StartCoroutine(Helper::End(&j));
    // Destruction is deferred: the object still goes through the whole next frame, and OnDestroy
    // comes last.
    engine::Object::Destroy(s->gameObject());
    // Drops what the setup and the first frame wrote, leaving just the measured frame.
    j.clear();
    h.StepWith(0.02, 1);
    EXPECT_EQ(j,
              (Journal{"input", "native", "FixedUpdate", "physics", "Update", "routine", "invoke",
                       "tweens", "LateUpdate", "render", "audio", "end of frame", "OnDestroy"}));
    // The hooks refer to the local journal, so they must go before it does. Both lists share one
    // order, so index i pairs a phase with its connection.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        Engine::Hook(phases[i].first).Unsubscribe(hooks[i]);
    }
}
