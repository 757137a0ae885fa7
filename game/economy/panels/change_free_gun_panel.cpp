// ChangeFreeGunPanel: raising the free gun and its reveal.
#include "game/economy/panels/change_free_gun_panel.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config_table_helper.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/services/audio_manager.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/ui_utils.h"

// Reveals the old free gun and then swaps it for the raised one. Show dresses the overlay with the
// old gun, makes its parts transparent, starts the ShowTween coroutine and only then saves the new
// ID. The sequence reads UserData::FreeGunID again when it reaches the swap, so that saved value
// is what hands the new gun from Show to the animation. Hide closes the overlay, then asks the
// main page for the black mask and for leaving the battle, in that order.
void ChangeFreeGunPanel::Start() {
    if (m_QuitBtn) clicked = m_QuitBtn->onClick.Connect([this] { Hide(); });
}

void ChangeFreeGunPanel::ShowGun(int gunId) {
    if (m_GunLvTxt) m_GunLvTxt->SetText(std::to_string(ConfigTable::枪械合成().Get(gunId).等级));
    if (m_GunNameTxt) m_GunNameTxt->SetText(ConfigTableHelper::GetGunName(gunId));
    if (m_GunImg) m_GunImg->SetSprite(UIUtils::GetGunSprite(gunId));
}

void ChangeFreeGunPanel::Show() {
    if (m_VictoryImg) {
        // Only Chinese and English choose a sprite; with another language the image keeps the one
        // it already has.
        const Localization language = LocalizationManager::Instance().Current();
        if (language == Localization::CHS || language == Localization::CHT)
            m_VictoryImg->SetSprite(m_VictorySprite_CH);
        else if (language == Localization::ENG)
            m_VictoryImg->SetSprite(m_VictorySprite_EN);
        m_VictoryImg->SetNativeSize();
    }

    // Read once, before the raise, because both the first picture and the new value are worked out
    // from the old ID.
    const int freeGun = UserData::FreeGunID();
    ShowGun(freeGun);
    if (m_GunImg) mGunImgRT = m_GunImg->rectTransform();

    // Everything is made transparent before the object is activated, so no part flashes at full
    // strength ahead of its fade.
    UIUtils::SetAlpha(m_Bg.get(), 0.0f);
    UIUtils::SetAlpha(m_TitleTxt.get(), 0.0f);
    UIUtils::SetAlpha(m_VictoryImg.get(), 0.0f);
    UIUtils::SetAlpha(m_Tip.get(), 0.0f);
    if (m_GunInfoGroup) m_GunInfoGroup->SetAlpha(0.0f);
    if (m_CloseGroup) {
        m_CloseGroup->SetAlpha(0.0f);
        // Inactive as well as transparent, so nothing in the group can be tapped until the reveal
        // switches it on.
        m_CloseGroup->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);

    StartCoroutine(ShowTween());

    // One level up, but never past the gift of the highest gun ever merged.
    const int cap = ConfigTable::枪械合成().Get(UserData::MaxMergeGunId()).赠送枪械;
    // With free gun 5 and a cap of 7 the result is 6; with free gun 7 it stays 7, and the reveal
    // then shows the same gun twice.
    UserData::FreeGunID(std::min(freeGun + 1, cap));
}

engine::Routine ChangeFreeGunPanel::ShowTween() {
    co_await engine::WaitForEndOfFrame();
    // A sequence left from an earlier opening is ended first, so that two never drive the same
    // parts.
    if (mTween) mTween.Kill();
    mTween = engine::Sequence::Create();
    mTween.Append(engine::DOFade(m_VictoryImg, 1.0f, 0.5f));
    mTween.Append(engine::DOFade(m_Bg, BgAlpha, 0.5f));
    mTween.Append(engine::DOFade(m_TitleTxt, 1.0f, 0.2f));
    mTween.Append(engine::DOFade(m_Tip, 1.0f, 0.2f));
    mTween.Append(engine::DOFade(m_GunInfoGroup, 1.0f, 0.2f));
    mTween.AppendInterval(2.0f);
    // The icon shrinks to nothing before the callback changes it, so the swap itself is never
    // seen. The fades, the pause and this shrink put the swap 3.9 seconds into the sequence.
    mTween.Append(engine::DOScale(mGunImgRT, 0.0f, 0.3f));
    mTween.AppendCallback([this] {
        ShowGun(UserData::FreeGunID());
        if (m_AudioClip) AudioManager::Instance()->PlaySound(m_AudioClip, 1.0f, false);
    });
    mTween.Append(engine::DOScale(mGunImgRT, 1.0f, 0.2f));
    // The group has to be active before its fade, or the fade would run on something that is not
    // drawn.
    mTween.AppendCallback([this] {
        if (m_CloseGroup) m_CloseGroup->gameObject()->SetActive(true);
    });
    mTween.Append(engine::DOFade(m_CloseGroup, 1.0f, 0.5f));
    mTween.SetUpdate(true);
    // The callbacks above hold a bare this, so the sequence is given a check that turns false once
    // the panel is gone.
    mTween.SetTarget(this, [self = engine::Ref<ChangeFreeGunPanel>(this)] { return bool(self); });
}

void ChangeFreeGunPanel::Hide() {
    gameObject()->SetActive(false);
    MainScreenLinks::Call(MainScreenLinks::ShowBlackMask);
    MainScreenLinks::Call(MainScreenLinks::RaiseLeaveBattle);
}
