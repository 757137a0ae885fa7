// PlayerLvUpPanel: crediting the level rewards and the advertisement's second helping.
#include "game/economy/panels/player_lv_up_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/user_data.h"
#include "game/economy/panels/panel_utils.h"
#include "game/services/audio_manager.h"
#include "game/ui/main_screen_links.h"

// Runs one level-up showing from payment to closing. SetData gathers rewards, BeforeShow resets
// the panel and credits them through PayUnpaidReward, and OnShowComplete starts the bursts, of
// which the gold one leads on to ShowAdBtn. A granted advertisement credits the same amounts again
// and closes the panel after its burst. The unpaid fields hold what no showing has credited yet,
// while mGold and mDiamond hold what this showing has paid, so a reward moves from the first to
// the second once.
PlayerLvUpPanel::PlayerLvUpPanel() { RegisterInvokable("HidePanel", &PlayerLvUpPanel::HidePanel); }

void PlayerLvUpPanel::ChildStart() {
    if (m_CloseBtn) connections.push_back(m_CloseBtn->onClick.Connect([this] { HidePanel(); }));
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
}

// Calls add up until a payment: 100 gold with 2 diamonds, then 150 with 3, leave 250 and 5
// waiting.
void PlayerLvUpPanel::SetData(const BigNumber& _gold, int _diamond) {
    mUnpaidGold = mUnpaidGold + _gold;
    mUnpaidDiamond += _diamond;
    mUnpaid = true;
}

void PlayerLvUpPanel::PayUnpaidReward() {
    mGold = mGold + mUnpaidGold;
    mDoubleGold = mGold * 2;
    mDiamond += mUnpaidDiamond;
    mDoubleDiamond = mDiamond * 2;
    // Credits the unpaid part alone, since mGold may also include an amount credited earlier in
    // this showing. With 100 paid and 50 joining, the label reads 150 and the player gains 50.
    UserData::Gold(UserData::Gold() + mUnpaidGold);
    UserData::Diamond(UserData::Diamond() + BigNumber(mUnpaidDiamond));
    mUnpaidGold = BigNumber(0);
    mUnpaidDiamond = 0;
    mUnpaid = false;
    ShowFigures();
}

void PlayerLvUpPanel::ShowFigures() {
    if (m_PlayerLv) m_PlayerLv->SetText(std::to_string(UserData::Level()));
    if (m_GoldText) m_GoldText->SetText("X " + mGold.ToString());
    if (m_DiamondText) m_DiamondText->SetText("X " + std::to_string(mDiamond));
    if (m_DoubleGoldText) m_DoubleGoldText->SetText("X " + mDoubleGold.ToString());
    if (m_DoubleDiamondText) m_DoubleDiamondText->SetText("X " + std::to_string(mDoubleDiamond));
}

void PlayerLvUpPanel::BeforeShow(std::any) {
    // The fade of an earlier showing must not bring this one's close button early.
    if (mAdTween) mAdTween.Kill();
    if (m_AdBtn) {
        m_AdBtn->SetEnabled(true);
        m_AdBtn->gameObject()->SetActive(false);
    }
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    if (m_AdCanvasGroup) m_AdCanvasGroup->SetAlpha(0.0f);
    // This showing pays what is unpaid, before anything can be pressed.
    mGold = BigNumber(0);
    mDiamond = 0;
    // The payment adds to the figures, so without the zeros above the last showing's reward would
    // be displayed and doubled again.
    PayUnpaidReward();
}

// Anything unpaid at this point came through SetData after this showing's last payment.
void PlayerLvUpPanel::OnHideComplete() {
    if (mUnpaid) MainScreenLinks::Call(MainScreenLinks::ShowLevelUpPanel);
}

void PlayerLvUpPanel::OnShowComplete(std::any) {
    PanelUtils::ShowAddGoldTween(m_GoldImgRT, GoldBurstCount,
                                 ForThisShowing([this] { ShowAdBtn(); }));
    PanelUtils::ShowAddDiamondTween(m_DiamondImgRT, mDiamond, nullptr);
    if (m_AudioClip) AudioManager::Instance()->PlaySound(m_AudioClip, 1.0f, false);
}

void PlayerLvUpPanel::ShowAdBtn() {
    if (m_AdBtn) m_AdBtn->gameObject()->SetActive(true);
    if (mAdTween) mAdTween.Kill();
    mAdTween = engine::Sequence::Create();
    mAdTween.Append(engine::DOFade(m_AdCanvasGroup, 1.0f, 0.5f));
    mAdTween.AppendInterval(1.0f);
    // The close button appears 1.5 s after the fade begins: 0.5 s of fading, then the 1 s
    // interval.
    mAdTween.AppendCallback([this] {
        if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
    });
    mAdTween.SetTarget(this, [self = engine::Ref<PlayerLvUpPanel>(this)] { return bool(self); });
}

void PlayerLvUpPanel::OnAdBtnClick() {
    if (!CanGrant()) return;
    PanelUtils::RequestRewardedVideo(this, &PlayerLvUpPanel::AdFinishCallback,
                                     &PlayerLvUpPanel::AdFailedCallback);
}

void PlayerLvUpPanel::AdFinishCallback() {
    // When TakeGrant refuses, the method ends before any credit, tip or change to the buttons.
    if (!TakeGrant()) return;
    PanelUtils::ShowTip("UI_获取成功");
    // One payment per showing: the button takes no more clicks until the next opening.
    if (m_AdBtn) m_AdBtn->SetEnabled(false);
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    // mGold was already credited on opening, so this equal credit brings the sum to mDoubleGold,
    // for example 250 + 250 = 500.
    UserData::Gold(UserData::Gold() + mGold);
    UserData::Diamond(UserData::Diamond() + BigNumber(mDiamond));
    // A new showing may end this burst early; its close must then not close that showing.
    PanelUtils::ShowAddGoldTween(m_DoubleGoldImgRT, GoldBurstCount,
                                 ForThisShowing([this] { Invoke("HidePanel", 0.5f); }));
    PanelUtils::ShowAddDiamondTween(m_DoubleDiamondImgRT, mDiamond, nullptr);
}

void PlayerLvUpPanel::AdFailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }

void PlayerLvUpPanel::HidePanel() { Hide(0.3f); }
