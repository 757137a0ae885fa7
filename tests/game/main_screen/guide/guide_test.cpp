// Tutorial and hole mask: the steps 2 to 4 with their conditions and hand animations, and the
// mask that draws a frame around its target, follows it, and lets touches through only there.
#include <gmock/gmock.h>

#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/time/time.h"
#include "engine/ui/ui_renderer.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/guide/guide_mask.h"
#include "tests/game/economy/panels/panels_fixture.h"

namespace panelstest {
namespace {

// A mask that shows the mesh it builds and counts the builds.
class ProbeMask : public GuideMask {
  public:
    // Counts finished builds, so a test can tell that a frame left the mesh as it was.
    int builds = 0;
    engine::VertexHelper last;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        // The base class builds first, so the copy taken below holds the finished mesh and can
        // still be read after the draw.
        GuideMask::OnPopulateMesh(vh);
        ++builds;
        last = vh;
    }
};

// Runs the tutorial manager without the real main page. Three buttons and a row of four cells take
// the page's place, and the MainScreenLinks callbacks hand them to the manager. Tests set the
// saved step and the slots, call a ShowGuide method and then let frames pass.
class GuideTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        quickBuy = MakeButton("QuickBuy", {200, 300}, nullptr);
        gameStart = MakeButton("GameStart", {540, 300}, nullptr);
        store = MakeButton("Store", {880, 300}, nullptr);
        for (auto* b : {&quickBuy, &gameStart, &store}) {
            // The name is copied into the handler, because the loop's local is gone by the time a
            // click arrives.
            const std::string name = (*b)->name();
            (*b)->onClick.Subscribe([this, name] { clicks.push_back(name); });
        }
        container = At("Container", {540, 1000}, {800, 400});
        // The cell centres lie at x = 240, 440, 640 and 840 with y = 1000; the hand positions
        // expected below are the first two of these.
        for (int i = 0; i < 4; ++i)
            cells.push_back(At("Cell" + std::to_string(i),
                               {240.0f + 200.0f * static_cast<float>(i), 1000}, {180, 180},
                               container));
        MainScreenLinks::GetQuickBuyBtnRT = [this] { return RectOf(quickBuy); };
        MainScreenLinks::GetGameStartBtnRT = [this] { return RectOf(gameStart); };
        MainScreenLinks::GetContainerRT = [this] { return container; };
        MainScreenLinks::GetSlotItem = [this](int i) -> engine::Transform* {
            return cells[static_cast<std::size_t>(i)];
        };
        // The first two cells holding the same gun, as the grid finds them.
        MainScreenLinks::GetMergeItemIndex = [] {
            // Slot value 0 is an empty cell, so two empty cells do not count as a pair. For {1, 0,
            // 1} the search passes cell 1 and returns (0, 2).
            const SaveableList<int>& slots = UserData::Slots();
            for (std::size_t i = 0; i < 4; ++i)
                for (std::size_t j = i + 1; j < 4 && slots[i] != 0; ++j)
                    if (slots[j] == slots[i])
                        return std::pair<int, int>(static_cast<int>(i), static_cast<int>(j));
            // The answer for a grid without a pair; callers must test for it before asking
            // GetSlotItem for a cell, since -1 is no valid index there.
            return std::pair<int, int>(-1, -1);
        };
        guide = MakeGuide();
        hand = guide->m_HandeImgRT;
    }
    void TearDown() override {
        // The time scale is global and one test sets it to 0. Without this line the tests after it
        // would run with game time standing still.
        engine::Time::SetTimeScale(1.0f);
        PanelsTest::TearDown();
    }

    // Fills the slots past the given list with 0, so nothing stays behind from an earlier call in
    // the same test.
    static void SetSlots(const std::vector<int>& guns) {
        SaveableList<int>& slots = UserData::Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < guns.size() ? guns[i] : 0;
        slots.Save();
    }
    float HandScale() const { return hand->localScale().x; }
    // The largest hand scale seen over some frames.
    float PeakScale(double seconds) {
        // The scale is sampled once a frame, so a peak that falls between two frames reads
        // slightly low. That is why callers compare with a tolerance of 0.02.
        float peak = 0;
        for (double t = 0; t < seconds; t += harness.frameSeconds()) {
            harness.Step();
            peak = std::max(peak, HandScale());
        }
        return peak;
    }

    Ref<Button> quickBuy, gameStart, store;
    RectTransform* container = nullptr;
    std::vector<RectTransform*> cells;
    std::vector<std::string> clicks;
    GuideManager* guide = nullptr;
    RectTransform* hand = nullptr;
};

