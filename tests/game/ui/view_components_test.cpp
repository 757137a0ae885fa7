// Small view components: the life time of an effect and of an auto-destroying object, the pressed
// scale of a button through the event system, the canvas fit to the screen, and the registry of
// named paths with its spline.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/screen.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "game/core/cfg.h"
#include "game/ui/auto_destroy.h"
#include "game/ui/button_scale.h"
#include "game/ui/canvas_scale.h"
#include "game/ui/effect.h"
#include "game/ui/tween_path.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::uitest::ExpectVec;

namespace {

// Builds little scenes by hand, moves them on with a harness that steps frames or seconds, and
// reads the outcome from transforms, cameras, active flags and the log. Fixtures hold what their
// tests share: the effect and its particles, a button with a click counter, or a helper that makes
// paths. A component generally has to be wired up before the frame step or activation that sets it
// working, so the order of the setup calls matters. Screen size, configuration, time scale, log
// echo and the path registry are static state that outlives a single object, and tests that change
// the first four put them back.
class EffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Ref<GameObject> root = GameObject::Create("Effect");
        particles =
            GameObject::Create("Sparks", root->transform())->AddComponent<engine::ParticleSystem>();
        // Without this, showing the root could start the particles by itself, and isPlaying would
        // prove nothing about Play.
        particles->main().playOnAwake = false;
        // Looping keeps the system running through the five-second test, so it cannot end merely
        // by finishing its own cycle.
        particles->main().loop = true;
        effect = root->AddComponent<Effect>();
        // Hidden last, once the particles and the effect are in place, so that a later Shown() can
        // only come from Play.
        root->SetActive(false);
    }
    bool Shown() const { return effect->gameObject()->activeSelf(); }

    engine::testing::Harness harness;
    Ref<engine::ParticleSystem> particles;
    Ref<Effect> effect;
};

TEST_F(EffectTest, PlayShowsAndHidesOneLifeTimeAfterTheLastPlay) {
    effect->Play(1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(particles->isPlaying());
    harness.StepSeconds(0.5);
    // Starts the countdown anew: the end moves from 1.0 s to 1.5 s. The effect is therefore still
    // shown at 1.2 s and gone at 1.55 s.
    effect->Play(1.0f);
    harness.StepSeconds(0.7);  // 1.2 s after the first play
    EXPECT_TRUE(Shown());
    harness.StepSeconds(0.35);
    EXPECT_FALSE(Shown());
}

TEST_F(EffectTest, ALifeTimeOfZeroStaysUntilHidden) {
    // Zero means no time limit, not an immediate end.
    effect->Play(0.0f);
    harness.StepSeconds(5.0);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(effect->isPlaying());
    effect->Hide();
    EXPECT_FALSE(Shown());
}

TEST_F(EffectTest, StopIsPlayingAndScale) {
    effect->Play(2.0f);
    effect->SetLocalScale(0.5f);
    // The scale is read from the particles' own transform, a child of the effect's object, not
    // from the root.
    ExpectVec(particles->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    effect->Stop();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(effect->isPlaying());

    Ref<GameObject> bare = GameObject::Create("Bare");
    Ref<Effect> plain = bare->AddComponent<Effect>();
    EXPECT_TRUE(plain->isPlaying()) << "without particles: whether it is shown";
    plain->Hide();
    EXPECT_FALSE(plain->isPlaying());
}

TEST(AutoDestroyTest, RemovesItsObjectAfterItsLifeTimeOfGameTime) {
    engine::testing::Harness harness;
    Ref<GameObject> shell = GameObject::Create("Shell");
    // Game time adds up to 0.9 + 0 + 0.2 = 1.1 s, just past the limit, while the steps cover 3.1
    // s. The Ref tests false once its object is destroyed, although the variable still exists.
    shell->AddComponent<AutoDestroy>()->m_LifeTime = 1.0f;
    harness.StepSeconds(0.9);
    EXPECT_TRUE(shell);
    engine::Time::SetTimeScale(0.0f);
    harness.StepSeconds(2.0);
    EXPECT_TRUE(shell) << "the life time stands still while the game is paused";
    engine::Time::SetTimeScale(1.0f);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(shell);
}

class ButtonScaleTest : public engine::uitest::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        rt = At("Buy", {540, 1080}, {300, 120});
        rt->gameObject()->AddComponent<engine::Image>();
        button = rt->gameObject()->AddComponent<engine::Button>();
        rt->gameObject()->AddComponent<ButtonScale>();
        button->onClick.Subscribe([this] { ++clicks; });
        // One frame lets the new components start before a test presses; the last test of this
        // fixture leaves this step out for its own object.
        harness.Step();
    }
    float Scale() const { return rt->localScale().x; }

    engine::RectTransform* rt = nullptr;
    Ref<engine::Button> button;
    int clicks = 0;
};

