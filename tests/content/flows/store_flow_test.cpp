// The gun store as the player scrolls it: flung upward it glides to its last gun, flung back it
// returns to the first, the rows in the window always showing consecutive guns in order, and the
// same few row objects recycled all the way instead of one made per gun.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/ui/scroll_rect.h"
#include "flow_fixture.h"
#include "game/data/config_table.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"

namespace flows_test {
namespace {

class StoreFlowTest : public FlowTest {
  protected:
    static float Top(const engine::Transform* t) {
        engine::Vector3 corners[4];
        engine::RectTransform::From(t)->GetWorldCorners(corners);
        return corners[1].y;
    }
    static float Bottom(const engine::Transform* t) {
        engine::Vector3 corners[4];
        engine::RectTransform::From(t)->GetWorldCorners(corners);
        return corners[0].y;
    }
    // The guns of the rows that show in the list's window, from the top down.
    std::vector<int> VisibleGuns() const {
        UIWarpContent* list = main->m_StorePanel->m_UIWarpContent;
        const engine::Transform* window = list->scrollRect->viewport();
        std::vector<std::pair<float, int>> rows;
        for (const auto& item : list->listItem) {
            if (!item->gameObject()->activeInHierarchy()) continue;
            const engine::Transform* row = item->transform();
            if (Bottom(row) >= Top(window) || Top(row) <= Bottom(window)) continue;
            rows.emplace_back(-Top(row), item->GetComponent<GunStoreItem>()->mGunId);
        }
        std::sort(rows.begin(), rows.end());
        std::vector<int> guns;
        for (const auto& r : rows) guns.push_back(r.second);
        return guns;
    }
    // A quick flick of the finger over the list, up (positive) or down, and the glide after it.
    void Fling(float dy) {
        const Vector2 centre = ScreenOf(main->m_StorePanel->m_UIWarpContent->transform());
        pointer.Drag(centre - Vector2(0, dy / 2), centre + Vector2(0, dy / 2), 3);
        harness.StepSeconds(1.5);
    }
    static bool Consecutive(const std::vector<int>& guns) {
        for (std::size_t i = 1; i < guns.size(); ++i)
            if (guns[i] != guns[i - 1] + 1) return false;
        return !guns.empty();
    }
};

TEST_F(StoreFlowTest, FlungToItsEndAndBackTheListRecyclesItsRows) {
    ReturningPlayer({1});
    Load();
    Tap(main->m_MainPage->m_StoreBtn);
    harness.StepSeconds(1.0);
    ASSERT_TRUE(Shown(main->m_StorePanel));
    UIWarpContent* list = main->m_StorePanel->m_UIWarpContent;
    const int last = ConfigTable::枪械合成().Count();
    std::vector<int> guns = VisibleGuns();
    ASSERT_FALSE(guns.empty());
    EXPECT_EQ(guns.front(), 1);
    EXPECT_TRUE(Consecutive(guns));
    const std::size_t made = list->itemslist.size();
    EXPECT_EQ(made, 9u) << "the list's nine rows, not one per gun";

    // Flung upward again and again, the list glides on after each flick and stops at its end.
    std::vector<int> firstSeen;
    for (int flick = 0; flick < 12 && VisibleGuns().back() != last; ++flick) {
        const float before = list->scrollRect->verticalNormalizedPosition();
        Fling(900);
        const std::vector<int> now = VisibleGuns();
        SCOPED_TRACE(flick);
        EXPECT_TRUE(Consecutive(now));
        EXPECT_LT(list->scrollRect->verticalNormalizedPosition(), before);
        firstSeen.push_back(now.front());
    }
    guns = VisibleGuns();
    EXPECT_EQ(guns.back(), last);
    EXPECT_TRUE(Consecutive(guns));
    EXPECT_GT(firstSeen.size(), 1u) << "one flick should not cross the whole list";
    EXPECT_EQ(list->itemslist.size(), made) << "rows are recycled, not made anew";

    // A further flick at the end springs back to the end.
    Fling(900);
    EXPECT_EQ(VisibleGuns().back(), last);

    // And flung back down it returns to the first gun, the same rows serving.
    for (int flick = 0; flick < 12 && VisibleGuns().front() != 1; ++flick) Fling(-900);
    guns = VisibleGuns();
    EXPECT_EQ(guns.front(), 1);
    EXPECT_TRUE(Consecutive(guns));
    EXPECT_EQ(list->itemslist.size(), made);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace flows_test
