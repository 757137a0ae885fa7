// BasePanel: the show and hide animations of every easing, the busy flag that drops a second call,
// the shared open-panel flag, the black mask and the after-hide action, on a headless canvas.
#include "game/ui/base_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/main_screen/ui_main.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

// A panel that records its hooks in the order BasePanel calls them, so a test can compare the
// whole sequence and not just the end state.
class TestPanel : public BasePanel {
  public:
    // MakePanel's frame runs Start, so ChildStart may already be logged. Tests that compare the
    // whole list clear it first.
    std::vector<std::string> calls;
    // Whether the panel's object was active when BeforeShow ran.
    bool activeInBeforeShow = true;

  protected:
    void ChildStart() override { calls.push_back("ChildStart"); }
    void BeforeShow(std::any) override {
        // The flag starts out true, so finding it false proves both that BeforeShow ran and that
        // the object was still inactive then.
        activeInBeforeShow = gameObject()->activeSelf();
        calls.push_back("BeforeShow");
    }
    void OnShowComplete(std::any param) override {
        // The cast accepts only a std::string; any other held type throws std::bad_any_cast. That
        // is why a test passes std::string("p") and not a bare literal, while an empty std::any
        // logs the plain name.
        calls.push_back(param.has_value() ? "OnShowComplete:" + std::any_cast<std::string>(param)
                                          : "OnShowComplete");
    }
};