TEST_F(ButtonScaleTest, PressedShrinksAndReleaseRestores) {
    pointer.Press({540, 1080});
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    ExpectVec(rt->localScale(), Vector3(0.9f, 0.9f, 0.9f));
    pointer.Release();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(clicks, 1) << "the button still takes its click";
}

TEST_F(ButtonScaleTest, DraggedOffWhilePressedRestoresAtOnce) {
    pointer.Press({540, 1080});
    // The button is 120 high, so a move of 520 upwards leaves it. The scale is checked before the
    // release, because leaving alone must restore it.
    pointer.MoveTo({540, 1600});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    pointer.Release();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonScaleTest, ANonInteractableButtonScalesToo) {
    // Interactability blocks the click but not the scaling, so the two are checked separately.
    button->SetInteractable(false);
    pointer.Press({540, 1080});
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    pointer.Release();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonScaleTest, APressBeforeTheFirstStartStillScales) {
    engine::RectTransform* fresh = At("Fresh", {540, 400}, {300, 120});
    fresh->gameObject()->AddComponent<engine::Image>();
    // No Button is added here: ButtonScale reacts to the press on its own.
    fresh->gameObject()->AddComponent<ButtonScale>();
    pointer.Press({540, 400});  // the input step of the next frame comes before its Start
    EXPECT_FLOAT_EQ(fresh->localScale().x, 0.9f);
}

class CanvasScaleTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The size is set before Cfg::Init, in the same order as in the test loop, so that later
        // tests find the usual screen and a configuration set up for it.
        engine::Screen::SetSize(1080, 2160);
        Cfg::Init();
    }
};

TEST_F(CanvasScaleTest, MatchesWidthOnNarrowScreensAndHeightOnWideOnes) {
    struct Case {
        int w, h;
        float match;
    };
    // Width over height is 0.5, 0.45, 0.5625 and 0.75. The first two match the width (0) and the
    // others the height (1), so exactly 0.5 still counts as narrow.
    const Case cases[] = {{1080, 2160, 0}, {1080, 2400, 0}, {1080, 1920, 1}, {1536, 2048, 1}};
    for (const Case& c : cases) {
        // The heights differ in every case, so the height alone tells which one failed.
        SCOPED_TRACE(c.h);
        engine::Screen::SetSize(c.w, c.h);
        Cfg::Init();
        engine::testing::Harness harness;
        Ref<engine::CanvasScaler> scaler;
        Ref<engine::Camera> camera;
        harness.LoadScene([&] {
            camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
            Ref<GameObject> canvas = GameObject::Create<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
            scaler = canvas->AddComponent<engine::CanvasScaler>();
            // Starts halfway, a value no case expects, so a scaler left untouched fails either
            // way.
            scaler->SetMatchWidthOrHeight(0.5f);
            canvas->AddComponent<CanvasScale>()->worldCamera = camera;
        });
        harness.Step();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), c.match);
        // Half the height, with the camera at the screen's centre, makes one world unit one pixel:
        // 1080 x 2160 gives size 1080 at (540, 1080, 0).
        EXPECT_FLOAT_EQ(camera->orthographicSize(), static_cast<float>(c.h) / 2.0f);
        ExpectVec(camera->transform()->localPosition(),
                  Vector3(static_cast<float>(c.w) / 2.0f, static_cast<float>(c.h) / 2.0f, 0));
    }
}

