// The merge grid: cells and their layout, and the drag that merges, swaps, moves or sells, driven
// through the event system of a headless main screen.
#include <gtest/gtest.h>

#include "game/core/user_data_helper.h"
#include "game/economy/slot_controller.h"
#include "tests/game/economy/main_screen_scene.h"

namespace mainscreen_test {
namespace {

class GridTest : public MainScreenTest {
  protected:
    // A player past the tutorial with these guns and, at level 9, all 12 cells unlocked.
    void Player(const std::vector<int>& slots, int level = 1) {
        ReturningPlayer(slots);
        engine::Prefs::SetInt("user_Level", level);
        Build();
    }
    std::vector<int> Saved() const {
        return std::vector<int>(UserData::Slots().begin(), UserData::Slots().end());
    }
    static std::vector<int> Slots(std::vector<int> first) {
        first.resize(12, 0);
        return first;
    }
};

// --- Cells and layout ---

TEST_F(GridTest, CellsPerRowByUnlockedCount) {
    const struct {
        int unlocked;
        std::array<int, 3> rows;
    } cases[] = {{1, {2, 2, 0}},  {4, {2, 2, 0}},  {5, {3, 2, 0}}, {6, {3, 3, 0}},
                 {7, {3, 3, 1}},  {8, {3, 3, 2}},  {9, {3, 3, 3}}, {10, {4, 3, 3}},
                 {11, {4, 4, 3}}, {12, {4, 4, 4}}, {13, {4, 4, 4}}};
    for (const auto& c : cases)
        EXPECT_EQ(SlotLayoutController::GridFor(c.unlocked), c.rows) << c.unlocked;
}

TEST_F(GridTest, SevenCellsStandInRowsOfThreeThreeAndOneEachCentred) {
    Player({1}, 4);  // level 4 unlocks 7 cells
    const SlotLayoutController* layout = grid->m_Container;
    EXPECT_EQ(layout->GetCurrentGrid(), (std::array<int, 3>{3, 3, 1}));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Shown(Cell(i)), i < 7) << i;
    auto anchored = [this](int i) {
        return static_cast<RectTransform*>(Cell(i)->transform())->anchoredPosition();
    };
    // Rows of 200-wide cells with 20 between them, centred on the 1080 canvas; three rows of
    // 200 with 40 between them centred in the grid's 1000 height.
    const float firstRow = -(1000.0f - (3 * 200 + 2 * 40)) / 2;  // -160
    EXPECT_EQ(anchored(0), Vector2(220, firstRow));
    EXPECT_EQ(anchored(2), Vector2(660, firstRow));
    EXPECT_EQ(anchored(3), Vector2(220, firstRow - 240));
    EXPECT_EQ(anchored(6), Vector2(440, firstRow - 480)) << "the single bottom cell is centred";
}

TEST_F(GridTest, ALevelRiseThatUnlocksNothingMovesNothing) {
    Player({1}, 9);
    ASSERT_EQ(grid->m_Container->lastUnlocked(), 12);
    auto* cell = static_cast<RectTransform*>(Cell(5)->transform());
    const Vector2 before = cell->anchoredPosition();
    cell->SetAnchoredPosition({1, 1});  // moved by hand: a re-layout would put it back
    UserData::Level(10);
    grid->OnLevelUp();
    EXPECT_EQ(cell->anchoredPosition(), Vector2(1, 1));
    EXPECT_NE(before, Vector2(1, 1));
}

TEST_F(GridTest, CellStatesAndWhichCellsTakePartInMerges) {
    Player({3, 25, 0, 2}, 2);
    grid->ItemSetGun(5, 3, SlotType::Ad);
    const struct {
        int cell;
        int id;
        bool isUse;
        const char* iconName;
    } cases[] = {
        {0, 3, true, "gunslot_icon_3"},
        {1, 25, false, "gunslot_icon_25"},  // the last gun of the merge table
        {2, 0, false, "gunslot_icon_0"},    // empty: its hidden icon is named for 0
        {3, 5, false, "gunslot_icon_5"},    // an unopened box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        SlotItem* cell = Cell(c.cell);
        EXPECT_EQ(cell->CfgId, c.id);
        EXPECT_EQ(cell->IsUse(), c.isUse);
        EXPECT_EQ(cell->Icon()->gameObject()->name(), c.iconName);
        EXPECT_EQ(Shown(cell->Icon()), c.id > 0);
        cell->ShowMergeTip();
        cell->ShowTargetTip();
        EXPECT_EQ(cell->MergeTipPlaying(), c.isUse) << "only usable cells wobble";
        EXPECT_EQ(Shown(cell->m_Border), c.isUse) << "only usable cells light up";
    }
    EXPECT_TRUE(Shown(Cell(3)->m_SlotBox));
    EXPECT_FALSE(Cell(3)->m_Group->activeSelf());
    EXPECT_EQ(Cell(0)->m_Level->text(), "3");
}

TEST_F(GridTest, AnUnopenedBoxOfTheLastRunComesBackAsAPlainGun) {
    ReturningPlayer({1});
    Build();
    const int index = UserDataHelper::GetNullSlotIndex();
    UserData::Slots()[static_cast<std::size_t>(index)] = 4;
    UserData::Slots().Save();
    grid->ItemSetGun(4, index, SlotType::Free);
    ASSERT_TRUE(Cell(index)->isBox);
    Restart();
    Build();
    EXPECT_EQ(Cell(index)->CfgId, 4);
    EXPECT_FALSE(Cell(index)->isBox);
    EXPECT_TRUE(Cell(index)->m_Group->activeSelf());
}

// --- Drag and merge ---

TEST_F(GridTest, DraggingAGunOntoItsEqualMergesThemWithFlightsVibrationAndExperience) {
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
    Player({3, 0, 3, 1});
    UserData::IsShock(true);
    const BigNumber expBefore = UserData::Exp();
    pointer.Press(CellCentre(0));
    pointer.MoveTo(CellCentre(0) + Vector2(30, 0), 2);
    // The drag lifts the gun: the cell dims, the copy shows, the equal gun pulses.
    EXPECT_TRUE(grid->_Draging);
    EXPECT_FLOAT_EQ(Cell(0)->Icon()->color().a, 0.5f);
    EXPECT_TRUE(Shown(grid->m_CursorImg));
    EXPECT_TRUE(Cell(2)->TargetTipPlaying());
    EXPECT_FALSE(Cell(3)->TargetTipPlaying());
    pointer.MoveTo(CellCentre(2), 4);
    pointer.Release();
    // At once: the saved list holds the result and the source is empty.
    EXPECT_EQ(Saved(), Slots({0, 0, 4, 1}));
    EXPECT_EQ(Cell(0)->CfgId, 0);
    EXPECT_EQ(Cell(2)->CfgId, 3) << "the target shows the old gun until the flight lands";
    EXPECT_FALSE(Cell(2)->TargetTipPlaying());
    EXPECT_EQ(Pulses(), 0u);
    harness.StepSeconds(0.12);
    EXPECT_EQ(Cell(2)->CfgId, 4);
    EXPECT_TRUE(Shown(Cell(2)->m_MergeEffect));
    EXPECT_EQ(Pulses(), 1u);
    EXPECT_EQ(UserData::Exp(), expBefore) << "the experience is still flying";
    EXPECT_TRUE(grid->m_AddExpFlyEffect->gameObject()->activeSelf());
    harness.StepSeconds(0.42);
    EXPECT_EQ(UserData::Exp(), expBefore + BigNumber(500)) << "gun 3's merge experience";
    EXPECT_FALSE(grid->m_AddExpFlyEffect->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(expBurst));
    EXPECT_EQ(UserData::MaxMergeGunId(), 4);
    EXPECT_EQ(UserData::CurrentGunID(), 4);
    EXPECT_TRUE(Shown(unlockPanel));
    EXPECT_EQ(unlockPanel->mGunId, 4);
}

TEST_F(GridTest, AMergeWhileAPanelIsOpenCreditsTheExperienceOnArrivalWithoutFlightOrEffect) {
    Player({2, 2});
    UIMain::IsShowPanel = true;
    grid->Merge(Cell(0), Cell(1));
    harness.StepSeconds(0.12);
    EXPECT_EQ(Cell(1)->CfgId, 3);
    EXPECT_EQ(UserData::Exp(), BigNumber(250));
    EXPECT_FALSE(grid->m_AddExpFlyEffect->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(Cell(1)->m_MergeEffect));
}

TEST_F(GridTest, MergingToAGunAlreadyReachedOpensNoNewGunPanel) {
    ReturningPlayer({2, 2});
    engine::Prefs::SetInt("user_MaxMergeGunId", 6);
    engine::Prefs::SetInt("user_CurrentGunID", 5);
    Build();
    grid->Merge(Cell(0), Cell(1));
    EXPECT_EQ(UserData::MaxMergeGunId(), 6);
    EXPECT_EQ(UserData::CurrentGunID(), 5);
    harness.StepSeconds(0.6);
    EXPECT_EQ(Cell(1)->CfgId, 3);
    EXPECT_FALSE(Shown(unlockPanel));
}

TEST_F(GridTest, MergeExperienceThatReachesTheCapRaisesTheLevelAndUnlocksCells) {
    ReturningPlayer({4, 4});
    engine::Prefs::SetString("user_Exp", "600");
    engine::Prefs::SetInt("user_MaxMergeGunId", 9);
    Build();
    DragCell(0, CellCentre(1));
    harness.StepSeconds(0.6);
    // 600 + 1000 passes level 1's cap of 750: level 2 with 850 left over.
    EXPECT_EQ(UserData::Level(), 2);
    EXPECT_EQ(UserData::Exp(), BigNumber(850));
    EXPECT_TRUE(Shown(levelUpPanel));
    EXPECT_EQ(levelUpPanel->mGold, BigNumber(500));
    EXPECT_TRUE(Shown(Cell(4))) << "level 2 unlocks a fifth cell";
    EXPECT_EQ(top->m_UserLevel->text(), "2");
}

TEST_F(GridTest, TwoGunsOfTheLastRowDoNotMergeAndTheDimmedIconReturnsToNormal) {
    Player({25, 25});
    DragCell(0, CellCentre(1));
    harness.StepSeconds(0.6);
    EXPECT_EQ(Saved(), Slots({25, 25}));
    EXPECT_FLOAT_EQ(Cell(0)->Icon()->color().a, 1.0f);
    EXPECT_FALSE(Shown(grid->m_CursorImg));
}

TEST_F(GridTest, DropsOnOtherGunsSwapAndOnEmptyCellsMove) {
    Player({1, 2, 0, 3});
    DragCell(0, CellCentre(1));
    EXPECT_EQ(Saved(), Slots({2, 1, 0, 3}));
    EXPECT_EQ(Cell(0)->CfgId, 2);
    EXPECT_EQ(Cell(1)->CfgId, 1);
    DragCell(3, CellCentre(2));
    EXPECT_EQ(Saved(), Slots({2, 1, 3, 0}));
    EXPECT_EQ(Cell(3)->CfgId, 0);
    EXPECT_FALSE(Shown(Cell(3)->Icon()));
}

TEST_F(GridTest, TheDropTargetIsTheFirstCellWhoseRectangleWidenedBy50HoldsTheDrop) {
    // Cell 0 is empty, cell 1 holds gun 2, and the gun 1 of cell 2 is dragged: a drop on cell 0
    // moves it, a drop on cell 1 swaps it, a drop on no cell leaves everything.
    const struct {
        const char* name;
        Vector2 offset;  // from cell 0's top-right corner; cell 1 starts 20 to its right
        std::vector<int> after;
    } cases[] = {
        {"where both margins overlap the lower slot wins", {40, -100}, {1, 2, 0}},
        {"40 beyond cell 1's right edge", {260, -100}, {0, 1, 2}},
        {"55 beyond cell 1's right edge", {275, -100}, {0, 2, 1}},
        {"40 below cell 0", {-100, -240}, {1, 2, 0}},
        {"far below every cell", {-100, -500}, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Player({0, 2, 1});
        const Vector2 corner = Screen(Cell(0)->transform()) + Vector2(200, 0);
        DragCell(2, corner + c.offset);
        EXPECT_EQ(Saved(), Slots(c.after));
    }
}

TEST_F(GridTest, ADropOnAnUnopenedBoxIsADropOnNoCell) {
    Player({1, 0});
    grid->ItemSetGun(3, 1, SlotType::Free);
    UserData::Slots()[1] = 3;
    UserData::Slots().Save();
    DragCell(0, CellCentre(1));
    EXPECT_EQ(Saved(), Slots({1, 3}));
    EXPECT_TRUE(Cell(1)->isBox);
}

TEST_F(GridTest, DragsThatDoNotStartOnAGunAreIgnored) {
    Player({0, 2});
    grid->ItemSetGun(3, 2, SlotType::Ad);
    UserData::Slots()[2] = 3;
    UserData::Slots().Save();
    DragCell(0, CellCentre(1));  // an empty cell
    DragCell(2, CellCentre(0));  // an unopened box
    EXPECT_EQ(Saved(), Slots({0, 2, 3}));
    EXPECT_FALSE(grid->_Draging);
}

TEST_F(GridTest, TheBinSellsOncePastTutorialStepThree) {
    // Step 3 lasts while no gun has reached level 2, and step 4 lets go of the grid from stage 3.
    for (int step : {3, 4, 5}) {
        SCOPED_TRACE(step);
        Fresh();
        ReturningPlayer({1, 1}, step);
        engine::Prefs::SetInt("user_Stage", 3);
        Build();
        ASSERT_EQ(UserData::Guide(), step);
        EXPECT_EQ(Shown(bin), step > 3) << "the bin shows from step 4";
        DragCell(1, BinCentre());
        if (step == 3) {
            EXPECT_EQ(Saved(), Slots({1, 1}));
            EXPECT_EQ(UserData::Gold(), BigNumber(1000));
        } else {
            EXPECT_EQ(Saved(), Slots({1, 0}));
            EXPECT_EQ(UserData::Gold(), BigNumber(1100)) << "gun 1 was never bought: 100";
            EXPECT_EQ(top->m_Gold->text(), "1.1K");
        }
    }
}

// The refund is the price of the gun's latest gold purchase, and the purchase is taken back.
TEST_F(GridTest, SellingRefundsTheLatestPurchasePrice) {
    const struct {
        const char* counts;  // saved purchase counts
        BigNumber refund;
        const char* countsAfter;
    } cases[] = {
        {"1#3", BigNumber("123.21"), "1#2"},  // 100 x 1.11^2, the third purchase
        {"1#1", BigNumber(100), "1#0"},
        {"1#0", BigNumber(100), "1#0"},
        {"", BigNumber(100), ""},  // never bought: the base price, and no entry is made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts);
        Fresh();
        ReturningPlayer({1, 1});
        engine::Prefs::SetString("user_GunBuyCount", c.counts);
        Build();
        DragCell(0, BinCentre());
        EXPECT_EQ(UserData::Gold(), BigNumber(1000) + c.refund);
        EXPECT_EQ(engine::Prefs::GetString("user_GunBuyCount", ""), c.countsAfter);
        EXPECT_EQ(Saved(), Slots({0, 1}));
    }
}

TEST_F(GridTest, BuyingAndSellingAtOnceRestoresGoldAndPrice) {
    Player({1});
    page->mQuickBuyGunId = 1;
    page->OnQuickBuyClick();
    page->OnQuickBuyClick();
    const BigNumber gold = UserData::Gold();
    const BigNumber price = UserDataHelper::GetGunGold(1);
    page->mQuickBuyGunId = 1;
    page->OnQuickBuyClick();
    DragCell(3, BinCentre());
    EXPECT_EQ(UserData::Gold(), gold);
    EXPECT_EQ(UserDataHelper::GetGunGold(1), price);
}

// The automatic merge waits during a drag; should anything else empty the dragged cell, its drop
// must neither merge nor sell a gun 0.
TEST_F(GridTest, ADraggedGunEmptiedUnderTheFingerIsDroppedNowhere) {
    for (bool onBin : {false, true}) {
        SCOPED_TRACE(onBin);
        Fresh();
        Player({2, 0});
        pointer.Press(CellCentre(0));
        pointer.MoveTo(onBin ? BinCentre() : CellCentre(1), 4);
        UserData::Slots()[0] = 0;
        UserData::Slots().Save();
        grid->ItemSetGun(0, 0, SlotType::None);
        pointer.Release();
        harness.StepSeconds(0.6);
        EXPECT_EQ(Saved(), Slots({0, 0}));
        EXPECT_EQ(Cell(1)->CfgId, 0) << "no gun 1 made from a gun 0";
        EXPECT_EQ(UserData::Gold(), BigNumber(1000));
        EXPECT_EQ(UserData::Exp(), BigNumber(0));
    }
}

}  // namespace
}  // namespace mainscreen_test