// Each test builds its panels with MakePanel, drives them by direct calls or pointer taps, and
// advances time by stepping frames.
class BasePanelTest : public engine::uitest::UiScene {
  protected:
    // A full-screen panel: a black mask with a button, and a 600 x 800 content in the middle
    // holding a button of its own.
    TestPanel* MakePanel(PanelEasing easing, bool withContent = true) {
        RectTransform* root = Box("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform* mask = Box("Mask", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        mask->gameObject()->AddComponent<Image>();
        Ref<Button> maskButton = mask->gameObject()->AddComponent<Button>();
        // The point is the middle of the 1080 x 2160 screen, so the content rests at local
        // position zero. It covers x 240 to 840 and y 680 to 1480, so a tap at (540, 100) misses
        // it and lands on the mask.
        RectTransform* content = At("Content", {540, 1080}, {600, 800}, root);
        content->gameObject()->AddComponent<Image>();
        // Centred on the same point, so a tap at (540, 1080) hits this button whenever the content
        // accepts clicks.
        RectTransform* ok = At("Ok", {540, 1080}, {200, 100}, content);
        ok->gameObject()->AddComponent<Image>();
        okButton = ok->gameObject()->AddComponent<Button>();
        okButton->onClick.Subscribe([this] { ++okClicks; });

        Ref<TestPanel> panel = root->gameObject()->AddComponent<TestPanel>();
        // The mask has to be assigned before the frame below, because Start subscribes to it
        // there.
        panel->m_BlackMask = maskButton;
        // Without this the content still exists as a child and contentRect still points to it, so
        // a test can check that it was not the part animated.
        if (withContent) panel->m_PanelContent = content;
        panel->m_LastEasing = easing;
        contentRect = content;
        harness.Step();  // Start binds the black mask
        return panel.get();
    }

    // The usual waits are 0.65 s after a show and 0.35 s after a hide. They outlast the 0.6 s and
    // 0.3 s that some tests pass explicitly by 0.05 s.
    void StepSeconds(double s) { harness.StepSeconds(s); }

    // MakePanel overwrites okButton and contentRect, so with two panels in a test they refer to
    // the one made last. okClicks is not reset and adds up over all panels of the test.
    Ref<Button> okButton;
    int okClicks = 0;
    RectTransform* contentRect = nullptr;
};

// Written out by hand: an easing added to the enum is not covered by the looping tests until it is
// listed here.
const PanelEasing kAllEasings[] = {PanelEasing::None,        PanelEasing::LeftSlide,
                                   PanelEasing::RightSlide,  PanelEasing::TopSlide,
                                   PanelEasing::BottomSlide, PanelEasing::Zoom,
                                   PanelEasing::Fade};

TEST_F(BasePanelTest, EveryEasingShowsAndHidesBackToItsRestState) {
    for (PanelEasing easing : kAllEasings) {
        SCOPED_TRACE(static_cast<int>(easing));
        TestPanel* panel = MakePanel(easing);
        // Taken before anything moves, as the position both the show and the hide must return to.
        const Vector3 rest = contentRect->localPosition();
        // Switched off by hand so that Show has to activate it.
        panel->gameObject()->SetActive(false);
        panel->calls.clear();

        panel->Show(std::string("p"));
        EXPECT_TRUE(UIMain::IsShowPanel);
        EXPECT_FALSE(panel->activeInBeforeShow) << "BeforeShow fills an inactive panel";
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        StepSeconds(0.65);
        EXPECT_FALSE(panel->Running());
        EXPECT_EQ(panel->calls, (std::vector<std::string>{"BeforeShow", "OnShowComplete:p"}));
        engine::uitest::ExpectVec(contentRect->localPosition(), rest);
        engine::uitest::ExpectVec(contentRect->localScale(), Vector3::one());

        int hidden = 0;
        // The action holds a reference to a local of this loop pass, so it must have run or been
        // dropped before the pass ends.
        panel->mHideCallback = [&] { ++hidden; };
        panel->Hide();
        EXPECT_FALSE(UIMain::IsShowPanel);
        StepSeconds(0.35);
        EXPECT_FALSE(panel->Running());
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(panel->mHideCallback) << "the action runs once and is dropped";
        engine::uitest::ExpectVec(contentRect->localPosition(), rest);
        engine::uitest::ExpectVec(contentRect->localScale(), Vector3::one());
        // The frame after Destroy lets the old panel go before the next one is built. Neither
        // panel nor contentRect may be used after this until MakePanel sets them again.
        engine::Object::Destroy(panel->gameObject());
        harness.Step();
    }
}

TEST_F(BasePanelTest, SlidesStartJustOutsideTheirScreenEdge) {
    // Half the 1080 x 2160 screen plus half the 600 x 800 content, on the slide's side.
    struct Case {
        PanelEasing easing;
        Vector3 start;
    };
    // Sideways 1080 / 2 + 600 / 2 = 840, and up or down 2160 / 2 + 800 / 2 = 1480. Y grows
    // upwards, so the top edge is positive.
    const Case cases[] = {{PanelEasing::LeftSlide, {-840, 0, 0}},
                          {PanelEasing::RightSlide, {840, 0, 0}},
                          {PanelEasing::TopSlide, {0, 1480, 0}},
                          {PanelEasing::BottomSlide, {0, -1480, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        TestPanel* panel = MakePanel(c.easing);
        panel->Show();
        // No frame has run since Show, so the call itself must place the content at its start;
        // otherwise it would flash in the middle for a frame.
        engine::uitest::ExpectVec(contentRect->localPosition(), c.start);
        StepSeconds(0.65);
        panel->Hide();
        StepSeconds(0.28);
        // On the way out the content heads for the same point (in-back: past the middle by now).
        const Vector3 late = contentRect->localPosition();
        // The dot product measures progress towards the start point whatever the side. For the
        // left slide the bound is 0.5 * 840 * 840 = 352800, which means x must be below -420.
        EXPECT_GT(Vector3::Dot(late, c.start), 0.5f * Vector3::Dot(c.start, c.start));
        // Brings the wait to 0.35 s, past the end of the hide, when the content is back at rest,
        // ready for the next show.
        StepSeconds(0.07);
        engine::uitest::ExpectVec(contentRect->localPosition(), Vector3::zero());
        engine::Object::Destroy(panel->gameObject());
        harness.Step();
    }
}

TEST_F(BasePanelTest, ZoomAndSlideGoToAGivenDestination) {
    TestPanel* zoom = MakePanel(PanelEasing::Zoom);
    // The third argument is the end value of whatever the easing animates: a scale for Zoom, a
    // local position for a slide.
    zoom->Show({}, 0.6f, Vector3(2, 2, 1));
    engine::uitest::ExpectVec(contentRect->localScale(), Vector3::zero());
    StepSeconds(0.65);
    engine::uitest::ExpectVec(contentRect->localScale(), Vector3(2, 2, 1));

    // From here on contentRect is the content of this second panel; the first one stays open
    // beside it.
    TestPanel* slide = MakePanel(PanelEasing::LeftSlide);
    slide->Show({}, 0.6f, Vector3(100, 50, 0));
    StepSeconds(0.65);
    engine::uitest::ExpectVec(contentRect->localPosition(), Vector3(100, 50, 0));
}

TEST_F(BasePanelTest, WithoutContentThePanelItselfAnimates) {
    TestPanel* panel = MakePanel(PanelEasing::RightSlide, /*withContent=*/false);
    panel->Show();
    // The panel is as wide as the screen, so its start is 1080 / 2 + 1080 / 2 = 1080.
    engine::uitest::ExpectVec(panel->transform()->localPosition(), Vector3(1080, 0, 0));
    // The content's position is relative to the panel, so it stays zero while the content travels
    // along with its parent.
    engine::uitest::ExpectVec(contentRect->localPosition(), Vector3::zero());
    StepSeconds(0.65);
    engine::uitest::ExpectVec(panel->transform()->localPosition(), Vector3::zero());
}

// No frame is stepped between a call and its checks, so the hooks, the after-hide action and the
// busy flag must all be settled when the call returns.
TEST_F(BasePanelTest, NoneEasingRunsEverythingInsideTheCall) {
    TestPanel* panel = MakePanel(PanelEasing::None);
    panel->calls.clear();
    panel->Show();
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"BeforeShow", "OnShowComplete"}));
    EXPECT_FALSE(panel->Running());
    int hidden = 0;
    panel->mHideCallback = [&] { ++hidden; };
    panel->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->Running());
}