TEST_F(GuideTest, TheOverlayStartsHiddenAndAStepStartsOnlyAtItsOwnNumber) {
    EXPECT_EQ(GuideManager::Instance.get(), guide);
    EXPECT_FALSE(Shown(guide));
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_TRUE(guide->m_GuideMask->gameObject()->activeSelf());
    // Step 5 matches none of the three calls below, so they must neither show the overlay nor
    // write the saved step.
    UserData::Guide(5);
    guide->ShowGuide2();
    guide->ShowGuide3();
    guide->ShowGuide4();
    EXPECT_FALSE(Shown(guide));
    EXPECT_EQ(UserData::Guide(), 5);
}

TEST_F(GuideTest, StepTwoPulsesOverQuickBuyUntilTwoEqualGunsStandThenStepThreeShowsTheMerge) {
    SetSlots({1});
    UserData::Guide(2);
    guide->ShowGuide2();
    EXPECT_TRUE(Shown(guide));
    EXPECT_EQ(guide->m_GuideMask->_target.get(), RectOf(quickBuy));
    engine::uitest::ExpectVec(hand->position(), Vector3(200, 300, 0));
    // The pulse runs on unscaled time and repeats while the step holds.
    engine::Time::SetTimeScale(0.0f);
    // The two windows follow each other without a new ShowGuide2 call; a pulse that ran only once
    // would fail the second one.
    EXPECT_NEAR(PeakScale(0.4), 1.2f, 0.02f);
    EXPECT_NEAR(PeakScale(0.4), 1.2f, 0.02f);
    EXPECT_EQ(UserData::Guide(), 2);

    // Only the quick-buy button takes touches.
    pointer.Tap({200, 300});
    // This button lies outside the hole, so the mask has to swallow the tap and only the first one
    // is recorded.
    pointer.Tap({880, 300});
    EXPECT_EQ(clicks, std::vector<std::string>{"QuickBuy"});

    SetSlots({1, 1});
    // The time scale is still 0 here, so the change from step 2 to step 3 must not depend on game
    // time either. No method of the manager is called; the running step has to notice the new pair
    // by itself.
    harness.StepSeconds(0.45);
    EXPECT_EQ(UserData::Guide(), 3);
    EXPECT_TRUE(Shown(guide));
    EXPECT_EQ(guide->m_GuideMask->_target.get(), container);
    // The pair is (0, 1), so the hand starts at cell 0 and its goal is cell 1 at x = 440.
    engine::uitest::ExpectVec(hand->position(), Vector3(240, 1000, 0));
    EXPECT_TRUE(Shown(hand));
    // The hand's move runs on the game's time: it waits while time stands still.
    harness.StepSeconds(0.5);
    engine::uitest::ExpectVec(hand->position(), Vector3(240, 1000, 0));
    engine::Time::SetTimeScale(1.0f);
    harness.StepSeconds(0.2 + 0.5);
    engine::uitest::ExpectVec(hand->position(), Vector3(440, 1000, 0), 0.5f);
    // After a pause at the second cell the move starts over from the first.
    harness.StepSeconds(0.25);
    EXPECT_TRUE(Shown(hand));
    engine::uitest::ExpectVec(hand->position(), Vector3(240, 1000, 0));
}

TEST_F(GuideTest, StepTwoWithAPairAlreadyInTheGridGoesStraightToStepThree) {
    // The first grid has its pair in cells 0 and 2 with a gap between. The second has no pair at
    // all, only a gun 2, and passes through two steps in one call. The second pass begins while
    // step 3 of the first still holds, hence the reset of slots and step.
    for (const std::vector<int>& slots : {std::vector<int>{1, 0, 1}, std::vector<int>{2}}) {
        SetSlots(slots);
        UserData::Guide(2);
        guide->ShowGuide2();
        const int expected = slots.size() == 1 ? 4 : 3;  // a gun of level 2 also ends step 3
        EXPECT_EQ(UserData::Guide(), expected);
        EXPECT_FLOAT_EQ(HandScale(), 1.0f);
        harness.StepSeconds(0.1);
        EXPECT_FLOAT_EQ(HandScale(), 1.0f) << "no pulse";
        if (expected == 4) {
            EXPECT_FALSE(Shown(guide)) << "hidden until step 4 is started";
        }
    }
}

