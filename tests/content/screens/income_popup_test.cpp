// The grid's income popups on a full grid of the highest guns with double income, drawn as the
// window draws them: each popup stays over its own cell and inside the grid's plate while it grows,
// settles and rises, and its letters carry a dark rim that keeps them legible on the light cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/economy/slot_item.h"
#include "screen_probe.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

using screen_probe::Inside;
using screen_probe::Rect;
using screen_probe::ScreenRect;

class IncomePopupTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ReturningPlayer({25, 24, 25, 24, 24, 25, 24, 25, 25, 24, 25, 24});
        UserData::Level(10);
        UserData::DoubleProfitTime(3600000);
        Load();
        for (int i = 0; i < 12; ++i) ASSERT_TRUE(Shown(Cell(i))) << i;
        // Every cell pays, and shows its popup, five seconds after the grid is built.
        ASSERT_TRUE(harness.StepUntil([&] { return Shown(Cell(11)->m_ProfitGroup); }, 6.0));
        plate = engine::GameObject::Find("Canvas/MainPage/GridPlate");
        ASSERT_TRUE(plate);
    }
    engine::GameObject* plate = nullptr;
};

TEST_F(IncomePopupTest, EachPopupStaysOverItsOwnCellAndInsideThePlate) {
    const Rect plateRect = ScreenRect(plate->transform());
    // The popup grows for 0.15 s, settles for 0.15 s and rises for 0.6 s.
    int frames = 0;
    while (Shown(Cell(0)->m_ProfitGroup) && frames < 120) {
        for (int i = 0; i < 12; ++i) {
            SlotItem* cell = Cell(i);
            if (!Shown(cell->m_ProfitGroup)) continue;
            SCOPED_TRACE("cell " + std::to_string(i) + ", frame " + std::to_string(frames));
            ASSERT_NE(cell->m_ProfitTxt->text().find("x"), std::string::npos);
            const Rect own = ScreenRect(cell->transform());
            const Rect ink = screen_probe::InkRect(*cell->m_ProfitTxt);
            const Rect popup = ScreenRect(cell->m_ProfitGroup->transform());
            EXPECT_TRUE(Inside(ink, own)) << ink.xMin() << ".." << ink.xMax() << ", " << ink.yMin()
                                          << ".." << ink.yMax() << " not in " << own.xMin() << ".."
                                          << own.xMax() << ", " << own.yMin() << ".." << own.yMax();
            EXPECT_TRUE(Inside(popup, own));
            EXPECT_TRUE(Inside(popup, plateRect));
        }
        if (::testing::Test::HasFailure()) break;
        harness.Step();
        ++frames;
    }
    EXPECT_GT(frames, 40);
}

TEST_F(IncomePopupTest, ThePopupsLettersCarryADarkRim) {
    // At its largest, 0.15 s in.
    harness.StepSeconds(0.12);
    auto shown = screen_probe::DrawFrame("income_popups");
    ASSERT_TRUE(shown);
    for (int i = 0; i < 12; ++i) Cell(i)->m_ProfitGroup->SetAlpha(0.0f);
    auto hidden = screen_probe::DrawFrame("income_popups_hidden");
    ASSERT_TRUE(hidden);
    for (const int i : {0, 5, 11}) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const Rect r = ScreenRect(Cell(i)->m_ProfitGroup->transform());
        int changed = 0, dark = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
                const engine::Color32 a = shown->GetPixel32(x, y);
                const engine::Color32 b = hidden->GetPixel32(x, y);
                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60) continue;
                ++changed;
                if (0.3 * a.r + 0.59 * a.g + 0.11 * a.b < 90) ++dark;
            }
        ASSERT_GT(changed, 300) << "the popup draws its amount";
        // The gold fill and its rim: a good part of what the popup draws is dark.
        EXPECT_GT(dark, changed / 5) << dark << " dark of " << changed;
    }
}

}  // namespace
}  // namespace gamescene_test
