// BattleVictoryPanel: the reward of a won battle, the stage advance, the entrance of the panel and
// the advertisement bonus.
#include "game/battle/battle_victory_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/battle_panel_helper.h"
#include "game/battle/ui_random_power.h"
#include "game/core/config_table_helper.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/economy/top_panel.h"
#include "game/services/audio_manager.h"
#include "game/services/sdk_manager.h"

// Runs a won battle's result screen from payment to exit. Show pays the reward, puts the animated
// parts into their hidden start state and starts ShowEffect, which builds the sequence that
// reveals them and then opens the offer to taps. The reward amounts stored by Show feed the
// labels, the diamond animation and the bonus roll, so Show has to run before the rest. The panel
// is left through Hide, reached from the close button or, after a roll, through Invoke with the
// name registered here.
BattleVictoryPanel::BattleVictoryPanel() { RegisterInvokable("Hide", &BattleVictoryPanel::Hide); }

int BattleVictoryPanel::LastOrdinaryStage() { return ConfigTableHelper::GetStageRange().second; }

void BattleVictoryPanel::Start() {
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
    if (m_CloseBtn) connections.push_back(m_CloseBtn->onClick.Connect([this] { Hide(); }));
}

void BattleVictoryPanel::Show(BattleType type) {
    int key = 0;
    if (type == BattleType::Ordinary) {
        key = UserData::Stage();
        // Only stages up to 20 report their finish, each under its own event name with the stage
        // number at the end.
        if (key <= 20) SDKManager::CustomEvent(SDKManager::Finish_Stage + std::to_string(key));
    } else {
        // Other battles read their rows from 1000 upwards, apart from the ordinary stages: gun id
        // 7 gives row 1007.
        key = UserData::FreeGunID() + 1000;
    }
    if (m_StageNum) m_StageNum->SetText(BattlePanelHelper::StageTitle(type, key));

    const 关卡Data row = ConfigTable::关卡().Get(key);
    mRewardGold = BigNumber(row.胜利奖励金币);
    mRewardDiamond = row.胜利奖励钻石;
    if (m_Gold) m_Gold->SetText("+" + mRewardGold.ToString());
    if (m_Diamond) m_Diamond->SetText("+" + std::to_string(mRewardDiamond));

    // Paid before anything is animated, so the reward does not depend on how or when the panel is
    // left.
    UserData::Gold(UserData::Gold() + mRewardGold);
    UserData::Diamond(UserData::Diamond() + BigNumber(mRewardDiamond));
    // Capped at the last stage: if that is 50, winning 49 stores 50 and winning 50 stores 50
    // again. The title and reward still belong to the stage just won, since key was read before.
    if (type == BattleType::Ordinary) UserData::Stage(std::min(key + 1, LastOrdinaryStage()));

    BattlePanelHelper::ShowTitlePicture(m_VictoryImg, m_VictorySprite_CH, m_VictorySprite_EN);

    BattlePanelHelper::SetAlpha(m_Bg, 0.0f);
    BattlePanelHelper::SetAlpha(m_StageNum, 0.0f);
    BattlePanelHelper::SetAlpha(m_Tip, 0.0f);
    // The offer is clear until the entrance fades it in, and takes no tap before: a tap on an
    // offer the player cannot see would start the advertisement.
    BattlePanelHelper::SetTakesInput(m_AdGroup, false);
    if (m_AdGroup) m_AdGroup->SetAlpha(0.0f);
    // A bonus taken at an earlier victory switched the close button off too; without it the
    // panel could only be left through the advertisement.
    SetButtonsShown(true);
    if (m_CloseGroup) {
        m_CloseGroup->SetAlpha(0.0f);
        m_CloseGroup->gameObject()->SetActive(false);
    }
    // Scaled to nothing because ShowEffect grows these three from zero.
    for (engine::RectTransform* rt :
         {m_SuccessImgRT.get(), m_GoldGroupRT.get(), m_DiamondGroupRT.get()})
        if (rt) rt->SetLocalScale(engine::Vector3::zero());
    if (m_UIRandomPower) m_UIRandomPower->Hide();
    if (m_GoldGroupRT) m_GoldGroupRT->gameObject()->SetActive(!mRewardGold.IsZero());
    if (m_DiamondGroupRT) m_DiamondGroupRT->gameObject()->SetActive(mRewardDiamond > 0);
    gameObject()->SetActive(true);

    // The loop has no end, so a later Show reuses it; a second one would fight over the same
    // scale. One pulse takes a second, up to 1.1 and back.
    if (!mAdGroupTween && m_AdGroupRT) {
        mAdGroupTween = engine::Sequence::Create();
        mAdGroupTween.Append(engine::DOScale(m_AdGroupRT, 1.1f, 0.5f));
        mAdGroupTween.Append(engine::DOScale(m_AdGroupRT, 1.0f, 0.5f));
        mAdGroupTween.SetLoops(-1, engine::LoopType::Restart);
    }
    StartCoroutine(ShowEffect());
    if (m_AudioClip) AudioManager::Instance()->PlaySound(m_AudioClip, 1.0f);
}

