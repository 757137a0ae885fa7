// BattleFailedPanel: the screen of a lost stage, after the revive offer ran out or the stage was
// quit; its close button ends the battle.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/core/battle_type.h"
#include "game/main_screen/ui_main.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

class BattleFailedPanel : public engine::Component, public UIMain::IBattleResultPanel {
  public:
    // How dark the backdrop dims the battle (160 of 255), as the countdown's does.
    static constexpr float kBackdropAlpha = 0.627451f;

    // Editor values.
    engine::Ref<engine::Text> m_StageNum;
    engine::Ref<engine::Button> m_QuitBtn;
    engine::Ref<engine::Image> m_Bg;
    engine::Ref<engine::Image> m_FailedImg;
    engine::Ref<engine::Text> m_Tip;
    engine::Ref<engine::CanvasGroup> m_CloseGroup;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    std::shared_ptr<engine::Sprite> m_FailedSprite_CH;
    std::shared_ptr<engine::Sprite> m_FailedSprite_EN;

    void Show(BattleType type) override;
    // The quit button: the battle ends behind the black mask.
    void Hide();

  protected:
    void Start() override;

  private:
    engine::Routine PlayIntro();

    // The quit button's listener; it ends with the panel.
    engine::ScopedConnection quitClicked;
};