TEST_F(BasePanelTest, ACallDuringAnAnimationIsDropped) {
    TestPanel* panel = MakePanel(PanelEasing::BottomSlide);
    panel->calls.clear();
    panel->Show();
    harness.Step(3);
    panel->Show();
    panel->Hide();
    // An accepted second Show would have logged BeforeShow again.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"BeforeShow"}));
    EXPECT_TRUE(UIMain::IsShowPanel) << "the dropped hide leaves the flag alone";
    StepSeconds(0.65);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"BeforeShow", "OnShowComplete"}));
}

TEST_F(BasePanelTest, TwoQuickTapsOnTheBlackMaskHideOnce) {
    TestPanel* panel = MakePanel(PanelEasing::LeftSlide);
    panel->Show();
    StepSeconds(0.65);
    int hidden = 0;
    panel->mHideCallback = [&] { ++hidden; };
    pointer.Tap({540, 100});  // outside the content: the mask
    EXPECT_TRUE(panel->Running());
    EXPECT_FALSE(UIMain::IsShowPanel);
    UIMain::IsShowPanel = true;  // a second accepted hide would clear it again
    // Replacing the action midway shows when it is read: a total of 1 would mean it was captured
    // as the hide began, 10 means it is taken at the end.
    panel->mHideCallback = [&] { hidden += 10; };
    pointer.Tap({540, 100});
    EXPECT_TRUE(UIMain::IsShowPanel) << "the second tap is dropped";
    StepSeconds(0.35);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 10) << "the hide ran once, with the action set last";
    EXPECT_FALSE(panel->Running());
}

// The flag tells whether any panel shows: it holds while another panel is still open, a panel
// shown again counts once, a late hide of a closed panel changes nothing, and a panel that goes
// with its scene counts no more.
TEST_F(BasePanelTest, TheFlagHoldsWhileAnyPanelShows) {
    // With no animation every call takes full effect at once, so the flag can be checked without
    // stepping frames.
    TestPanel* a = MakePanel(PanelEasing::None);
    TestPanel* b = MakePanel(PanelEasing::None);
    a->Show();
    b->Show();
    // If this repeat counted again there would be three shows against two effective hides, and the
    // flag would stay set after b closes.
    a->Show();
    a->Hide();
    EXPECT_TRUE(UIMain::IsShowPanel) << "the other panel is still open";
    // If this hide counted, it would use up b's share and clear the flag while b is still open.
    a->Hide();
    EXPECT_TRUE(UIMain::IsShowPanel) << "a closed panel is not hidden again";
    b->HideImmediately();
    EXPECT_FALSE(UIMain::IsShowPanel);

    a->Show();
    // Destroyed while open and without a hide, so the panel must give up its share of the flag as
    // it goes.
    engine::Object::Destroy(a->gameObject());
    StepSeconds(0.02);
    EXPECT_FALSE(UIMain::IsShowPanel);
}

// A hide that comes after the panel has closed (a late advertisement reward) neither animates
// nor runs the after-hide action, so the panel can be shown again at once.
TEST_F(BasePanelTest, AHideOfAClosedPanelDoesNothing) {
    for (PanelEasing easing : kAllEasings) {
        SCOPED_TRACE(static_cast<int>(easing));
        TestPanel* panel = MakePanel(easing);
        panel->HideImmediately();
        int actions = 0;
        panel->mHideCallback = [&actions] { ++actions; };
        panel->Hide(0.3f);
        EXPECT_FALSE(panel->Running());
        // Long enough for a wrongly started hide to finish, so its action would show up in the
        // count.
        StepSeconds(0.35);
        EXPECT_EQ(actions, 0);
        panel->Show();
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        StepSeconds(0.65);
        panel->Hide(0.3f);
        StepSeconds(0.35);
        EXPECT_EQ(actions, 1) << "the action waits for a real hide";
    }
}

TEST_F(BasePanelTest, AFadingPanelTakesNoClicksUntilItsFadeEnds) {
    TestPanel* panel = MakePanel(PanelEasing::Fade);
    panel->Show();
    // Looked up only after Show, since the fade is what adds the group.
    Ref<engine::CanvasGroup> group = contentRect->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(group) << "the fade adds a canvas group to the content";
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    pointer.Tap({540, 1080});
    EXPECT_EQ(okClicks, 0);
    // The tap itself lets frames pass, so the fade was already under way when the click was
    // refused.
    EXPECT_GT(group->alpha(), 0.0f);
    StepSeconds(0.65);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    pointer.Tap({540, 1080});
    EXPECT_EQ(okClicks, 1);

    panel->Hide();
    EXPECT_FALSE(group->blocksRaycasts());
    pointer.Tap({540, 1080});
    EXPECT_EQ(okClicks, 1);
    StepSeconds(0.35);
    // Raycasts must be restored once the hide ends, or the content would stay unclickable after a
    // later show with another easing.
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(BasePanelTest, AShownPanelShownAgainReplaysItsEntrance) {
    TestPanel* panel = MakePanel(PanelEasing::TopSlide);
    panel->Show();
    StepSeconds(0.65);
    panel->calls.clear();
    panel->Show();
    // The panel was active before this call, so Show has to deactivate it before BeforeShow runs.
    EXPECT_FALSE(panel->activeInBeforeShow);
    engine::uitest::ExpectVec(contentRect->localPosition(), Vector3(0, 1480, 0));
    StepSeconds(0.65);
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"BeforeShow", "OnShowComplete"}));
}

TEST_F(BasePanelTest, AtTimeScaleZeroThePanelWaitsRunning) {
    TestPanel* panel = MakePanel(PanelEasing::Zoom);
    engine::Time::SetTimeScale(0.0f);
    panel->Show();
    // Longer than a whole show, yet the animation follows scaled time and must not advance.
    StepSeconds(1.0);
    EXPECT_TRUE(panel->Running());
    EXPECT_TRUE(panel->calls.back() == "BeforeShow");
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(0.65);
    EXPECT_FALSE(panel->Running());
    EXPECT_EQ(panel->calls.back(), "OnShowComplete");
}

TEST_F(BasePanelTest, AnAfterHideActionMaySetTheNextOne) {
    TestPanel* panel = MakePanel(PanelEasing::None);
    std::vector<int> ran;
    panel->Show();
    // The panel has to clear its stored action before running it; clearing it afterwards would
    // wipe out the one set inside.
    panel->mHideCallback = [&] {
        ran.push_back(1);
        panel->mHideCallback = [&] { ran.push_back(2); };
    };
    panel->Hide();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    ASSERT_TRUE(panel->mHideCallback) << "the action set while the first one ran is kept";
    panel->Show();
    panel->Hide();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(BasePanelTest, HideImmediatelyDropsTheRunningAnimation) {
    TestPanel* panel = MakePanel(PanelEasing::LeftSlide);
    panel->Show();
    StepSeconds(0.65);
    int hidden = 0;
    panel->mHideCallback = [&] { ++hidden; };
    panel->Hide();
    harness.Step(3);
    panel->HideImmediately();
    EXPECT_FALSE(panel->Running());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    engine::uitest::ExpectVec(contentRect->localPosition(), Vector3::zero());

    // A fresh show is not cut short by the hide that was dropped.
    panel->Show();
    // Outlasts what was left of the dropped hide, which would have switched the panel off within
    // this time had it survived.
    StepSeconds(0.65);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 0) << "HideImmediately never runs the after-hide action";
    engine::uitest::ExpectVec(contentRect->localPosition(), Vector3::zero());
}

}  // namespace
