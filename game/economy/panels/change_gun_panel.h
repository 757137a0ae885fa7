// ChangeGunPanel: the choice of the gun carried into battle. Every gun of the merge table stands
// in a horizontal carousel; the cell nearest the centre fills the information area (icon, level,
// name, income and five attribute bars), the carousel snaps to it when the scrolling comes to
// rest, and guns above the highest one in the grid are shown black and cannot be chosen.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/tween/sequence.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine
class GunAttributeItem;
class UIWarpContent;

class ChangeGunPanel : public BasePanel {
  public:
    // Cells within this distance of the centre are selected.
    static constexpr float SelectDistance = 9.3f;
    // Two scrollbar values this close mean the scrolling is coming to rest.
    static constexpr float RestThreshold = 0.0001f;

    ChangeGunPanel();

    // Editor values. The grid's own rectangle is the carousel's centre reference.
    engine::Ref<UIWarpContent> m_UIWarpContent;
    engine::Ref<engine::ScrollRect> m_ScrollView;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_SelectBtn;
    engine::Ref<engine::Image> m_GunImg;
    engine::Ref<engine::Text> m_GunLvTxt;
    engine::Ref<engine::Text> m_GunNameTxt;
    engine::Ref<engine::Text> m_GunTipTxt;
    // Scene parts of the attribute rows that the bars drive; the panel leaves them alone.
    engine::Ref<engine::Text> m_AtkTxt, m_RateOfFireTxt, m_CapacityTxt, m_AccuracyTxt,
        m_ChangeSpeedTxt;
    engine::Ref<engine::RectTransform> m_AtkImgRT, m_RateOfFireImgRT, m_CapacityImgRT,
        m_AccuracyImgRT, m_ChangeSpeedImgRT;
    // The two hint arrows.
    engine::Ref<engine::RectTransform> m_LeftArrowRT;
    engine::Ref<engine::RectTransform> m_RightArrowRT;
    std::vector<engine::Ref<GunAttributeItem>> m_GunAttributeItems;

    // The information area's pop, and the endless arrow loops (made at the first opening).
    engine::Sequence mTween;
    engine::Sequence mLeftArrowTween;
    engine::Sequence mRightArrowTween;
    engine::Ref<engine::RectTransform> mScrollViewRT;
    engine::Ref<engine::RectTransform> mNewGunImgRT;
    // The scrollbar value seen last.
    float mScrollBarValue = 0.0f;
    // Set while the panel opens or snaps: no information updates and no snap detection then.
    bool mIsTweening = false;
    // The gun in the information area; kept between openings.
    int mShowGunId = 0;

    // The carousel's centre reference.
    engine::RectTransform* GetViewportRT() const;
    // Fills the information area with gun _gunId (nothing while tweening or for the gun shown).
    void UpdateGunInfo(int _gunId);
    void OnInitializeItem(engine::GameObject* item, int dataIndex);
    // The shown gun becomes the battle gun through the main page, and the panel closes.
    void OnSelectBtnClick();
    void SetTweeningFalse() { mIsTweening = false; }
    // The horizontal scrollbar moved.
    void onValueChanged(float value);
    // Stops the scrolling and glides to the gun in the information area.
    void ScrollViewEnd();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    // The endless back-and-forth of an arrow between two anchored x values.
    static engine::Sequence MakeArrowLoop(engine::RectTransform* arrow, float outX, float inX);
    static void RestartLoop(engine::Sequence& loop);
    void PlayShowTween();

    // The button and scrollbar listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
