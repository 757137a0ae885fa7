// GoldSupplyPanel: the gold supply's amount and its two ways of paying.
#include "game/economy/panels/gold_supply_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/user_data.h"
#include "game/economy/panels/panel_utils.h"
#include "game/ui/main_screen_links.h"

void GoldSupplyPanel::ChildStart() {
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
    if (m_DiamondBtn)
        connections.push_back(m_DiamondBtn->onClick.Connect([this] { OnDiamondBtnClick(); }));
    if (m_CloseBtn)
        connections.push_back(m_CloseBtn->onClick.Connect([this] { OnCloseBtnClick(); }));
}

void GoldSupplyPanel::BeforeShow(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    // The division drops the fraction before the multiplication; boosts do not count.
    mGoldProfit = PanelUtils::GetSlotsProfit() / 5 * ProfitTimes;
    if (m_GoldNumTxt) m_GoldNumTxt->SetText("+" + mGoldProfit.ToString());
    // A supply worth no gold (an empty grid) is offered for nothing: both buttons show as
    // unavailable, and neither plays an advertisement nor takes diamonds.
    for (engine::Button* button : {m_AdBtn.get(), m_DiamondBtn.get()})
        if (button) button->SetInteractable(IsWorthSomething());
}

void GoldSupplyPanel::OnShowComplete(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
}

bool GoldSupplyPanel::IsWorthSomething() const { return mGoldProfit > BigNumber(0); }

void GoldSupplyPanel::OnAdBtnClick() {
    if (!IsWorthSomething() || !CanGrant()) return;
    PanelUtils::RequestRewardedVideo(this, &GoldSupplyPanel::FinishCallback,
                                     &GoldSupplyPanel::FailedCallback);
}

void GoldSupplyPanel::OnDiamondBtnClick() {
    if (!IsWorthSomething() || !CanGrant()) return;
    if (!PanelUtils::PayDiamonds(DiamondPrice)) return;
    FinishCallback();
}

void GoldSupplyPanel::OnCloseBtnClick() { Hide(0.3f); }

void GoldSupplyPanel::FinishCallback() {
    if (!TakeGrant()) return;
    PanelUtils::ShowTip("UI_获取成功");
    UserData::Gold(UserData::Gold() + mGoldProfit);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
    Hide(0.3f);
}

void GoldSupplyPanel::FailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }
