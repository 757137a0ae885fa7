// UnlockGunPanel: shown when a merge first reaches a gun. It plays the two old guns merging into
// the new one, shows its attribute bars one after another and offers the gun's diamond amount
// for a rewarded advertisement.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/tween/sequence.h"
#include "game/ui/base_panel.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Effect;
class GunAttributeItem;

class UnlockGunPanel : public BasePanel {
  public:
    UnlockGunPanel();

    // Editor values.
    engine::Ref<engine::Image> m_GunImg;
    engine::Ref<engine::Image> m_OldGunLeftImg;
    engine::Ref<engine::Image> m_OldGunRightImg;
    engine::Ref<engine::Text> m_GunLvTxt;
    engine::Ref<engine::Text> m_GunNameTxt;
    engine::Ref<engine::Text> m_GunTipTxt;
    // Scene parts of the attribute rows that the bars below drive; the panel leaves them alone.
    engine::Ref<engine::Text> m_AtkTxt, m_RateOfFireTxt, m_CapacityTxt, m_AccuracyTxt,
        m_ChangeSpeedTxt;
    engine::Ref<engine::RectTransform> m_AtkImgRT, m_RateOfFireImgRT, m_CapacityImgRT,
        m_AccuracyImgRT, m_ChangeSpeedImgRT;
    engine::Ref<engine::Text> m_DiamondTxt;
    // Start of the diamond burst, and the group that shows the diamond offer.
    engine::Ref<engine::RectTransform> m_DiamondImgRT;
    engine::Ref<engine::RectTransform> m_DiamondGroupRt;
    engine::Ref<engine::Button> m_AdBtn;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<Effect> m_MergeEffect;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    // The five bars, shown in list order.
    std::vector<engine::Ref<GunAttributeItem>> m_GunAttributeItems;

    // The new gun, written by the main screen before the panel shows.
    int mGunId = 0;
    engine::Ref<engine::RectTransform> mNewGunImgRT;
    engine::Ref<engine::RectTransform> mLeftOldGunImgRT;
    engine::Ref<engine::RectTransform> mRightOldGunImgRT;

    // Writes mGunId; the main screen does so before it shows the panel.
    void SetGunId(int _gunId) { mGunId = _gunId; }
    // The same (nothing in the game calls it).
    void SetData(int id) { mGunId = id; }
    // Hides the panel; during tutorial step 4 the step's hint then shows.
    void HidePanel();
    void OnAdBtnClick();
    // The diamonds of the gun, flying into the top bar, after which the panel closes by itself.
    void AdFinishCallback();
    void AdFailedCallback();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    engine::Sequence mTween;

    // The button listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