TEST_F(GuideTest, StepThreeEndsWithTheFirstGunOfLevelTwo) {
    SetSlots({1, 1});
    UserData::Guide(3);
    guide->ShowGuide3();
    harness.StepSeconds(0.5);
    // The grid as a merge leaves it: cell 0 emptied and the result in cell 1. It is written
    // straight to the slots while step 3 is running.
    SetSlots({0, 2});
    harness.StepSeconds(0.5);
    EXPECT_EQ(UserData::Guide(), 4);
    // The saved step is already 4, yet the overlay stays hidden, because step 4 needs its own
    // ShowGuide4 call.
    EXPECT_FALSE(Shown(guide));
}

TEST_F(GuideTest, StepThreeWithoutAPairFramesTheGridAndMovesNoHand) {
    // With a single gun the search returns (-1, -1). Step 3 must still frame the grid, but must
    // not look up a cell with that index.
    SetSlots({1, 0, 0, 0});
    UserData::Guide(3);
    // A spot away from the cells and buttons, so that any move of the hand would show in the check
    // at the end.
    hand->SetPosition({10, 10, 0});
    guide->ShowGuide3();
    EXPECT_TRUE(Shown(guide));
    EXPECT_EQ(guide->m_GuideMask->_target.get(), container);
    harness.StepSeconds(1.0);
    engine::uitest::ExpectVec(hand->position(), Vector3(10, 10, 0));
    EXPECT_EQ(UserData::Guide(), 3);
}

TEST_F(GuideTest, StepFourPulsesOverTheStartButtonUntilItIsPressed) {
    UserData::Guide(4);
    // Stage 2 is the last one at which step 4 still shows; the next test takes 3 as the first one
    // at which it does not.
    UserData::Stage(2);
    // Switched off beforehand to prove that step 4 turns the hand on itself.
    hand->gameObject()->SetActive(false);
    guide->ShowGuide4();
    EXPECT_TRUE(Shown(guide));
    EXPECT_TRUE(Shown(hand));
    EXPECT_EQ(guide->m_GuideMask->_target.get(), RectOf(gameStart));
    engine::uitest::ExpectVec(hand->position(), Vector3(540, 300, 0));
    EXPECT_NEAR(PeakScale(0.45), 1.2f, 0.02f);
    EXPECT_TRUE(Shown(guide));

    // The start button moves the tutorial on; the running pulse then hides the overlay.
    pointer.Tap({540, 300});
    ASSERT_EQ(clicks, std::vector<std::string>{"GameStart"});
    // The button of this fixture only records its click, so the test writes the new step that the
    // real page would write.
    UserData::Guide(5);
    harness.StepSeconds(0.45);
    EXPECT_FALSE(Shown(guide));
}

TEST_F(GuideTest, StepFourAtStageThreeOrAboveHidesAndKeepsTheStep) {
    for (int stage : {3, 10}) {
        UserData::Guide(4);
        UserData::Stage(stage);
        guide->ShowGuide4();
        EXPECT_FALSE(Shown(guide));
        // The step is skipped but not finished: the saved number stays 4.
        EXPECT_EQ(UserData::Guide(), 4);
        EXPECT_FLOAT_EQ(HandScale(), 1.0f);
    }
}

