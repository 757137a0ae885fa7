// UnlockGunPanel: the new gun's presentation and its diamond offer.
#include "game/economy/panels/unlock_gun_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/big_number.h"
#include "game/core/config_table_helper.h"
#include "game/core/localization_text.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/economy/panels/gun_attribute_item.h"
#include "game/economy/panels/panel_utils.h"
#include "game/services/audio_manager.h"
#include "game/ui/effect.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/ui_utils.h"

// Presents the gun in mGunId and pays its diamond offer. BeforeShow loads the pictures and texts
// and puts the moving parts at their start positions, then OnShowComplete plays one sequence that
// merges the old guns, reveals the bars, the offer and at last the close button. mGunId has to be
// set before the panel shows, because the pictures, the table row and the payment all depend on
// it. A granted advertisement credits the diamonds and closes the panel once the burst ends.
UnlockGunPanel::UnlockGunPanel() { RegisterInvokable("HidePanel", &UnlockGunPanel::HidePanel); }

void UnlockGunPanel::ChildStart() {
    if (m_CloseBtn) connections.push_back(m_CloseBtn->onClick.Connect([this] { HidePanel(); }));
    if (m_AdBtn) connections.push_back(m_AdBtn->onClick.Connect([this] { OnAdBtnClick(); }));
}

void UnlockGunPanel::BeforeShow(std::any) {
    const 枪械合成Data row = ConfigTable::枪械合成().Get(mGunId);
    // The presentation of an earlier showing must not go on in this one.
    if (mTween) mTween.Kill();
    if (m_AdBtn) m_AdBtn->SetEnabled(true);
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);

    if (m_GunImg) {
        m_GunImg->SetSprite(UIUtils::GetGunSprite(mGunId));
        m_GunImg->gameObject()->SetActive(false);
        mNewGunImgRT = m_GunImg->rectTransform();
        // The new gun waits hidden at 0.7 of its size, the start of the pop to 1.5 and back to 1.0
        // in OnShowComplete.
        mNewGunImgRT->SetLocalScale(engine::Vector3(0.7f, 0.7f, 0.7f));
    }
    if (m_OldGunLeftImg) {
        // Both old pictures show the gun one id lower, as a merge raises the id by one: for gun 5
        // two pictures of gun 4 slide together from -300 and 300 to the middle.
        m_OldGunLeftImg->SetSprite(UIUtils::GetGunSprite(mGunId - 1));
        mLeftOldGunImgRT = m_OldGunLeftImg->rectTransform();
        PanelUtils::SetLocalX(mLeftOldGunImgRT, -300.0f);
    }
    if (m_OldGunRightImg) {
        m_OldGunRightImg->SetSprite(UIUtils::GetGunSprite(mGunId - 1));
        mRightOldGunImgRT = m_OldGunRightImg->rectTransform();
        PanelUtils::SetLocalX(mRightOldGunImgRT, 300.0f);
    }

    if (m_GunLvTxt) m_GunLvTxt->SetText(std::to_string(row.等级));
    if (m_GunNameTxt) m_GunNameTxt->SetText(ConfigTableHelper::GetGunName(mGunId));
    if (m_GunTipTxt)
        m_GunTipTxt->SetText(LocalizationText::Format(PanelUtils::GetText("UI_枪械收益提示"),
                                                      {BigNumber(row.每5秒收益).ToString()}));
    for (const engine::Ref<GunAttributeItem>& item : m_GunAttributeItems)
        if (item) item->Init(mGunId);

    if (m_DiamondTxt) m_DiamondTxt->SetText("X " + std::to_string(row.钻石金额));
    // The offer stays hidden until the sequence has shown the bars.
    if (m_DiamondGroupRt) m_DiamondGroupRt->gameObject()->SetActive(false);
}

