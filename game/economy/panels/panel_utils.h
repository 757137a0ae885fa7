// PanelUtils: what the economy panels and the profile share: a toast of a text key, the rewarded
// advertisement request with its "no advertisement" toast, and the grid's income per 5 seconds.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "game/core/big_number.h"
#include "game/ui/ui_warp_content.h"

namespace engine {
class RectTransform;
}

class PanelUtils {
  public:
    // The current language's text of a key; empty when the table lacks it.
    static std::string GetText(std::string_view key);
    // A toast with the text of a key (nothing while the scene has no toast pool).
    static void ShowTip(std::string_view key);

    // The request every advertisement button makes: when no advertisement is ready the toast
    // "UI_没有广告" shows, and the advertisement is requested all the same.
    static void RequestRewardedVideo(std::function<void()> finishAction,
                                     std::function<void()> failedAction);
    // The same with two methods of a panel. The answer may arrive after the panel has gone with
    // its scene; then neither method runs.
    template <typename TPanel>
    static void RequestRewardedVideo(TPanel* panel, void (TPanel::*finish)(),
                                     void (TPanel::*failed)()) {
        engine::Ref<TPanel> self(panel);
        RequestRewardedVideo(
            [self, finish] {
                if (self) (self.get()->*finish)();
            },
            [self, failed] {
                if (self) (self.get()->*failed)();
            });
    }

    // Spends diamonds on an offer: with too few the toast "UI_钻石不足" shows and nothing
    // changes; otherwise the price is taken and the main screen refreshed. Answers whether it was
    // paid.
    static bool PayDiamonds(int price);

    // The top bar's coin and diamond bursts from the world position of a rectangle (the amount is
    // already credited). With no top bar to fly into, the callback of a burst of one or more
    // runs at once, so that a panel waiting for it still goes on.
    static void ShowAddGoldTween(engine::RectTransform* from, int count,
                                 std::function<void()> callback);
    static void ShowAddDiamondTween(engine::RectTransform* from, int count,
                                    std::function<void()> callback);

    // The guns of the store and the carousel in the merge table's order: the ID of the row at a
    // 0-based position (0 past the end), and the position of a gun id (-1 when it has no row).
    static int GetGunIdByIndex(int index);
    static int GetGunIndex(int gunId);

    // Hands a scroll grid the fill callback of its panel (the panel's OnInitializeItem).
    template <typename TPanel>
    static void BindFill(UIWarpContent* grid, TPanel* panel) {
        if (!grid) return;
        grid->onInitializeItem = [panel](engine::GameObject* item, int dataIndex) {
            panel->OnInitializeItem(item, dataIndex);
        };
    }
    // Moves a rectangle along x only: its anchored x, or its local x.
    static void SetAnchoredX(engine::RectTransform* rt, float x);
    static void SetLocalX(engine::RectTransform* rt, float x);

    // The sum of 每5秒收益 over every gun id in the saved slot list (an unopened box counts with
    // its gun), boosts left out.
    static BigNumber GetSlotsProfit();
};
