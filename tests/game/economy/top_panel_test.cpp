// TopPanel: the level with its experience bar, gold with the income per second, diamonds, and
// the coin and diamond bursts with their timing, counting and callbacks.
#include "game/economy/top_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/economy/main_screen_scene.h"

namespace mainscreen_test {
namespace {

// The panel is checked in two ways: figures read straight after Build, and coin or diamond bursts
// followed frame by frame until their callback. UserData holds the true totals and is raised
// before a burst starts, while the label lags behind: gold waits for the end and diamonds climb
// with the arrivals. Flying icons live in one pool per kind, which later bursts of that kind
// reuse, so a new burst has to settle the running one first. The fixture's helpers read the bar,
// the income label and the pools for these checks.
class TopPanelTest : public MainScreenTest {
  protected:
    TopPanelTest() : MainScreenTest(0.001) {}
    std::string PerSecond(const std::string& figure) const { return figure + "/S"; }
    // The bar is filled by scaling it along x, so the scale itself is the share, from 0 to 1.
    float BarFill() const { return top->m_UserExpBar->transform()->localScale().x; }
    // Landed icons stay in the pool switched off, so the pool's size tells how many were made and
    // this count tells how many are still showing.
    static int ActiveIcons(const std::vector<Ref<GameObject>>& pool) {
        int n = 0;
        for (const Ref<GameObject>& icon : pool) n += icon->activeSelf();
        return n;
    }
};

TEST_F(TopPanelTest, TheExperienceBarShowsTheShareOfTheLevelsCap) {
    const struct {
        const char* exp;
        // The cap at level 1 is 750: 375 / 750 gives 0.5, and 900 is held at 1 so the bar does not
        // grow past its frame.
        float fill;
    } cases[] = {{"0", 0.0f}, {"375", 0.5f}, {"750", 1.0f}, {"900", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        Fresh();
        ReturningPlayer({1});
        engine::Prefs::SetString("user_Exp", c.exp);  // as saved: no level-up runs
        Build();
        EXPECT_EQ(top->m_UserLevel->text(), "1");
        EXPECT_FLOAT_EQ(BarFill(), c.fill);
    }
}

TEST_F(TopPanelTest, IncomePerSecondSumsTheGridWithTheBoostsAndDropsTheFraction) {
    const struct {
        const char* name;
        std::vector<int> slots;
        bool doubled, quicken;
        const char* perSecond;
    } cases[] = {
        {"guns 1 and 2: 75 per 5 s", {1, 2}, false, false, "15"},
        {"gun 3: 103 per 5 s", {3}, false, false, "20"},
        {"both boosts: 25 x 2 x 5 / 5", {1}, true, true, "50"},
        {"double income", {1}, true, false, "10"},
        {"empty grid", {}, false, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ReturningPlayer(c.slots);
        engine::Prefs::SetInt("user_DoubleProfitTime", c.doubled ? 1000 : 0);
        engine::Prefs::SetInt("user_ProfitQuickenTime", c.quicken ? 1000 : 0);
        Build();
        EXPECT_EQ(top->m_Profit->text(), PerSecond(c.perSecond));
        EXPECT_EQ(top->m_Gold->text(), "1K");
        EXPECT_EQ(top->m_Diamond->text(), "10");
    }
}

TEST_F(TopPanelTest, UnopenedBoxesCountTowardTheIncomeFigure) {
    ReturningPlayer({1});
    Build();
    UserData::Slots()[1] = 2;
    UserData::Slots().Save();
    grid->ItemSetGun(2, 1, SlotType::Free);
    // The figure is read after a refresh of the screen. Gun 1 alone would give 5; with the boxed
    // gun 2 it is (25 + 50) / 5 = 15, although the box pays nothing until it opens.
    main->RefreshUI();
    EXPECT_EQ(top->m_Profit->text(), PerSecond("15"));
}

TEST_F(TopPanelTest, AGoldBurstFliesFifteenCoinsAndCallsBackAfterAbout2Point34Seconds) {
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
    ReturningPlayer({1});
    // The shock setting is switched on so that the arrivals give the pulses counted at the end.
    engine::Prefs::SetInt("user_IsShock", 1);
    Build();
    // The total goes up before the burst starts; the burst brings the label up to it and adds no
    // gold itself.
    UserData::Gold(UserData::Gold() + BigNumber(500));
    int calls = 0;
    // A negative start value makes the timing check fail if the callback never runs.
    double calledAt = -1;
    const double start = engine::Time::time();
    top->ShowAddGoldTween({540, 1080, 0}, 15, [&] {
        ++calls;
        calledAt = engine::Time::time() - start;
    });
    harness.StepSeconds(0.5);
    EXPECT_EQ(top->mGoldPool.size(), 15u);
    EXPECT_EQ(top->m_Gold->text(), "1K") << "the figure waits for the end of the burst";
    // Now 2.5 s after the start, past the expected 2.34 s and still before the first 5 s income
    // could change the total.
    harness.StepSeconds(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 2.34, 0.02);
    EXPECT_EQ(top->m_Gold->text(), UserData::Gold().ToString());
    EXPECT_EQ(ActiveIcons(top->mGoldPool), 0);
    EXPECT_EQ(Pulses(), 15u) << "one pulse per arrival";
}

TEST_F(TopPanelTest, DiamondFiguresClimbWithEveryArrival) {
    const struct {
        int diamonds;
        std::size_t icons;
        std::vector<std::string> figures;
    } cases[] = {
        {3, 3, {"10", "11", "12", "13"}},
        {30,
         15,
         {"10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32", "34", "36", "38",
          "40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        Fresh();
        ReturningPlayer({1});
        Build();
        UserData::Diamond(UserData::Diamond() + BigNumber(c.diamonds));
        bool done = false;
        top->ShowAddDiamondTween({540, 1080, 0}, c.diamonds, [&] { done = true; });
        std::vector<std::string> figures{top->m_Diamond->text()};
        // The time limit ends the loop if the callback never comes, and the check of done then
        // reports it.
        while (!done && engine::Time::time() < 5.0f) {
            harness.Step();
            // Noting just the changes gives the sequence of figures whatever the number of frames
            // between two arrivals.
            if (top->m_Diamond->text() != figures.back()) figures.push_back(top->m_Diamond->text());
        }
        EXPECT_TRUE(done);
        EXPECT_EQ(top->mDiamondPool.size(), c.icons);
        EXPECT_EQ(figures, c.figures);
    }
}

TEST_F(TopPanelTest, ABurstOfNothingDoesNothing) {
    ReturningPlayer({1});
    Build();
    int calls = 0;
    // For a count of zero or less the callback is not run either, so a caller cannot count on it
    // to carry on after an empty burst.
    top->ShowAddGoldTween({540, 1080, 0}, 0, [&] { ++calls; });
    top->ShowAddDiamondTween({540, 1080, 0}, -2, [&] { ++calls; });
    harness.StepSeconds(3.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(top->mGoldPool.empty());
    EXPECT_TRUE(top->mDiamondPool.empty());
}

// A second burst of a kind would take over the icons of the first, whose callback would then
// never run: the first is ended at once instead, callback and all.
TEST_F(TopPanelTest, ASecondBurstOfAKindEndsTheFirstWithItsCallback) {
    ReturningPlayer({1});
    Build();
    std::vector<std::string> calls;
    top->ShowAddGoldTween({540, 1080, 0}, 15, [&] { calls.push_back("first"); });
    top->ShowAddDiamondTween({540, 1080, 0}, 5, [&] { calls.push_back("diamonds"); });
    harness.StepSeconds(0.7);
    top->ShowAddGoldTween({540, 1080, 0}, 15, [&] { calls.push_back("second"); });
    // No frame has been stepped since the second call, so the first callback ran inside
    // ShowAddGoldTween itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    harness.StepSeconds(3.0);
    // Diamonds fly from their own pool and are not cut short by the second gold burst. They
    // started 0.7 s before it and finish first.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "diamonds", "second"}));
    EXPECT_EQ(top->mGoldPool.size(), 15u) << "the icons are reused";
}

// A second burst reuses the icons of the first while some of them are still on their way: those
// flights must not arrive any more, so the figure never passes the true total.
TEST_F(TopPanelTest, OverlappingDiamondBurstsNeverCountPastTheTotal) {
    ReturningPlayer({1});
    Build();
    UserData::Diamond(UserData::Diamond() + BigNumber(40));
    top->ShowAddDiamondTween({540, 1080, 0}, 40, nullptr);
    harness.StepSeconds(1.0);  // the first flights are on their way
    // Below 10 + 40 = 50, the first burst is still unfinished, which is the state this test needs.
    ASSERT_LT(std::stoi(top->m_Diamond->text()), 50);
    UserData::Diamond(UserData::Diamond() + BigNumber(30));
    bool done = false;
    top->ShowAddDiamondTween({540, 1080, 0}, 30, [&] { done = true; });
    int highest = 0;
    while (!done && engine::Time::time() < 6.0f) {
        harness.Step();
        // Looking at every frame catches a figure that overshoots for a moment and then falls
        // back, which the final label would hide.
        highest = std::max(highest, std::stoi(top->m_Diamond->text()));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(highest, 80) << "10 + 40 + 30";
    EXPECT_EQ(top->m_Diamond->text(), "80");
}

TEST_F(TopPanelTest,
       TheLevelLabelIsTheTargetOfTheExperienceFlightAndThePlayerButtonOpensTheProfile) {
    ReturningPlayer({1});
    Build();
    // Whatever flies to the level label asks for this point, so moving the label has to move it
    // too.
    EXPECT_EQ(top->GetPlayerLvPos(), Vector2(100, 2050));
    pointer.Tap({100, 1960});
    EXPECT_TRUE(Shown(playerInfo));
}

}  // namespace
}  // namespace mainscreen_test
