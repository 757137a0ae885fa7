// The mouse wheel over the game scene's lists: the gun store scrolls by wheel steps, its few row
// objects recycled for the rows that come into view and back, and the armory's carousel turns a
// card a notch.
#include <set>

#include "engine/ui/scroll_rect.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/panel_utils.h"
#include "game/main_screen/main_page.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

class ListWheelTest : public GameSceneTest {
  protected:
    // The gun of every live row of the store, and the row objects themselves.
    static std::set<int> ShownGuns(const UIWarpContent& list) {
        std::set<int> guns;
        for (const auto& item : list.listItem)
            if (auto* row = item ? item->GetComponent<GunStoreItem>().get() : nullptr)
                guns.insert(row->mGunId);
        return guns;
    }
    // The lowest gun shown, or -1 when no row shows one.
    static int FirstGun(const UIWarpContent& list) {
        const std::set<int> guns = ShownGuns(list);
        return guns.empty() ? -1 : *guns.begin();
    }
    static std::set<const engine::GameObject*> RowObjects(const UIWarpContent& list) {
        std::set<const engine::GameObject*> rows;
        for (const auto& item : list.itemslist) rows.insert(item.get());
        return rows;
    }
};

TEST_F(ListWheelTest, TheWheelScrollsTheStoreAndItsRowsAreRecycled) {
    ReturningPlayer({1});
    Load();
    harness.Step(2);
    Tap(main->m_MainPage->m_StoreBtn);
    harness.StepSeconds(1.0);
    auto* store = dynamic_cast<GunStorePanel*>(main->m_StorePanel.get());
    ASSERT_TRUE(Shown(store));
    UIWarpContent* list = store->m_UIWarpContent;
    ASSERT_TRUE(list);
    const Vector2 over = ScreenOf(store->m_ScrollView.get());
    const std::set<const engine::GameObject*> rows = RowObjects(*list);
    ASSERT_EQ(FirstGun(*list), 1);
    ASSERT_EQ(list->curScrollPerLineIndex, 0);

    // Down the list a notch at a time: rows leave at the top and the same objects come back
    // below, dressed for later guns.
    int lastLine = 0;
    for (int notch = 1; notch <= 12; ++notch) {
        SCOPED_TRACE(notch);
        pointer.Scroll(over, {0, -1});
        EXPECT_GE(list->curScrollPerLineIndex, lastLine);
        lastLine = list->curScrollPerLineIndex;
        EXPECT_EQ(RowObjects(*list), rows) << "rows are reused, never added";
    }
    EXPECT_GE(lastLine, 5) << "twelve notches go past several rows";
    EXPECT_GT(FirstGun(*list), 1) << "gun 1 has scrolled out of view";

    // And back up to the top, where gun 1 shows again.
    for (int notch = 0; notch < 14; ++notch) pointer.Scroll(over, {0, 1});
    harness.StepSeconds(1.0);
    EXPECT_EQ(list->curScrollPerLineIndex, 0);
    EXPECT_EQ(FirstGun(*list), 1);
    EXPECT_EQ(RowObjects(*list), rows);
}

TEST_F(ListWheelTest, TheWheelTurnsTheArmorysCarouselACardANotch) {
    ReturningPlayer({1});
    Load();
    harness.Step(2);
    Tap(main->m_MainPage->m_ChangeGunBtn);
    // Past the opening, while which the panel ignores the carousel.
    harness.StepSeconds(2.0);
    auto* panel = dynamic_cast<ChangeGunPanel*>(main->m_ChangeGunPanel.get());
    ASSERT_TRUE(Shown(panel));
    engine::ScrollRect* carousel = panel->m_ScrollView.get();
    ASSERT_TRUE(carousel);
    const UIWarpContent& cards = *panel->m_UIWarpContent;
    const int first = PanelUtils::GetGunIndex(1);
    ASSERT_EQ(panel->mShowGunId, 1);
    const Vector2 over = ScreenOf(carousel->transform());

    // Each notch rests the next card (or the one before) on the centre, and the information
    // area follows it.
    const struct {
        const char* what;
        float steps;
        int index;
    } notches[] = {
        {"on to the right", -1, first + 1},
        {"on again", -1, first + 2},
        {"back", 1, first + 1},
        {"back to the start", 1, first},
        {"not before the first card", 1, first},
    };
    for (const auto& n : notches) {
        SCOPED_TRACE(n.what);
        pointer.Scroll(over, {0, n.steps});
        harness.StepSeconds(1.0);
        EXPECT_NEAR(carousel->content()->anchoredPosition().x, cards.GetContentPosByIndex(n.index),
                    0.5f);
        EXPECT_EQ(panel->mShowGunId, PanelUtils::GetGunIdByIndex(n.index));
    }
}

}  // namespace
}  // namespace gamescene_test