void UnlockGunPanel::OnShowComplete(std::any) {
    // The sequence switches the old guns off at the moment of the merge, so a later showing has to
    // switch them on again.
    if (m_OldGunLeftImg) m_OldGunLeftImg->gameObject()->SetActive(true);
    if (m_OldGunRightImg) m_OldGunRightImg->gameObject()->SetActive(true);

    if (mTween) mTween.Kill();
    // With five bars the timeline is: 0.25 s of sliding, 0.4 s of scaling, four gaps of 0.1 s and
    // one of 0.2 s, so the offer appears at 1.25 s and the close button at 2.25 s.
    mTween = engine::Sequence::Create();
    mTween.Append(engine::DOLocalMoveX(mLeftOldGunImgRT, 0.0f, 0.25f));
    // Join runs this slide together with the one before it; Append would make the right gun wait
    // for the left.
    mTween.Join(engine::DOLocalMoveX(mRightOldGunImgRT, 0.0f, 0.25f));
    mTween.AppendCallback([this] {
        if (m_GunImg) m_GunImg->gameObject()->SetActive(true);
        if (m_OldGunLeftImg) m_OldGunLeftImg->gameObject()->SetActive(false);
        if (m_OldGunRightImg) m_OldGunRightImg->gameObject()->SetActive(false);
        if (m_MergeEffect) m_MergeEffect->Play(1.0f);
        if (m_AudioClip) AudioManager::Instance()->PlaySound(m_AudioClip, 1.0f, false);
    });
    mTween.Append(engine::DOScale(mNewGunImgRT, 1.5f, 0.2f));
    mTween.Append(engine::DOScale(mNewGunImgRT, 1.0f, 0.2f));
    // The bars follow one another, 0.1 s apart, with a longer pause after the last.
    for (std::size_t i = 0; i < m_GunAttributeItems.size(); ++i) {
        // The callback keeps its own copy of the reference, because it runs long after this loop
        // has ended.
        engine::Ref<GunAttributeItem> item = m_GunAttributeItems[i];
        mTween.AppendCallback([item] {
            if (item) item->Show();
        });
        mTween.AppendInterval(i + 1 < m_GunAttributeItems.size() ? 0.1f : 0.2f);
    }
    mTween.AppendCallback([this] {
        if (m_DiamondGroupRt) m_DiamondGroupRt->gameObject()->SetActive(true);
    });
    mTween.AppendInterval(1.0f);
    mTween.AppendCallback([this] {
        if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(true);
    });
    mTween.SetUpdate(true);
    mTween.SetTarget(this, [self = engine::Ref<UnlockGunPanel>(this)] { return bool(self); });
}

void UnlockGunPanel::OnAdBtnClick() {
    if (!CanGrant()) return;
    PanelUtils::RequestRewardedVideo(this, &UnlockGunPanel::AdFinishCallback,
                                     &UnlockGunPanel::AdFailedCallback);
}

void UnlockGunPanel::AdFinishCallback() {
    if (!TakeGrant()) return;
    // The amount comes from the same table field that BeforeShow wrote on the label, so the player
    // is paid what the offer showed.
    const int diamonds = ConfigTable::枪械合成().Get(mGunId).钻石金额;
    PanelUtils::ShowTip("UI_获取成功");
    if (m_AdBtn) m_AdBtn->SetEnabled(false);
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(false);
    UserData::Diamond(UserData::Diamond() + BigNumber(diamonds));
    // The credit is made before the burst starts; the burst's end serves to close the panel 0.5 s
    // later.
    PanelUtils::ShowAddDiamondTween(m_DiamondImgRT, diamonds,
                                    ForThisShowing([this] { Invoke("HidePanel", 0.5f); }));
}

void UnlockGunPanel::AdFailedCallback() { PanelUtils::ShowTip("UI_未能获得奖励"); }

void UnlockGunPanel::HidePanel() {
    // A late advertisement reward asks for this after the panel has closed: nothing to hide and
    // no tutorial hint to bring back then.
    if (!IsShowing()) return;
    Hide(0.3f);
    if (UserData::Guide() == 4) MainScreenLinks::Call(MainScreenLinks::ShowGuide4);
}
