// ChangeFreeGunPanel: the overlay after a won challenge while the free gun is below its cap. It
// raises the free gun by one (capped by the gift of the highest gun ever merged), reveals the old
// and the new free gun, and on close leaves the battle for the main page.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class ChangeFreeGunPanel : public engine::Component {
  public:
    // The background's alpha once revealed (160 of 255).
    static constexpr float BgAlpha = 0.627451f;

    // Editor values.
    engine::Ref<engine::Text> m_TitleTxt;
    engine::Ref<engine::Text> m_Tip;
    engine::Ref<engine::Text> m_GunLvTxt;
    engine::Ref<engine::Text> m_GunNameTxt;
    engine::Ref<engine::Image> m_Bg;
    engine::Ref<engine::Image> m_VictoryImg;
    engine::Ref<engine::Image> m_GunImg;
    engine::Ref<engine::Button> m_QuitBtn;
    engine::Ref<engine::CanvasGroup> m_GunInfoGroup;
    engine::Ref<engine::CanvasGroup> m_CloseGroup;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    // Title art for Chinese and for English.
    std::shared_ptr<engine::Sprite> m_VictorySprite_CH;
    std::shared_ptr<engine::Sprite> m_VictorySprite_EN;

    engine::Ref<engine::RectTransform> mGunImgRT;

    // Shows the overlay with the current free gun, raises the free gun and starts the reveal.
    void Show();
    // Closes the overlay and leaves the battle.
    void Hide();

  protected:
    void Start() override;

  private:
    // Level text, name and icon of a gun.
    void ShowGun(int gunId);
    engine::Routine ShowTween();

    engine::Sequence mTween;

    // The close button's listener; it ends with the panel.
    engine::ScopedConnection clicked;
};
