// GunStoreItem: a store row's state and its three purchases.
#include "game/economy/panels/gun_store_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/big_number.h"
#include "game/core/cfg.h"
#include "game/core/config_table_helper.h"
#include "game/core/localization_text.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"
#include "game/data/config_table.h"
#include "game/economy/panels/panel_utils.h"
#include "game/services/sdk_manager.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/ui_utils.h"

namespace {

// Works out what one store row offers for its gun and carries out the purchase chosen there. Init
// compares the gun's level with limits taken from the row of the player's top gun and leaves one
// button visible, and the click handlers rely on that choice without testing the levels again.
// Each purchase finds an empty cell, writes the gun to the saved grid, then updates the main
// screen through MainScreenLinks. The advertisement path is split in two: the click requests the
// video, and FinishCallback grants the gun later, after looking for a cell again.
void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void GunStoreItem::Start() {
    if (m_GoldBtn) connections.push_back(m_GoldBtn->onClick.Connect([this] { OnGoldBtnClick(); }));
    if (m_DiamondBtn)
        connections.push_back(m_DiamondBtn->onClick.Connect([this] { OnDiamondBtnClick(); }));
    if (m_NotBuyBtn)
        connections.push_back(m_NotBuyBtn->onClick.Connect([this] { OnNotBuyBtnClick(); }));
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
}

void GunStoreItem::Init(int _gunId) {
    mGunId = _gunId;
    const 枪械合成Data row = ConfigTable::枪械合成().Get(_gunId);
    if (m_GunImg) {
        m_GunImg->SetSprite(UIUtils::GetGunSprite(_gunId));
        // Undoes the black tint below: a recycled row may last have shown a locked gun.
        m_GunImg->SetColor(engine::Color::white());
    }
    SetText(m_GunName, ConfigTableHelper::GetGunName(_gunId));
    SetText(m_GunLv, std::to_string(row.等级));

    // All four buttons go off first, so each branch below only has to switch on its own one before
    // it returns.
    Show(m_GoldBtn, false);
    Show(m_DiamondBtn, false);
    Show(m_NotBuyBtn, false);
    Show(m_AdBtn, false);
    const 枪械合成Data top = ConfigTable::枪械合成().Get(UserDataHelper::GetTopGunID());

    if (row.等级 > top.等级) {
        Show(m_NotBuyBtn, true);
        SetText(m_NotBuyBtnTxt, PanelUtils::GetText("UI_未解锁"));
        if (m_GunImg) m_GunImg->SetColor(engine::Color::black());
        return;
    }
    // The limits come from the top gun's row, not from this one. If that row gives 4 for gold and
    // 6 for diamonds, levels 1 to 4 sell for gold, 5 and 6 for diamonds, and 7 up to the top gun's
    // level cannot be bought yet.
    if (row.等级 <= top.金币购买等级) {
        // The highest gold-buyable gun is free once per cool-down while an advertisement waits.
        if (row.等级 == top.金币购买等级 && UserData::GunStoreAdTime() <= 0 &&
            SDKManager::HasRewardedVideo(false)) {
            Show(m_AdBtn, true);
            return;
        }
        Show(m_GoldBtn, true);
        SetText(m_GoldBtnTxt, UserDataHelper::GetGunGold(_gunId).ToString());
        return;
    }
    if (row.等级 <= top.钻石购买等级) {
        Show(m_DiamondBtn, true);
        SetText(m_DiamondBtnTxt, std::to_string(row.钻石金额));
        return;
    }
    Show(m_NotBuyBtn, true);
    int level = row.等级 + 2;
    // Keeps the named level within the table: with 30 rows, a gun of level 29 gives 31, so the
    // last row's level is shown instead.
    if (level > ConfigTable::枪械合成().Count()) level = ConfigTable::枪械合成().Last().second.等级;
    SetText(m_NotBuyBtnTxt,
            LocalizationText::Format(PanelUtils::GetText("UI_合成某级"), {std::to_string(level)}));
}

// Changes and saves only the list; callers redraw the cell through the ItemSetGun link. The index
// must be a real cell, so callers rule out -1 first.
void GunStoreItem::PutGun(int gunId, int index) {
    SaveableList<int>& slots = UserData::Slots();
    slots[static_cast<std::size_t>(index)] = gunId;
    slots.Save();
}

void GunStoreItem::OnGoldBtnClick() {
    const int index = UserDataHelper::GetNullSlotIndex();
    if (index == -1) {
        PanelUtils::ShowTip("UI_没有空位");
        return;
    }
    // Read once, before AddBuyGunCount raises the count the price depends on, so the sum checked
    // is also the sum taken. Gold equal to the price is enough.
    const BigNumber price = UserDataHelper::GetGunGold(mGunId);
    if (price > UserData::Gold()) {
        PanelUtils::ShowTip("UI_金币不足");
        return;
    }
    PutGun(mGunId, index);
    UserData::Gold(UserData::Gold() - price);
    UserDataHelper::AddBuyGunCount(mGunId, 1);
    MainScreenLinks::Call(MainScreenLinks::ItemSetGun, mGunId, index);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
    // The purchase just counted has changed the price, so the label is written again; the rest of
    // the row stays as Init left it.
    SetText(m_GoldBtnTxt, UserDataHelper::GetGunGold(mGunId).ToString());
}

void GunStoreItem::OnDiamondBtnClick() {
    const int index = UserDataHelper::GetNullSlotIndex();
    if (index == -1) {
        PanelUtils::ShowTip("UI_没有空位");
        return;
    }
    const BigNumber price(ConfigTable::枪械合成().Get(mGunId).钻石金额);
    if (price > UserData::Diamond()) {
        PanelUtils::ShowTip("UI_钻石不足");
        return;
    }
    // Diamond purchases are not counted and change no price.
    PutGun(mGunId, index);
    UserData::Diamond(UserData::Diamond() - price);
    MainScreenLinks::Call(MainScreenLinks::ItemSetGun, mGunId, index);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

void GunStoreItem::OnAdBtnClick() {
    // The button shows only while an advertisement is ready, so the click does not ask again.
    if (UserDataHelper::GetNullSlotIndex() == -1) {
        PanelUtils::ShowTip("UI_没有空位");
        return;
    }
    // The answer can come after the row is gone; the callbacks test this reference and then do
    // nothing.
    engine::Ref<GunStoreItem> self(this);
    const int gunId = mGunId;
    SDKManager::ShowRewardedVideoAd(
        [self, gunId] {
            if (self) self->FinishCallback(gunId);
        },
        [self] {
            if (self) self->FailedCallback();
        });
    SDKManager::CustomEvent(SDKManager::FreeGun_Ad_Click);
}

void GunStoreItem::FinishCallback(int _gunId) {
    // Recorded for each finished advertisement, even when the full grid below prevents the reward.
    SDKManager::CustomEvent(SDKManager::FreeGun_Ad_finish);
    // The grid may have filled up while the advertisement played: then the player hears why no
    // gun came, no cool-down starts and the offer stays.
    const int index = UserDataHelper::GetNullSlotIndex();
    if (index == -1) {
        PanelUtils::ShowTip("UI_没有空位");
        return;
    }
    PanelUtils::ShowTip("UI_获取成功");
    PutGun(_gunId, index);
    UserData::GunStoreAdTime(Cfg::GunStoreAdTime);
    // Must follow the cool-down, which Init reads to decide whether the free offer still stands.
    // It takes mGunId, not _gunId, so a row that has since been given another gun keeps that one.
    Init(mGunId);
    MainScreenLinks::Call(MainScreenLinks::ItemSetGun, _gunId, index);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

void GunStoreItem::FailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }
