// BuffPanel: paying for a boost and granting it.
#include "game/economy/panels/buff_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/user_data.h"
#include "game/economy/panels/panel_utils.h"
#include "game/services/sdk_manager.h"
#include "game/ui/main_screen_links.h"

// Sells one purchase of the panel's boost by two routes that meet in FinishCallback. The
// advertisement reaches it through a callback, the diamond button calls it directly once the
// payment has gone through. The grant only raises a saved value in UserData, which BuffItem reads
// and counts down, so the panel and the indicator need no link to each other.
void BuffPanel::ChildStart() {
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
    if (m_DiamondBtn)
        connections.push_back(m_DiamondBtn->onClick.Connect([this] { OnDiamondBtnClick(); }));
    if (m_CloseBtn)
        connections.push_back(m_CloseBtn->onClick.Connect([this] { OnCloseBtnClick(); }));
}

// The close button shows only once the entrance has ended.
void BuffPanel::BeforeShow(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
}

void BuffPanel::OnShowComplete(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
}

void BuffPanel::OnAdBtnClick() {
    if (!CanGrant()) return;
    PanelUtils::RequestRewardedVideo(this, &BuffPanel::FinishCallback, &BuffPanel::FailedCallback);
    // Reported as soon as the request has been made, without looking at its result; the finish
    // event is the one that stands for a grant.
    SDKManager::CustomEvent(BuffItemInfo::Of(m_BuffType).clickEvent);
}

void BuffPanel::OnDiamondBtnClick() {
    // Asked before the payment, so a purchase refused here costs no diamonds.
    if (!CanGrant()) return;
    if (!PanelUtils::PayDiamonds(DiamondPrice)) return;
    FinishCallback();
}

void BuffPanel::OnCloseBtnClick() { Hide(0.3f); }

void BuffPanel::FinishCallback() {
    // Stands ahead of every effect: when the grant is refused there is no toast, no added time, no
    // event and no hide.
    if (!TakeGrant()) return;
    PanelUtils::ShowTip("UI_获取成功");
    switch (m_BuffType) {
        case BuffItemType::加速5倍:
            OnProfitQuickenBtnClick();
            break;
        case BuffItemType::双倍收益:
            OnDoubleProfitBtnClick();
            break;
        case BuffItemType::自动合成:
            OnAutoMergeBtnClick();
            break;
        case BuffItemType::武器补给:
            OnGunBoxBtnClick();
            break;
    }
    SDKManager::CustomEvent(BuffItemInfo::Of(m_BuffType).finishEvent);
    Hide(0.3f);
}

void BuffPanel::FailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }

// Purchases add to whatever time is left, without a cap.
void BuffPanel::OnProfitQuickenBtnClick() {
    // The new time is built on the saved one, so with 40000 ms left a purchase worth 60000 would
    // leave 100000.
    UserData::ProfitQuickenTime(UserData::ProfitQuickenTime() + Cfg::ProfitQuickenTime);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

void BuffPanel::OnDoubleProfitBtnClick() {
    UserData::DoubleProfitTime(UserData::DoubleProfitTime() + Cfg::DoubleProfitTime);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
}

void BuffPanel::OnAutoMergeBtnClick() {
    // Unlike the two income boosts this one asks for no page refresh; the indicator picks up the
    // new time in its own Update.
    UserData::AutoMergeTime(UserData::AutoMergeTime() + Cfg::AutoMergeTime);
}

void BuffPanel::OnGunBoxBtnClick() {
    // This value counts guns, not milliseconds, and BuffItem never counts it down.
    UserData::GunSupplyBoxNum(UserData::GunSupplyBoxNum() + Cfg::GunSupplyBoxNum);
}
