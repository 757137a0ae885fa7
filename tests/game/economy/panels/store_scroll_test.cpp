// The store of the game scene as shipped, opened from the main page: where its list stands once
// the panel has come in, for top guns from the first to the last.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/scroll_rect.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/main_screen/main_page.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

struct Edges {
    float top;
    float bottom;
};

Edges EdgesOf(const engine::Transform* t) {
    engine::Vector3 corners[4];
    engine::RectTransform::From(t)->GetWorldCorners(corners);
    return {corners[1].y, corners[0].y};
}

TEST_F(GameSceneTest, TheStoreOpensWithTheTopGunsRowThirdFromTheTopWhereTheListAllows) {
    // Rows of the list above the top gun's row in the view; past gun 20 the list reaches its end
    // before the row reaches third place, and the view then ends with the list's last row.
    constexpr int kAtEnd = -1;
    struct Case {
        int topGun;
        int rowsAbove;
    };
    const Case cases[] = {{1, 0},  {2, 1},  {3, 2},       {4, 2},      {6, 2},
                          {12, 2}, {20, 2}, {21, kAtEnd}, {25, kAtEnd}};
    ReturningPlayer({1});
    Load();
    auto* store = dynamic_cast<GunStorePanel*>(main->m_StorePanel.get());
    ASSERT_TRUE(store);
    UIWarpContent* list = store->m_UIWarpContent;
    const float step = list->cellHeight + list->cellHeightSpace;
    for (const Case& c : cases) {
        SCOPED_TRACE("top gun " + std::to_string(c.topGun));
        UserData::Slots()[0] = c.topGun;
        UserData::Slots().Save();
        main->m_SlotController->ItemSetGun(c.topGun, 0, SlotType::None);
        harness.Step();
        Tap(main->m_MainPage->m_StoreBtn);
        harness.StepSeconds(1.0);
        ASSERT_TRUE(Shown(store));

        const GunStoreItem* row = nullptr;
        for (const auto& cell : list->listItem)
            if (auto item = cell->GetComponent<GunStoreItem>(); item && item->mGunId == c.topGun)
                row = item.get();
        ASSERT_TRUE(row) << "the top gun's row is not live";
        const Edges view = EdgesOf(list->scrollRect->viewport());
        const Edges at = EdgesOf(row->transform());
        EXPECT_LE(at.top, view.top + 0.5f) << "the row is cut at the top";
        EXPECT_GE(at.bottom, view.bottom - 0.5f) << "the row is cut at the bottom";
        if (c.rowsAbove == kAtEnd) {
            EXPECT_NEAR(EdgesOf(list->content).bottom, view.bottom, 0.5f)
                << "the view ends with the list";
            EXPECT_GT((view.top - at.top) / step, 2.0f);
        } else {
            EXPECT_NEAR((view.top - at.top) / step, static_cast<float>(c.rowsAbove), 0.01f);
        }

        Tap(store->m_CloseBtn);
        harness.StepSeconds(0.5);
        ASSERT_FALSE(Shown(store));
    }
}

}  // namespace
}  // namespace gamescene_test
