// PlayerInfo: the profile and settings panel of the main screen. It shows the level with an
// experience bar, gold, diamonds, the income per second and the gold earned over the whole game,
// as they stand when it opens, and switches sound effects, music and vibration.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

class PlayerInfo : public BasePanel {
  public:
    // Editor values.
    engine::Ref<engine::Text> m_PlayerLv;
    // Filled by its horizontal scale.
    engine::Ref<engine::RectTransform> m_PlayerExpBar;
    engine::Ref<engine::Text> m_PlayerExpLabel;
    engine::Ref<engine::Text> m_PlayerGold;
    engine::Ref<engine::Text> m_PlayerDiamond;
    engine::Ref<engine::Text> m_Profit;
    engine::Ref<engine::Text> m_AllProfit;
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Toggle> m_SoundBtn;
    engine::Ref<engine::Toggle> m_MusicBtn;
    engine::Ref<engine::Toggle> m_ShockBtn;

    // Sound effects at the default volume or silent; the audio service saves the volume.
    void SetSound(bool _isOn);
    // Music at the default volume or silent.
    void SetMusic(bool _isOn);
    // Vibration on or off, saved at once.
    void SetShock(bool _isOn);

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any param) override;

  private:
    // The button and switch listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
