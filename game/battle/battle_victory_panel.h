// BattleVictoryPanel: the screen of a won battle. It pays the level's reward at once, advances
// the ordinary stage, animates itself in and offers an advertisement that pays the reward again
// times a random factor from 3 to 10; its close button ends the battle.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/sequence.h"
#include "game/core/battle_type.h"
#include "game/core/big_number.h"
#include "game/main_screen/ui_main.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class UIRandomPower;

class BattleVictoryPanel : public engine::Component, public UIMain::IBattleResultPanel {
  public:
    BattleVictoryPanel();

    // Editor values.
    engine::Ref<engine::Text> m_StageNum;
    engine::Ref<engine::Text> m_Gold;
    engine::Ref<engine::Text> m_Diamond;
    engine::Ref<engine::Text> m_Tip;
    engine::Ref<engine::Image> m_Bg;
    engine::Ref<engine::Image> m_VictoryImg;
    engine::Ref<engine::RectTransform> m_GoldImgRT;
    engine::Ref<engine::RectTransform> m_DiamondImgRT;
    engine::Ref<engine::RectTransform> m_SuccessImgRT;
    engine::Ref<engine::RectTransform> m_GoldGroupRT;
    engine::Ref<engine::RectTransform> m_DiamondGroupRT;
    engine::Ref<engine::RectTransform> m_AdGroupRT;
    engine::Ref<engine::CanvasGroup> m_AdGroup;
    engine::Ref<engine::CanvasGroup> m_CloseGroup;
    engine::Ref<engine::Button> m_AdBtn;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<UIRandomPower> m_UIRandomPower;
    std::shared_ptr<engine::AudioClip> m_AudioClip;
    std::shared_ptr<engine::Sprite> m_VictorySprite_CH;
    std::shared_ptr<engine::Sprite> m_VictorySprite_EN;
    // The offer's endless pulse, built once.
    engine::Sequence mAdGroupTween;
    // What this victory paid.
    BigNumber mRewardGold;
    int mRewardDiamond = 0;

    // Pays the level's reward, advances an ordinary stage and shows the panel.
    void Show(BattleType type) override;
    // The close button: the battle ends behind the black mask.
    void Hide();
    void OnAdBtnClick();
    void AdFinishCallback();
    void AdFailedCallback();

    // The last ordinary stage of the level table (the highest id below 1000).
    static int LastOrdinaryStage();

  protected:
    void Start() override;

  private:
    // The button listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;

    engine::Routine ShowEffect();
    // The advertisement and close buttons, hidden while the bonus roll runs.
    void SetButtonsShown(bool shown);
};