// Appended steps run one after another: picture, backdrop, stage number and the two reward groups
// take 1.3 seconds, then the top panel is called. After the pause and the tip, the offer is fully
// visible at 2.4 seconds and the close button at 2.7.
engine::Routine BattleVictoryPanel::ShowEffect() {
    co_await engine::WaitForEndOfFrame();
    engine::Ref<BattleVictoryPanel> self(this);
    engine::Sequence effect = engine::Sequence::Create();
    effect.Append(engine::DOScale(m_SuccessImgRT, 1.3f, 0.2f));
    effect.Append(engine::DOScale(m_SuccessImgRT, 1.0f, 0.2f));
    effect.Append(engine::DOFade(m_Bg, 0.627451f, 0.3f));
    effect.Append(engine::DOFade(m_StageNum, 1.0f, 0.2f));
    effect.Append(engine::DOScale(m_GoldGroupRT, 1.2f, 0.1f));
    effect.Append(engine::DOScale(m_GoldGroupRT, 1.0f, 0.1f));
    effect.Append(engine::DOScale(m_DiamondGroupRT, 1.2f, 0.1f));
    effect.Append(engine::DOScale(m_DiamondGroupRT, 1.0f, 0.1f));
    effect.AppendCallback([self] {
        // The sequence may outlive the panel, so its callbacks hold a Ref and check it before
        // touching members.
        if (!self) return;
        UIMain* main = UIMain::Instance.get();
        if (!main) return;
        main->ShowTopPanel();
        if (TopPanel* top = main->mTopPanel()) {
            const auto at = [](const engine::Ref<engine::RectTransform>& rt) {
                return rt ? rt->position() : engine::Vector3::zero();
            };
            top->ShowAddGoldTween(at(self->m_GoldImgRT), 15, nullptr);
            top->ShowAddDiamondTween(at(self->m_DiamondImgRT), self->mRewardDiamond, nullptr);
        }
    });
    effect.AppendInterval(0.5f);
    effect.Append(engine::DOFade(m_Tip, 1.0f, 0.3f));
    effect.Append(engine::DOFade(m_AdGroup, 1.0f, 0.3f));
    effect.AppendCallback([self] {
        if (!self) return;
        // Taps are accepted only now that the offer's fade is complete; the close group is
        // switched on at alpha 0 and fades in next.
        BattlePanelHelper::SetTakesInput(self->m_AdGroup, true);
        if (self->m_CloseGroup) self->m_CloseGroup->gameObject()->SetActive(true);
    });
    effect.Append(engine::DOFade(m_CloseGroup, 1.0f, 0.3f));
    effect.SetUpdate(true);
    engine::Debug::Log("ShowEffect End");
}

void BattleVictoryPanel::OnAdBtnClick() {
    BattlePanelHelper::RequestRewardedAd(this, SDKManager::StageReward_Ad_Click);
}

void BattleVictoryPanel::AdFinishCallback() {
    // One bonus per showing, and none once the panel has closed: a reward that the native side
    // delivers late would otherwise pay again and end a battle that is already over.
    if (!gameObject()->activeSelf() || (m_AdBtn && !m_AdBtn->gameObject()->activeSelf())) return;
    // This also marks the bonus as taken: a second callback finds the advertisement button
    // inactive and returns at the check above.
    SetButtonsShown(false);
    engine::Ref<BattleVictoryPanel> self(this);
    // The upper bound 11 is exclusive, giving factors 3 to 10. An unset roll component counts as
    // no roll, just like a Show that returns false.
    const bool rolling =
        m_UIRandomPower &&
        m_UIRandomPower->Show(3, 11,
                              LocalizationManager::Instance().GetText("UI_x倍收益").value_or(""),
                              mRewardGold, mRewardDiamond, [self] {
                                  // Leaves the result on screen for a second; the name must match
                                  // the one registered in the constructor.
                                  if (self) self->Invoke("Hide", 1.0f);
                              });
    // Without a roll nothing would ever close the panel: the player gets the buttons back.
    if (!rolling) SetButtonsShown(true);
    SDKManager::CustomEvent(SDKManager::StageReward_Ad_Finish);
}

void BattleVictoryPanel::SetButtonsShown(bool shown) {
    if (m_AdBtn) m_AdBtn->gameObject()->SetActive(shown);
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(shown);
}

// The buttons stay as they are, so the player can ask again or close the panel.
void BattleVictoryPanel::AdFailedCallback() { BattlePanelHelper::Toast("UI_未能获得奖励"); }

void BattleVictoryPanel::Hide() {
    // Switching the panel off first makes AdFinishCallback ignore a reward that arrives later. The
    // mask is requested before the leave event, so the battle's handlers run after it.
    gameObject()->SetActive(false);
    if (UIMain* main = UIMain::Instance.get()) {
        main->ShowBlackMask();
        main->LeaveBattleHandle.Invoke();
    }
}
