// The grid's timers: income every 5 s (faster and doubled under the boosts), the free gun every
// 30 s, supply guns, boxes opening by a tap or after 5 s, the automatic merge, the merge hint
// and the sell hint.
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"
#include "tests/game/economy/main_screen_scene.h"

namespace mainscreen_test {
namespace {

// Tests build the main screen from a saved player, step simulated time to just short of a deadline
// and then just past it, and compare gold, saved slots and the cells' look on both sides.
// Preferences and slots are written first and Build comes after them, so the screen starts from
// those values. A test that changes the grid in mid-run writes the slot, saves it and calls
// ItemSetGun with the same gun, which keeps the save and the cell in agreement. Tests that loop
// over cases call Fresh before setting up the next player, because their expected figures start
// from an untouched save.
class TimersTest : public MainScreenTest {
  protected:
    void Player(const std::vector<int>& slots, int level = 1) {
        ReturningPlayer(slots);
        engine::Prefs::SetInt("user_Level", level);
        engine::Prefs::SetInt("user_MaxMergeGunId", 25);  // no new-gun panels
        Build();
    }
    // Counts over 12 saved slots, not over the cells on screen, so a gun still in its box counts
    // too: its id is saved when the box drops.
    int Guns() const { return 12 - EmptyCells(12); }
    int EmptyCells(int unlocked) const {
        int empty = 0;
        for (int i = 0; i < unlocked; ++i) empty += SavedSlot(i) == 0;
        return empty;
    }
};

TEST_F(TimersTest, EachGunPaysItsIncomeEveryFiveSeconds) {
    Player({1, 2});
    // 4.9 s and then 0.2 s more put the two checks at 4.9 s and 5.1 s, either side of the first
    // payment.
    harness.StepSeconds(4.9);
    EXPECT_EQ(UserData::Gold(), BigNumber(1000));
    harness.StepSeconds(0.2);
    EXPECT_EQ(UserData::Gold(), BigNumber(1075)) << "25 from gun 1 and 50 from gun 2";
    EXPECT_EQ(top->m_Gold->text(), UserData::Gold().ToString());
    EXPECT_TRUE(Shown(Cell(0)->m_ProfitGroup));
    EXPECT_EQ(Cell(0)->m_ProfitTxt->text(), "+25");
    harness.StepSeconds(1.0);
    EXPECT_FALSE(Shown(Cell(0)->m_ProfitGroup)) << "the popup rises and fades in 0.9 s";
    // The clock now stands at 10.1 s, just past the second payment: 1075 + 75 = 1150.
    harness.StepSeconds(4.0);
    EXPECT_EQ(UserData::Gold(), BigNumber(1150));
}

TEST_F(TimersTest, BoostsSpeedUpAndDoubleTheIncome) {
    const struct {
        const char* name;
        bool quicken, doubled;
        double seconds;
        int gold;
        const char* popup;
    } cases[] = {
        {"five-fold speed ticks every second", true, false, 1.05, 1025, "+25"},
        {"double income pays each tick twice", false, true, 5.05, 1050,
         "+25<color=#ffff00> x<size=42>2</size></color>"},
        {"both together", true, true, 1.05, 1050, "+25<color=#ffff00> x<size=42>2</size></color>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ReturningPlayer({1});
        // Zero leaves a boost off. Both values are written in every round, so a case never depends
        // on what the one before it had switched on.
        engine::Prefs::SetInt("user_ProfitQuickenTime", c.quicken ? 60000 : 0);
        engine::Prefs::SetInt("user_DoubleProfitTime", c.doubled ? 60000 : 0);
        Build();
        harness.StepSeconds(c.seconds);
        EXPECT_EQ(UserData::Gold(), BigNumber(c.gold));
        EXPECT_EQ(Cell(0)->m_ProfitTxt->text(), c.popup);
        EXPECT_EQ(page->m_ProfitPower->text(), c.doubled ? "200%" : "100%");
    }
}

TEST_F(TimersTest, AFreeGunDropsEveryThirtySecondsAndItsBoxOpensAfterFive) {
    ReturningPlayer({1});
    // Fixes which gun will drop, so the saved id and the later income of 103 can be checked
    // exactly.
    engine::Prefs::SetInt("user_FreeGunID", 3);
    Build();
    harness.StepSeconds(29.9);
    EXPECT_EQ(Cell(1)->CfgId, 0);
    // Now at 30.1 s. Cell 1 is the first empty cell, as gun 1 stands in cell 0.
    harness.StepSeconds(0.2);
    EXPECT_EQ(SavedSlot(1), 3) << "saved at once, as its gun";
    EXPECT_EQ(Cell(1)->CfgId, 3);
    EXPECT_TRUE(Cell(1)->isBox);
    EXPECT_EQ(Cell(1)->m_SlotBox->sprite(), Cell(1)->m_FreeBoxSprite);
    // The box drops in from 400 above, transparent, and fades in after landing.
    harness.StepSeconds(0.45);
    auto* box = static_cast<RectTransform*>(Cell(1)->m_SlotBox->transform());
    EXPECT_EQ(box->anchoredPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Cell(1)->m_SlotBox->color().a, 1.0f);
    EXPECT_TRUE(Cell(1)->BoxTipPlaying());
    // Read at about 30.5 s, after gun 1's payment at 30 s and before the one at 35 s, so the sums
    // below start between two payments.
    const BigNumber gold = UserData::Gold();
    // This reaches 34.95 s, just short of 5 s after the drop; the next 0.2 s crosses it.
    harness.StepSeconds(4.4);
    EXPECT_TRUE(Cell(1)->isBox);
    harness.StepSeconds(0.2);
    EXPECT_FALSE(Cell(1)->isBox) << "opened 5 s after it dropped";
    EXPECT_TRUE(Cell(1)->m_Group->activeSelf());
    EXPECT_TRUE(Shown(Cell(1)->m_MergeEffect));
    EXPECT_FALSE(Cell(1)->BoxTipPlaying());
    // The box paid nothing while closed (only gun 1 did); gun 3's first income comes 5 s after
    // its box opened.
    EXPECT_EQ(UserData::Gold(), gold + BigNumber(25));
    // Gun 1 pays again at 40 s, and gun 3, out of its box since 35 s, pays its first 103 at the
    // same time.
    harness.StepSeconds(5.0);
    EXPECT_EQ(UserData::Gold(), gold + BigNumber(25 + 25 + 103));
}

TEST_F(TimersTest, ATappedBoxOpensAtOnceAndPaysFiveSecondsLater) {
    // A grid without any other gun, so that all income is the box's gun's.
    Player({});
    UserData::Slots()[2] = 4;
    UserData::Slots().Save();
    grid->ItemSetGun(4, 2, SlotType::Ad);
    EXPECT_EQ(Cell(2)->m_SlotBox->sprite(), Cell(2)->m_AdBoxSprite);
    // Short of the 5 s after which the box would open by itself, so the opening below is due to
    // the tap.
    harness.StepSeconds(3.0);
    pointer.Tap(CellCentre(2));
    EXPECT_FALSE(Cell(2)->isBox);
    EXPECT_TRUE(Shown(Cell(2)->m_MergeEffect));
    // Its income timer starts at the opening: the three seconds as a box do not count.
    harness.StepSeconds(4.9);
    // About 7.9 s have passed since the box appeared but 4.9 s since it opened. A timer counting
    // from the drop would have paid by now.
    EXPECT_EQ(UserData::Gold(), BigNumber(1000));
    harness.StepSeconds(0.2);
    EXPECT_EQ(UserData::Gold(), BigNumber(1000 + 209)) << "gun 4 pays 209 every 5 s";
}

TEST_F(TimersTest, WithAFullGridThisPeriodsFreeGunIsSkipped) {
    // At level 1 four cells are in use, so these four guns leave no room for a free one.
    Player({1, 2, 3, 4});
    harness.StepSeconds(30.1);
    EXPECT_EQ(EmptyCells(4), 0);
    // A cell empties: the next free gun comes at 60 s, not at once.
    UserData::Slots()[3] = 0;
    UserData::Slots().Save();
    grid->ItemSetGun(0, 3, SlotType::None);
    // 30.1 + 29.7 = 59.8 s: the cell has been empty for almost a whole period and must still be
    // empty. The 0.3 s that follow cross the 60 s mark.
    harness.StepSeconds(29.7);
    EXPECT_EQ(SavedSlot(3), 0);
    harness.StepSeconds(0.3);
    EXPECT_EQ(SavedSlot(3), 1);
}

TEST_F(TimersTest, SupplyGunsDropOnePerFrameIntoEmptyCellsAndHoldTheFreeGunBack) {
    // Two of the four cells are taken, so two of the four pending guns find a place and two have
    // to wait.
    ReturningPlayer({4, 4});
    engine::Prefs::SetInt("user_GunSupplyBoxNum", 4);
    Build();
    // Gun 4 is the top gun: its supply list is "2,3".
    EXPECT_EQ(UserData::GunSupplyBoxNum(), 3) << "the first frame dropped one";
    harness.Step();
    EXPECT_EQ(UserData::GunSupplyBoxNum(), 2);
    harness.Step();
    EXPECT_EQ(UserData::GunSupplyBoxNum(), 2) << "no empty cell is left";
    for (int i = 2; i < 4; ++i) {
        // Either gun of the list may come, so the check accepts both.
        EXPECT_TRUE(SavedSlot(i) == 2 || SavedSlot(i) == 3) << i;
        EXPECT_TRUE(Cell(i)->isBox);
    }
    // While guns are pending the free-gun timer stands still.
    UserData::Slots()[0] = 0;
    UserData::Slots().Save();
    grid->ItemSetGun(0, 0, SlotType::None);
    // Emptying the cell does not itself drop a gun; the next frame does.
    EXPECT_EQ(UserData::GunSupplyBoxNum(), 2);
    harness.Step();
    EXPECT_EQ(UserData::GunSupplyBoxNum(), 1) << "a cell freed takes the next supply gun";
    EXPECT_NE(SavedSlot(0), 0);
    UserData::Slots()[0] = 0;
    UserData::Slots().Save();
    grid->ItemSetGun(0, 0, SlotType::None);
    harness.Step();
    EXPECT_EQ(UserData::GunSupplyBoxNum(), 0);
    // The last pending gun dropped in this very frame, so no frame so far has moved the free-gun
    // timer on from zero.
    EXPECT_EQ(grid->mFreeTime, 0.0f);
}

TEST_F(TimersTest, TheAutomaticMergeMergesOnePairASecondAndWaitsWhileAPanelIsOpen) {
    ReturningPlayer({5, 5, 6, 6, 7, 7, 8, 8});
    engine::Prefs::SetInt("user_Level", 9);  // no level-up panel from these merges
    // These merges make guns 6 and higher. With 25 saved as the highest merged gun they open no
    // new-gun panel, which would disturb the count of merges.
    engine::Prefs::SetInt("user_MaxMergeGunId", 25);
    engine::Prefs::SetInt("user_AutoMergeTime", 10000);
    Build();
    harness.StepSeconds(0.9);
    // A merge turns two guns into one, so the count falls by exactly one per merge: 8 at 0.9 s, 7
    // at 1.2 s, 6 at 2.2 s.
    EXPECT_EQ(Guns(), 8);
    harness.StepSeconds(0.3);
    EXPECT_EQ(Guns(), 7);
    EXPECT_EQ(SavedSlot(1), 6) << "cell 0 merges into cell 1";
    harness.StepSeconds(1.0);
    EXPECT_EQ(Guns(), 6);
    // A panel stops the merging and its countdown.
    quickenPanel->Show({}, 0.6f, Vector3::zero());
    harness.StepSeconds(3.0);
    EXPECT_EQ(Guns(), 6);
    quickenPanel->Hide(0.3f);
    harness.StepSeconds(1.0);
    EXPECT_EQ(Guns(), 5);
    // So does a gun held under the finger.
    const int held = grid->GetMergeItemIndex().first;
    pointer.Press(CellCentre(held));
    pointer.MoveTo(CellCentre(held) + Vector2(20, 0), 2);
    harness.StepSeconds(2.5);
    EXPECT_EQ(Guns(), 5);
    pointer.Release();
    harness.StepSeconds(1.1);

    EXPECT_EQ(Guns(), 4);
}

TEST_F(TimersTest, EveryTwentySecondsAMergeablePairWobblesForFiveSeconds) {
    // The two guns 3 in cells 1 and 3 are the only pair. Cell 0 has no partner and must stay
    // still.
    Player({1, 3, 2, 3});
    harness.StepSeconds(19.9);
    EXPECT_FALSE(Cell(1)->MergeTipPlaying());
    harness.StepSeconds(0.2);
    EXPECT_TRUE(Cell(1)->MergeTipPlaying());
    EXPECT_TRUE(Cell(3)->MergeTipPlaying());
    EXPECT_TRUE(Shown(Cell(1)->m_MergeBg));
    EXPECT_FALSE(Cell(0)->MergeTipPlaying());
    // At 25.1 s the hint is over, and the icon must be back at full scale, not left at some point
    // of the wobble.
    harness.StepSeconds(5.0);
    EXPECT_FALSE(Cell(1)->MergeTipPlaying());
    EXPECT_FALSE(Shown(Cell(1)->m_MergeBg));
    EXPECT_EQ(Cell(1)->Icon()->transform()->localScale(), Vector3::one());
}

TEST_F(TimersTest, AFullGridWithoutPairsShowsTheWayToTheBinFourTimes) {
    const struct {
        const char* name;
        std::vector<int> slots;
        int handCell;  // -1: no hand
    } cases[] = {
        {"lowest usable level first", {3, 2, 4, 5}, 1},
        {"only last-row guns: cell 0", {25, 25, 25, 25}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Player(c.slots);
        harness.StepSeconds(20.05);
        Image* hand = grid->m_GuideHandImg;
        ASSERT_TRUE(Shown(hand));
        engine::uitest::ExpectVec(Screen(hand->transform()),
                                  Screen(Cell(c.handCell)->Icon()->transform()), 0.5f);
        // The cell under the hand wobbles exactly when its IsUse is true, so one check serves both
        // cases.
        EXPECT_EQ(Cell(c.handCell)->MergeTipPlaying(), Cell(c.handCell)->IsUse());
        // The hand is already on screen, so this appearance is counted here. The loop then adds
        // one for each change from hidden to shown, which needs three more to reach four.
        int appearances = 1;
        bool wasShown = true;
        for (int frame = 0; frame < 60 * 8; ++frame) {
            harness.Step();
            const bool shown = Shown(hand);
            if (shown && !wasShown) ++appearances;
            wasShown = shown;
        }
        EXPECT_EQ(appearances, 4);
        EXPECT_FALSE(Shown(hand));
        EXPECT_FALSE(grid->mRemoveImgTween.isPlaying());
        EXPECT_FALSE(Cell(c.handCell)->MergeTipPlaying());
    }
}

TEST_F(TimersTest, NoSellHintWhileACellIsEmptyOrABoxIsUnopened) {
    for (bool withBox : {false, true}) {
        SCOPED_TRACE(withBox);
        Fresh();
        Player({1, 2, 3, 0});
        if (withBox) {
            UserData::Slots()[3] = 4;
            UserData::Slots().Save();
            grid->ItemSetGun(4, 3, SlotType::Ad);
            // From -100 the timer needs 130 s to reach its 30 s period, far beyond the 20.5 s of
            // this test.
            grid->mFreeTime = -100.0f;
            Cell(3)->boxShowTime = -100.0f;  // it stays closed
        } else {
            grid->mFreeTime = -100.0f;  // no free gun fills the cell
        }
        // Half a second past the 20 s at which a full grid of opened guns without a pair would
        // show the hand.
        harness.StepSeconds(20.5);
        EXPECT_FALSE(Shown(grid->m_GuideHandImg));
        EXPECT_FALSE(grid->mRemoveImgTween.isPlaying());
    }
}

}  // namespace
}  // namespace mainscreen_test
