// The shipped layouts a player reads as a row or a column keep their order and their spacing, and
// stand inside what holds them: the boosts column, the rows of the merge grid and its columns, the
// store's rows and the victory's reward rows. The roll's result is checked for what the player
// needs (both amounts fully on screen, gold then diamond, nothing overlapping) rather than for its
// spacing.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/ui_random_power.h"
#include "game/core/user_data.h"
#include "game/economy/panels/buff_item.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/shipped/shipped_scene_fixture.h"

namespace shipped_test {
namespace {

constexpr float kAnyGap = std::numeric_limits<float>::quiet_NaN();

enum class Line {
    Boosts,
    GridTopRow,
    GridMiddleRow,
    GridBottomRow,
    GridLeftColumn,
    GridRightColumn,
    StoreRows,
    VictoryRewards
};
enum class Axis { Row, Column };

struct LineCase {
    const char* name;
    Line line;
    Axis axis;
    float gap;     // between neighbours, in screen pixels
    bool centred;  // the line's middle along its axis is its holder's middle
};

const LineCase kLines[] = {
    {"BoostsColumn", Line::Boosts, Axis::Column, 15, false},
    {"GridTopRow", Line::GridTopRow, Axis::Row, 20, true},
    {"GridMiddleRow", Line::GridMiddleRow, Axis::Row, 20, true},
    {"GridBottomRow", Line::GridBottomRow, Axis::Row, 20, true},
    {"GridLeftColumn", Line::GridLeftColumn, Axis::Column, 40, true},
    {"GridRightColumn", Line::GridRightColumn, Axis::Column, 40, true},
    {"StoreRows", Line::StoreRows, Axis::Column, 14, false},
    {"VictoryRewards", Line::VictoryRewards, Axis::Column, 10, false},
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// The parts of a line in reading order (left to right, top to bottom), and what must hold them.
struct Parts {
    std::vector<ScreenRect> items;
    ScreenRect holder;
};

// Reading order with the gap between neighbours (any gap of at least 0 for kAnyGap), aligned
// across the line, each part inside the holder, and the whole line centred in it when asked.
void ExpectLine(const Parts& parts, Axis axis, float gap, bool centred = false) {
    ASSERT_GE(parts.items.size(), 2u) << "a line of fewer than two parts";
    if (centred) {
        const ScreenRect& a = parts.items.front();
        const ScreenRect& b = parts.items.back();
        const ScreenRect& h = parts.holder;
        if (axis == Axis::Row)
            EXPECT_NEAR(a.xMin + b.xMax, h.xMin + h.xMax, 1.0f) << "not centred in its holder";
        else
            EXPECT_NEAR(a.yMax + b.yMin, h.yMin + h.yMax, 1.0f) << "not centred in its holder";
    }
    for (std::size_t i = 0; i < parts.items.size(); ++i) {
        SCOPED_TRACE("part " + std::to_string(i));
        const ScreenRect& r = parts.items[i];
        EXPECT_TRUE(r.Inside(parts.holder))
            << "x " << r.xMin << ".." << r.xMax << " y " << r.yMin << ".." << r.yMax
            << " outside x " << parts.holder.xMin << ".." << parts.holder.xMax << " y "
            << parts.holder.yMin << ".." << parts.holder.yMax;
        if (i == 0) continue;
        const ScreenRect& p = parts.items[i - 1];
        EXPECT_FALSE(r.Overlaps(p));
        const float between = axis == Axis::Row ? r.xMin - p.xMax : p.yMin - r.yMax;
        if (std::isnan(gap))
            EXPECT_GE(between, -0.5f) << "out of order";
        else
            EXPECT_NEAR(between, gap, 0.5f);
        const float across = axis == Axis::Row ? (r.yMin + r.yMax) - (p.yMin + p.yMax)
                                               : (r.xMin + r.xMax) - (p.xMin + p.xMax);
        EXPECT_NEAR(across / 2, 0.0f, 0.5f) << "not aligned with the part before";
    }
}

class LayoutLineTest : public ShippedSceneTest, public ::testing::WithParamInterface<LineCase> {
  protected:
    // A player of level 9, whose grid opens all 12 cells in three rows of four.
    void LoadFullGrid() {
        ReturningPlayer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        UserData::Level(9);
        UserData::MaxMergeGunId(12);
        UserData::Reset();
        Load();
        harness.Step(2);
    }
    ScreenRect Cell(int i) const {
        return OnScreen(gamescene_test::GameSceneTest::Cell(i)->transform());
    }

    // The victory of stage 1 (100 gold and 2 diamonds), once its close button has come in.
    BattleVictoryPanel* ShowVictory() {
        main->ShowBattleVictoryPanel();
        auto* victory = dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
        EXPECT_TRUE(victory);
        if (!victory) return nullptr;
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                return victory->m_CloseGroup->gameObject()->activeInHierarchy() &&
                       victory->m_CloseGroup->alpha() >= 1.0f;
            },
            6.0));
        return victory;
    }

    Parts Gather(Line line) {
        Parts parts{{}, Screen()};
        switch (line) {
            case Line::Boosts: {
                // The boosts by the names the player reads, top to bottom.
                for (const char* key : {"UI_加速x5", "UI_双倍收益", "UI_自动合成"})
                    for (const auto& item : main->m_MainPage->GetComponentsInChildren<BuffItem>())
                        if (item->m_Tip &&
                            item->m_Tip->GetComponent<content::LocalizedLabel>()->key() == key)
                            parts.items.push_back(OnScreen(item->transform()));
                break;
            }
            case Line::GridTopRow:
            case Line::GridMiddleRow:
            case Line::GridBottomRow: {
                const int row = static_cast<int>(line) - static_cast<int>(Line::GridTopRow);
                for (int i = 0; i < 4; ++i) parts.items.push_back(Cell(row * 4 + i));
                parts.holder = OnScreen(AtPath("MainPage/GridPlate")->transform());
                break;
            }
            case Line::GridLeftColumn:
            case Line::GridRightColumn: {
                const int column = line == Line::GridLeftColumn ? 0 : 3;
                for (int row = 0; row < 3; ++row) parts.items.push_back(Cell(row * 4 + column));
                parts.holder = OnScreen(AtPath("MainPage/GridPlate")->transform());
                break;
            }
            case Line::StoreRows: {
                // The list opens with the top gun's row third from the top: the rows of guns 10
                // to 16 for a top gun 12, inside its window.
                Tap(main->m_MainPage->m_StoreBtn);
                harness.StepSeconds(1.5);
                for (int gun = 10; gun <= 16; ++gun)
                    if (GunStoreItem* row = StoreRow(gun);
                        row && row->gameObject()->activeInHierarchy())
                        parts.items.push_back(OnScreen(row->transform()));
                parts.holder =
                    OnScreen(AtPath("GunStorePanel/Content/ScrollView/Viewport")->transform());
                break;
            }
            case Line::VictoryRewards: {
                BattleVictoryPanel* victory = ShowVictory();
                if (!victory) break;
                parts.items = {OnScreen(victory->m_GoldGroupRT),
                               OnScreen(victory->m_DiamondGroupRT)};
                break;
            }
        }
        return parts;
    }
};

TEST_P(LayoutLineTest, TheLineKeepsItsOrderAndSpacing) {
    const LineCase& c = GetParam();
    SCOPED_TRACE(c.name);
    LoadFullGrid();
    const Parts parts = Gather(c.line);
    ExpectLine(parts, c.axis, c.gap, c.centred);
}

INSTANTIATE_TEST_SUITE_P(ShippedLayouts, LayoutLineTest, ::testing::ValuesIn(kLines),
                         [](const ::testing::TestParamInfo<LineCase>& row) {
                             return std::string(row.param.name);
                         });

// The roll's result after the advertisement of a stage that pays gold and diamonds: the gold row,
// then the diamond row, side by side, both amounts fully on the screen (the two rows once stood
// wider than the screen, the diamond amount past its right edge).
TEST_F(LayoutLineTest, RollResultShowsGoldThenDiamondFullyOnScreen) {
    LoadFullGrid();
    BattleVictoryPanel* victory = ShowVictory();
    ASSERT_TRUE(victory);
    Tap(victory->m_AdBtn);
    UIRandomPower* roll = victory->m_UIRandomPower;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            return roll->m_GoldGroup->gameObject()->activeInHierarchy() &&
                   roll->m_DiamondGroup->gameObject()->activeInHierarchy();
        },
        6.0));
    harness.Step(2);
    ExpectLine({{OnScreen(roll->m_GoldGroup), OnScreen(roll->m_DiamondGroup)}, Screen()}, Axis::Row,
               kAnyGap);
    // What the player reads: each amount, as wide as its text, on the screen.
    for (engine::Text* amount : {roll->m_GoldText.get(), roll->m_DiamondText.get()}) {
        SCOPED_TRACE(amount->gameObject()->name());
        EXPECT_FALSE(amount->text().empty());
        EXPECT_TRUE(OnScreen(amount->transform()).Inside(Screen()));
    }
}

}  // namespace
}  // namespace shipped_test
