// The frame: Time readings (cap, scale, unscaled), fixed steps following scaled time, and the
// fixed order of one frame's steps, whoever subscribes to them first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using engine::testing::Harness;

namespace {
using Journal = std::vector<std::string>;

// Drives frames of chosen length through the harness and checks the clocks, the number of fixed
// steps and the order of work inside one frame. Stepper counts its fixed steps and writes its
// callbacks to a journal that the order tests share with handlers hooked into the engine's phases
// and steps, so one list shows the whole frame. Those tests step once to get Start out of the way
// and clear the journal before the frame they compare. The last test uses real interface
// components instead, with hooks that play the window's part.
class Stepper : public engine::Component {
  public:
    explicit Stepper(Journal* journal) : journal_(journal) {
        // Ping writes without testing journal_, so it is meant for a Stepper that was given a
        // journal; the test that passes null does not invoke it.
        RegisterInvokable("Ping", [this] { journal_->push_back("invoke"); });
    }
    int fixedSteps = 0;
    float fixedDelta = 0.0f;

  protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // Inside FixedUpdate deltaTime reads as the fixed step, not the frame's length, and this
        // keeps the value for the test to check.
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
    // Not owned, and may be null when a test just counts steps. Otherwise the journal must outlive
    // the component, which can write to it as late as OnDestroy.
    Journal* journal_;
};
}  // namespace