// Tests the mask alone, without the manager. It is stretched over a 1080 x 2160 screen and its
// pivot is the centre, so its local origin is screen point (540, 1080), where the first button
// stands.
class GuideMaskTest : public PanelsTest {
  protected:
    void SetUp() override {
        PanelsTest::SetUp();
        below = MakeButton("Below", {540, 1080}, nullptr);
        other = MakeButton("Other", {200, 400}, nullptr);
        below->onClick.Subscribe([this] { clicks.push_back("Below"); });
        other->onClick.Subscribe([this] { clicks.push_back("Other"); });
        maskRect = Box("Mask", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        mask = maskRect->gameObject()->AddComponent<ProbeMask>();
        device = engine::RenderDevice::CreateOffscreen(1080, 2160);
    }
    // The mesh is built during the draw, so a test has to call this before it reads the probe's
    // mesh or its build count.
    void Draw() {
        device->BeginFrame();
        engine::UIRenderer::Draw(*device);
    }

    Ref<Button> below, other;
    RectTransform* maskRect = nullptr;
    Ref<ProbeMask> mask;
    std::vector<std::string> clicks;
    std::unique_ptr<engine::RenderDevice> device;
};

TEST_F(GuideMaskTest, WithoutATargetTheMaskIsAWholeRectangleThatTakesEveryTouch) {
    Draw();
    // Four vertices are the outer rectangle alone; a hole would add four more.
    EXPECT_EQ(mask->last.currentVertCount(), 4);
    EXPECT_EQ(mask->_targetMin, Vector3::zero());
    EXPECT_EQ(mask->_targetMax, Vector3::zero());
    pointer.Tap({540, 1080});
    pointer.Tap({200, 400});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(GuideMaskTest, ATargetLeavesAHoleThatPassesTouchesToTheControlBelow) {
    mask->SetTarget(RectOf(below));
    // The button is 200 x 100 and centred on the mask's origin, which gives half sizes of 100 and
    // 50 on either side.
    engine::uitest::ExpectVec(mask->_targetMin, Vector3(-100, -50, 0));
    engine::uitest::ExpectVec(mask->_targetMax, Vector3(100, 50, 0));
    Draw();
    ASSERT_EQ(mask->last.currentVertCount(), 8);
    // Outer corners first, then inner ones, both clockwise from the top left, so vertex i + 4 is
    // the inner partner of vertex i.
    const Vector2 want[8] = {{-540, 1080}, {540, 1080}, {540, -1080}, {-540, -1080},
                             {-100, 50},   {100, 50},   {100, -50},   {-100, -50}};
    for (int i = 0; i < 8; ++i) {
        engine::UIVertex v;
        mask->last.PopulateUIVertex(v, i);
        engine::uitest::ExpectVec(v.position, want[i]);
    }
    // Two triangles for each side of the frame, for example 4-0-1 and 4-1-5 for the top. No
    // triangle consists of inner vertices alone, which is what leaves the hole open.
    EXPECT_EQ(mask->last.indices(), (std::vector<int>{4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6,
                                                      6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4}));
    // The frame is drawn, the hole is not.
    EXPECT_GT(device->Capture()->GetPixel32(200, 400).a, 0);

    pointer.Tap({540, 1080});
    pointer.Tap({200, 400});
    // 640 - 540 = 100 equals _targetMax.x, so the tap lies on the edge value itself and must not
    // count as a press.
    pointer.Tap({640, 1080});  // just outside the right edge of the hole
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

TEST_F(GuideMaskTest, TheHoleFollowsAMovingTargetAndAStillOneCausesNoRedraw) {
    mask->SetTarget(RectOf(below));
    harness.Step();
    Draw();
    // Taken after one step and one draw, so the build caused by SetTarget is not counted as a
    // redraw.
    const int builds = mask->builds;
    for (int i = 0; i < 3; ++i) {
        harness.Step();
        Draw();
    }
    EXPECT_EQ(mask->builds, builds) << "a target that does not move";

    // The target moves without a second SetTarget call. Its centre becomes (300 - 540, 600 - 1080)
    // = (-240, -480) in the mask's space, and half the size less gives the minimum (-340, -530).
    RectOf(below)->SetPosition({300, 600, 0});
    harness.Step();
    engine::uitest::ExpectVec(mask->_targetMin, Vector3(-340, -530, 0));
    Draw();
    EXPECT_EQ(mask->builds, builds + 1);
    // The touch test has to use the moved hole as well, not just the drawn mesh.
    pointer.Tap({300, 600});
    EXPECT_EQ(clicks, std::vector<std::string>{"Below"});
}

}  // namespace
}  // namespace panelstest