TEST_F(CanvasScaleTest, WithoutACanvasItOnlyLogs) {
    engine::testing::Harness harness;
    engine::LogCapture log;
    engine::Debug::SetEchoToStderr(false);
    Ref<engine::Camera> camera = GameObject::Create("UICamera")->AddComponent<engine::Camera>();
    Ref<GameObject> plain = GameObject::Create("NotACanvas");
    plain->AddComponent<CanvasScale>()->worldCamera = camera;
    harness.Step();
    engine::Debug::SetEchoToStderr(true);
    // The message asks for the CanvasScale script to be attached to a Canvas component.
    EXPECT_TRUE(log.Contains("请将脚本CanvasScale绑在Canvas组件上"));
    // Nothing here sets the size, so 5 is the camera's starting value.
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f) << "the camera is left alone";
}

class TweenPathTest : public ::testing::Test {
  protected:
    static TweenPath* MakePath(const char* name, std::vector<Vector3> nodes) {
        Ref<GameObject> go = GameObject::Create(name);
        // Registration happens on activation, so the object stays inactive until its name and
        // nodes are filled in.
        go->SetActive(false);
        Ref<TweenPath> path = go->AddComponent<TweenPath>();
        path->m_PathName = name;
        path->m_Nodes = std::move(nodes);
        go->SetActive(true);
        // The raw pointer outlives the local Refs; it is good only while the path's object exists.
        return path.get();
    }
    engine::testing::Harness harness;
};

TEST_F(TweenPathTest, TheFirstPathOfANameWinsWhateverItsCase) {
    TweenPath* first = MakePath("Patrol", {{1, 0, 0}, {2, 0, 0}});
    TweenPath* second = MakePath("PATROL", {{9, 0, 0}, {8, 0, 0}});
    ASSERT_EQ(TweenPath::paths.size(), 1u);
    EXPECT_EQ(TweenPath::GetPath("patrol"), &first->Nodes()) << "the path's own array";
    auto reversed = TweenPath::GetPathReversed("pAtRoL");
    // Stops the test here if there is no result, since the next line dereferences it.
    ASSERT_TRUE(reversed);
    EXPECT_EQ(*reversed, (std::vector<Vector3>{{2, 0, 0}, {1, 0, 0}}));

    second->SetEnabled(false);  // either one frees the name
    EXPECT_TRUE(TweenPath::paths.empty());
    engine::LogCapture log;
    engine::Debug::SetEchoToStderr(false);
    EXPECT_EQ(TweenPath::GetPath("Patrol"), nullptr);
    EXPECT_FALSE(TweenPath::GetPathReversed("Patrol"));
    engine::Debug::SetEchoToStderr(true);
    // The lookup asked for "Patrol"; the message shows the lower-case key.
    EXPECT_TRUE(log.Contains(
        "No path with that name (patrol) exists! Are you sure you wrote it correctly?"));
}

TEST_F(TweenPathTest, AnUnnamedPathIsNotRegistered) {
    MakePath("", {{0, 0, 0}});
    EXPECT_TRUE(TweenPath::paths.empty());
}

TEST_F(TweenPathTest, TheSplinePassesThroughItsInnerPoints) {
    // The outer two points only shape the curve, so five points give two segments, from 1 to 2 and
    // from 2 to 3. A parameter of 0.25 is halfway through the first, and 1.0 must end on the
    // fourth point rather than run past it.
    TweenPath::CRSpline line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    ExpectVec(line.Interp(0.0f), Vector3(1, 0, 0));
    ExpectVec(line.Interp(0.25f), Vector3(1.5f, 0, 0));  // evenly spaced points: a straight pace
    ExpectVec(line.Interp(0.5f), Vector3(2, 0, 0));
    ExpectVec(line.Interp(1.0f), Vector3(3, 0, 0));

    // Doubling the end points makes the curve run from the first distinct point to the last. At u
    // = 0.5, x is (-0.125 + 0.5 + 0.5) / 2 = 0.4375 and y is (-0.375 + 1 + 0.5) / 2 = 0.5625.
    TweenPath::CRSpline bend({{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 0, 0}});
    // The middle of segment 0 (u = 0.5 between the second and third points), worked by hand.
    ExpectVec(bend.Interp(0.25f), Vector3(0.4375f, 0.5625f, 0));
    ExpectVec(bend.Interp(0.5f), Vector3(1, 1, 0));

    // A segment needs four points. With two there is none, and the answer is the first point, not
    // the midpoint 5.5.
    TweenPath::CRSpline tooShort({{5, 5, 5}, {6, 6, 6}});
    ExpectVec(tooShort.Interp(0.5f), Vector3(5, 5, 5));
}

}  // namespace
