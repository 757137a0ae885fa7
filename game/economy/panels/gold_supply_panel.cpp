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
}

void GoldSupplyPanel::OnShowComplete(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
}

void GoldSupplyPanel::OnAdBtnClick() {
    PanelUtils::RequestRewardedVideo(this, &GoldSupplyPanel::FinishCallback,
                                     &GoldSupplyPanel::FailedCallback);
}

void GoldSupplyPanel::OnDiamondBtnClick() {
    // A supply worth no gold (an empty grid) is not worth diamonds either.
    if (!(mGoldProfit > BigNumber(0))) return;
    if (!PanelUtils::PayDiamonds(DiamondPrice)) return;
    FinishCallback();
}

void GoldSupplyPanel::OnCloseBtnClick() { Hide(0.3f); }

void GoldSupplyPanel::FinishCallback() {
    PanelUtils::ShowTip("UI_获取成功");
    UserData::Gold(UserData::Gold() + mGoldProfit);
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
    Hide(0.3f);
}

void GoldSupplyPanel::FailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }
