// PausePanel: the pause menu over a stopped battle. It switches sound, music and vibration,
// resumes the battle, or quits the stage to the failed panel.
#pragma once

#include <any>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/ref.h"
#include "game/ui/base_panel.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

// The menu opens just before the battle stops the time scale, and the panel base animates on
// scaled time: an animated entrance would never end and would swallow the close. So the scene
// leaves the menu at the base's easing None, which shows it at once.
class PausePanel : public BasePanel {
  public:
    // Editor values.
    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Toggle> m_SoundBtn;
    engine::Ref<engine::Toggle> m_MusicBtn;
    engine::Ref<engine::Toggle> m_ShockBtn;
    engine::Ref<engine::Button> m_QuitStageBtn;

    // Sound at its default volume or off; music likewise; vibration on or off.
    void SetSound(bool on);
    void SetMusic(bool on);
    void SetShock(bool on);
    void OnQuitStageBtnClick();

  protected:
    void ChildStart() override;
    void BeforeShow(std::any param) override;
    void OnShowComplete(std::any /*param*/) override {}

  private:
    // The button and switch listeners; they end with the panel.
    std::vector<engine::ScopedConnection> connections;
};
