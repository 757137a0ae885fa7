// PanelUtils: toasts, the advertisement request and the grid's income.
#include "game/economy/panels/panel_utils.h"

#include <utility>

#include "engine/ui/rect_transform.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/services/sdk_manager.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/tips_manager.h"

// Gives the economy panels their shared steps: localised toasts, advertisement requests, diamond
// payments, bursts, rectangle shifts and lookups in the merge table. It keeps no state of its own;
// balances and slots come from UserData, and the main screen is reached through MainScreenLinks. A
// payment changes the balance before it asks for a refresh, and the caller grants the goods only
// after a true answer.
std::string PanelUtils::GetText(std::string_view key) {
    return LocalizationManager::Instance().GetText(key).value_or("");
}

void PanelUtils::ShowTip(std::string_view key) {
    if (TipsManager::Instance) TipsManager::Instance->ShowTip(GetText(key));
}

void PanelUtils::RequestRewardedVideo(std::function<void()> finishAction,
                                      std::function<void()> failedAction) {
    // The toast does not end the request: both callbacks are handed on either way, and neither is
    // run here.
    if (!SDKManager::HasRewardedVideo(false)) ShowTip("UI_没有广告");
    SDKManager::ShowRewardedVideoAd(std::move(finishAction), std::move(failedAction));
}

bool PanelUtils::PayDiamonds(int price) {
    // An exact balance is enough: 20 diamonds pay a price of 20 and leave 0.
    if (BigNumber(price) > UserData::Diamond()) {
        ShowTip("UI_钻石不足");
        return false;
    }
    UserData::Diamond(UserData::Diamond() - BigNumber(price));
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
    return true;
}

namespace {

using Burst = std::function<void(engine::Vector3, int, std::function<void()>)>;

void ShowBurst(const Burst& burst, engine::RectTransform* from, int count,
               std::function<void()> callback) {
    // Covers an empty link; a link that is set but finds no top bar applies the same count rule
    // itself.
    if (!burst) {
        if (count > 0 && callback) callback();
        return;
    }
    burst(from ? from->position() : engine::Vector3::zero(), count, std::move(callback));
}

}  // namespace

void PanelUtils::ShowAddGoldTween(engine::RectTransform* from, int count,
                                  std::function<void()> callback) {
    ShowBurst(MainScreenLinks::ShowAddGoldTween, from, count, std::move(callback));
}

void PanelUtils::ShowAddDiamondTween(engine::RectTransform* from, int count,
                                     std::function<void()> callback) {
    ShowBurst(MainScreenLinks::ShowAddDiamondTween, from, count, std::move(callback));
}

// Reads the position back first so that y is kept. GunStorePanel parks its list at x 10000 this
// way and returns it to 0.
void PanelUtils::SetAnchoredX(engine::RectTransform* rt, float x) {
    if (!rt) return;
    engine::Vector2 p = rt->anchoredPosition();
    p.x = x;
    rt->SetAnchoredPosition(p);
}

void PanelUtils::SetLocalX(engine::RectTransform* rt, float x) {
    if (!rt) return;
    engine::Vector3 p = rt->localPosition();
    p.x = x;
    rt->SetLocalPosition(p);
}

int PanelUtils::GetGunIdByIndex(int index) {
    int position = 0;
    for (const auto& [id, row] : ConfigTable::枪械合成()) {
        // Compares before counting on, so the first row is position 0. A negative index matches
        // nothing and ends in 0.
        if (position++ == index) return row.ID;
    }
    return 0;
}

// The inverse of GetGunIdByIndex: with rows 101, 102 and 103, id 102 gives 1.
int PanelUtils::GetGunIndex(int gunId) {
    int position = 0;
    for (const auto& [id, row] : ConfigTable::枪械合成()) {
        if (row.ID == gunId) return position;
        ++position;
    }
    return -1;
}

BigNumber PanelUtils::GetSlotsProfit() {
    BigNumber sum;
    const SaveableList<int>& slots = UserData::Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // 0 marks an empty cell and is skipped before the table lookup. Duplicates each count:
        // slots 3, 0, 3 with an income of 10 for gun 3 give 20.
        if (slots[i] == 0) continue;
        sum = sum + BigNumber(ConfigTable::枪械合成().Get(slots[i]).每5秒收益);
    }
    return sum;
}