TEST(Frame, DeltaTimeIsCappedAndScaled) {
    struct Case {
        double real;
        float scale;
        float delta;
    };
    const Case cases[] = {
        {0.02, 1.0f, 0.02f},      {0.02, 0.5f, 0.01f}, {0.02, 0.0f, 0.0f},
        {1.0, 1.0f, 1.0f / 3.0f},  // a long stall counts as a third of a second
        {1.0, 2.0f, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        // A new harness per case starts the clocks again; without it time() would add up over the
        // cases and frameCount() would pass 1.
        Harness h;
        Time::SetTimeScale(c.scale);
        h.StepWith(c.real, 1);
        // The cap comes before the scale: a 1 s frame at scale 2 gives 1/3 * 2 = 2/3, not a value
        // cut back to 1/3. The unscaled readings below keep the full second.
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
        // Steps come from total scaled time over 0.02 s: three frames of 0.1 s make 0.3 s and so
        // 15 steps, and 60 frames at half speed make 0.5 s and so 25.
        h.StepWith(c.frameSeconds, c.frames);
        EXPECT_EQ(s->fixedSteps, c.steps) << "scale " << c.scale << " frames " << c.frames;
        if (c.steps > 0) {
            // Holds at half speed as well: the scale changes how often fixed steps run, not their
            // length. At scale 0 no step runs and there is nothing to compare.
            EXPECT_FLOAT_EQ(s->fixedDelta, 0.02f) << "deltaTime is the fixed step";
        }
    }
}

TEST(Frame, StepsRunInTheFixedOrder) {
    // Declared before the harness, so it is destroyed after it and outlives the components that
    // write to it.
    Journal j;
    Harness h;
    Ref<Stepper> s;
    h.LoadScene([&] { s = GameObject::Create("s")->AddComponent<Stepper>(&j); });
    using engine::Engine;
    using engine::FramePhase;
    // Kept in the order of phases, so that the loop at the end can pair each connection with its
    // phase again by index.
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
    // A delay of zero does not call Ping at once: it waits for its place in the next frame, after
    // the routines and before the tweens.
    s->Invoke("Ping", 0.0f);
    struct Helper {
        // The journal is passed as a parameter because a coroutine keeps its own copy of its
        // parameters, whereas a lambda's captures last no longer than the lambda itself.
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
    // Destruction waits for the end of the frame, so the object still gets every callback of the
    // coming frame, and OnDestroy comes last, even after the end-of-frame routine.
    engine::Object::Destroy(s->gameObject());
    j.clear();
    // 0.02 s is one fixed step's worth of time, so FixedUpdate and physics are expected once each.
    h.StepWith(0.02, 1);
    EXPECT_EQ(j,
              (Journal{"input", "native", "FixedUpdate", "physics", "Update", "routine", "invoke",
                       "tweens", "LateUpdate", "render", "audio", "end of frame", "OnDestroy"}));
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        // The handlers hold a reference to the local journal, so they have to be gone before it
        // is.
        Engine::Hook(phases[i].first).Unsubscribe(hooks[i]);
    }
}

TEST(Frame, EveryStepRunsAtItsPlaceWhateverTheOrderOfSubscription) {
    Journal j;
    Harness h;
    Ref<Stepper> s;
    h.LoadScene([&] { s = GameObject::Create("s")->AddComponent<Stepper>(&j); });
    h.Step();  // Start
    using engine::Engine;
    using engine::FramePhase;
    using engine::FrameStep;
    // Every step in the order of the header; a phase's last step is the phase's own hook.
    const std::pair<engine::Event<>*, const char*> steps[] = {
        {&Engine::Hook(FrameStep::WindowEvents), "window events"},
        {&Engine::Hook(FrameStep::QueuedInput), "queued input"},
        {&Engine::Hook(FrameStep::PointerEvents), "pointer events"},
        {&Engine::Hook(FramePhase::Input), "input"},
        {&Engine::Hook(FrameStep::BridgeMessages), "bridge messages"},
        {&Engine::Hook(FramePhase::NativeMessages), "native"},
        {&Engine::Hook(FrameStep::Rigidbodies), "rigidbodies"},
        {&Engine::Hook(FramePhase::Physics), "physics"},
        {&Engine::Hook(FrameStep::RunningTweens), "running tweens"},
        {&Engine::Hook(FrameStep::Animation), "animation"},
        {&Engine::Hook(FramePhase::Tweens), "tweens"},
        {&Engine::Hook(FrameStep::CanvasLayout), "canvas layout"},
        {&Engine::Hook(FrameStep::WindowDraw), "window draw"},
        {&Engine::Hook(FramePhase::Render), "render"},
        {&Engine::Hook(FrameStep::SoundVoices), "sound voices"},
        {&Engine::Hook(FramePhase::Audio), "audio"},
    };
    // Scoped connections unsubscribe when the vector is destroyed, which happens before the
    // journal they write to goes away.
    std::vector<engine::ScopedConnection> hooks;
    // Subscribing from last to first means that a frame run in order of subscription would come
    // out reversed, with "input" ahead of "pointer events".
    for (auto it = std::rbegin(steps); it != std::rend(steps); ++it) {
        std::string name = it->second;
        hooks.push_back(it->first->Connect([&j, name] { j.push_back(name); }));
    }
    j.clear();
    h.StepWith(0.02, 1);
    EXPECT_EQ(j, (Journal{"window events", "queued input", "pointer events", "input",
                          "bridge messages", "native", "FixedUpdate", "rigidbodies", "physics",
                          "Update", "running tweens", "animation", "tweens", "LateUpdate",
                          "canvas layout", "window draw", "render", "sound voices", "audio"}));
}

// The window's hooks stand in for a desktop shell made before the interface is first used and
// for an input source added after the event system is up: neither order changes the frame.
TEST(Frame, TheInterfaceStepsKeepTheirPlaceWhicheverPartComesFirst) {
    using engine::Engine;
    using engine::FrameStep;
    Harness h;
    // Stays -1 until the draw hook has run, so the 0 expected at the end also proves that it did.
    int leftToLayOut = -1;
    // Connected before the scene creates any interface object. By the time it runs, the frame's
    // own layout should have left UpdateCanvases nothing to do.
    engine::ScopedConnection draw = Engine::Hook(FrameStep::WindowDraw).Connect([&] {
        leftToLayOut = engine::Canvas::UpdateCanvases();
    });
    int clicks = 0;
    engine::RectTransform* button = nullptr;
    h.LoadScene([&] {
        Ref<GameObject> canvas = GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Ref<GameObject> go =
            GameObject::Create<engine::RectTransform>("Button", canvas->transform());
        button = engine::RectTransform::From(go->transform());
        button->SetSizeDelta({200, 200});
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>()->onClick.Subscribe([&clicks] { ++clicks; });
        // A layout of its own, so that resizing the button is laid out.
        go->AddComponent<engine::HorizontalLayoutGroup>();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    });
    h.Step();
    // The button gets a size but no position, so the tap relies on its default place being the
    // middle of the screen.
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2.0f,
                                 static_cast<float>(engine::Screen::height()) / 2.0f);
    bool tap = false;
    // Connected after the event system exists, yet it has to run before the pointer events are
    // read. It does nothing until tap is set.
    engine::ScopedConnection pump = Engine::Hook(FrameStep::WindowEvents).Connect([&] {
        if (!tap) return;
        engine::Input::InjectPress(centre);
        engine::Input::InjectRelease(centre);
    });

    button->SetSizeDelta({300, 300});
    tap = true;
    // Read after the resize and before the step, so a higher count later can only come from layout
    // done within that frame.
    const long long rebuilt = engine::LayoutRebuilder::rebuildCount();
    h.Step();
    EXPECT_GT(engine::LayoutRebuilder::rebuildCount(), rebuilt) << "the resize was laid out";
    EXPECT_EQ(leftToLayOut, 0) << "the layout step ran before the window drew";
    // Press and release are injected in the same single frame, so a click counted now cannot have
    // waited for a later one.
    EXPECT_EQ(clicks, 1) << "the event system read this frame's press and release";
}
