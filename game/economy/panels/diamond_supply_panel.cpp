// DiamondSupplyPanel: ten diamonds for an advertisement.
#include "game/economy/panels/diamond_supply_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/user_data.h"
#include "game/economy/panels/panel_utils.h"
#include "game/ui/main_screen_links.h"

// Gives a fixed number of diamonds for a watched advertisement. BeforeShow stores the amount and
// writes it on the label, and FinishCallback later pays that same stored amount, so the offer
// shown and the grant agree. CanGrant is asked before the advertisement is requested, and
// TakeGrant once more when the reward arrives.
void DiamondSupplyPanel::ChildStart() {
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
    if (m_CloseBtn)
        connections.push_back(m_CloseBtn->onClick.Connect([this] { OnCloseBtnClick(); }));
}

void DiamondSupplyPanel::BeforeShow(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    mDiamondProfit = DiamondProfit;
    if (m_DiamondNumTxt) m_DiamondNumTxt->SetText("+" + std::to_string(mDiamondProfit));
}

void DiamondSupplyPanel::OnShowComplete(std::any) {
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
}

void DiamondSupplyPanel::OnAdBtnClick() {
    if (!CanGrant()) return;
    PanelUtils::RequestRewardedVideo(this, &DiamondSupplyPanel::FinishCallback,
                                     &DiamondSupplyPanel::FailedCallback);
}

void DiamondSupplyPanel::OnCloseBtnClick() { Hide(0.3f); }

void DiamondSupplyPanel::FinishCallback() {
    // Placed before the toast and the balance, so a refused grant changes nothing and leaves the
    // panel open.
    if (!TakeGrant()) return;
    PanelUtils::ShowTip("UI_获取成功");
    // The balance is a BigNumber, so the plain integer is converted before it is added.
    UserData::Diamond(UserData::Diamond() + BigNumber(mDiamondProfit));
    // Called after the balance is written, so the page redraws with the new figure.
    MainScreenLinks::Call(MainScreenLinks::RefreshUI);
    Hide(0.3f);
}

// Neither the amount nor the panel changes on a failure, so the player can press the button again.
void DiamondSupplyPanel::FailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }
