// PausePanel: the switches of the pause menu, resuming and quitting the stage.
#include "game/battle/pause_panel.h"

#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/core/cfg.h"
#include "game/core/user_data.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"

// Each control is optional: an unset editor reference only leaves that switch or button without a
// listener. The connections are kept so that none can call into the panel once it is gone.
void PausePanel::ChildStart() {
    if (m_CloseBtn) {
        connections.push_back(m_CloseBtn->onClick.Connect([this] {
            // Resuming is left to the listeners of this event; unlike the quit path, nothing here
            // touches the time scale.
            if (UIMain* main = UIMain::Instance.get()) main->CancelPauseHandle.Invoke();
            Hide(0.3f);
        }));
    }
    if (m_SoundBtn)
        connections.push_back(
            m_SoundBtn->onValueChanged.Connect([this](bool on) { SetSound(on); }));
    if (m_MusicBtn)
        connections.push_back(
            m_MusicBtn->onValueChanged.Connect([this](bool on) { SetMusic(on); }));
    if (m_ShockBtn)
        connections.push_back(
            m_ShockBtn->onValueChanged.Connect([this](bool on) { SetShock(on); }));
    if (m_QuitStageBtn)
        connections.push_back(m_QuitStageBtn->onClick.Connect([this] { OnQuitStageBtnClick(); }));
}

void PausePanel::BeforeShow(std::any /*param*/) {
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    // Set without notifying, because a notification would run the setters below: a volume of 0.3
    // shows as on, and SetSound(true) would then replace it with Cfg::SoundVolume.
    if (m_SoundBtn) m_SoundBtn->SetIsOnWithoutNotify(audio->SoundVolume() != 0.0f);
    if (m_MusicBtn) m_MusicBtn->SetIsOnWithoutNotify(audio->MusicVolume() != 0.0f);
    if (m_ShockBtn) m_ShockBtn->SetIsOnWithoutNotify(UserData::IsShock());
}

void PausePanel::SetSound(bool on) {
    AudioManager::Instance()->SoundVolume(on ? Cfg::SoundVolume : 0.0f);
    // Keeps the switch right when the call did not come from it, without re-entering this method.
    if (m_SoundBtn) m_SoundBtn->SetIsOnWithoutNotify(on);
    if (UIMain* main = UIMain::Instance.get()) main->SetSoundHandle.Invoke(on);
}

void PausePanel::SetMusic(bool on) {
    AudioManager::Instance()->MusicVolume(on ? Cfg::MusicVolume : 0.0f);
    if (m_MusicBtn) m_MusicBtn->SetIsOnWithoutNotify(on);
}

void PausePanel::SetShock(bool on) {
    UserData::IsShock(on);
    if (m_ShockBtn) m_ShockBtn->SetIsOnWithoutNotify(on);
}

void PausePanel::OnQuitStageBtnClick() {
    UIMain* main = UIMain::Instance.get();
    if (main) main->QuiteStageBtnHandle.Invoke();
    Hide(0.3f);
    // The panels animate on scaled time, so at a scale of 0 neither this fade nor an animated
    // failed panel would progress.
    engine::Time::SetTimeScale(1.0f);
    if (main) main->ShowBattleFailedPanel();
}
