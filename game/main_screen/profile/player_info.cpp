// PlayerInfo: filling the profile and the three switches.
#include "game/main_screen/profile/player_info.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/big_number.h"
#include "game/core/cfg.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/economy/panels/panel_utils.h"
#include "game/services/audio_manager.h"

// The toggles hand their new state straight to the setters below, which apply it at once, so the
// panel needs no confirm step. Controls not set in the scene are skipped.
void PlayerInfo::ChildStart() {
    // The listeners call this panel, so the panel keeps their connections: they end with it.
    if (m_CloseBtn) connections.push_back(m_CloseBtn->onClick.Connect([this] { Hide(0.3f); }));
    if (m_SoundBtn)
        connections.push_back(
            m_SoundBtn->onValueChanged.Connect([this](bool on) { SetSound(on); }));
    if (m_MusicBtn)
        connections.push_back(
            m_MusicBtn->onValueChanged.Connect([this](bool on) { SetMusic(on); }));
    if (m_ShockBtn)
        connections.push_back(
            m_ShockBtn->onValueChanged.Connect([this](bool on) { SetShock(on); }));
}

// Refills the whole panel from the current data before it appears, so nothing shown last time can
// linger. A switch counts as on for any volume other than 0.
void PlayerInfo::BeforeShow(std::any) {
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    if (m_SoundBtn) m_SoundBtn->SetIsOn(audio->SoundVolume() != 0.0f);
    if (m_MusicBtn) m_MusicBtn->SetIsOn(audio->MusicVolume() != 0.0f);
    if (m_ShockBtn) m_ShockBtn->SetIsOn(UserData::IsShock());

    if (m_PlayerLv) m_PlayerLv->SetText(std::to_string(UserData::Level()));

    const BigNumber cap(ConfigTable::玩家().Get(UserData::Level()).经验上限);
    if (m_PlayerExpBar) {
        // Only x carries the progress; y and z are read back first so that the bar keeps its
        // height and depth.
        engine::Vector3 scale = m_PlayerExpBar->localScale();
        scale.x = cap.GetPercent(UserData::Exp());
        m_PlayerExpBar->SetLocalScale(scale);
    }
    if (m_PlayerExpLabel)
        m_PlayerExpLabel->SetText(UserData::Exp().ToString() + "/" + cap.ToString());

    if (m_PlayerGold) m_PlayerGold->SetText(UserData::Gold().ToString());
    if (m_PlayerDiamond) m_PlayerDiamond->SetText(UserData::Diamond().ToString());

    // Both boosts together give ten times the base income.
    BigNumber profit = PanelUtils::GetSlotsProfit();
    if (UserData::DoubleProfitTime() > 0) profit = profit * 2;
    if (UserData::ProfitQuickenTime() > 0) profit = profit * 5;
    // The sum is divided by 5 before it is shown per second: a grid profit of 100 with both boosts
    // becomes 1000 and reads 200.
    if (m_Profit) m_Profit->SetText((profit / 5).ToString() + "/" + PanelUtils::GetText("UI_秒"));

    if (m_AllProfit) m_AllProfit->SetText(UserData::AllGold().ToString());
}

void PlayerInfo::OnShowComplete(std::any) {}

// Switching on sets the configured volume, not the one used before; switching off writes 0, which
// BeforeShow reads as off. The toggle is updated without notification because this method is
// itself its listener and would otherwise be called again.
void PlayerInfo::SetSound(bool _isOn) {
    AudioManager::Instance()->SoundVolume(_isOn ? Cfg::SoundVolume : 0.0f);
    if (m_SoundBtn) m_SoundBtn->SetIsOnWithoutNotify(_isOn);
}

void PlayerInfo::SetMusic(bool _isOn) {
    AudioManager::Instance()->MusicVolume(_isOn ? Cfg::MusicVolume : 0.0f);
    if (m_MusicBtn) m_MusicBtn->SetIsOnWithoutNotify(_isOn);
}

// Unlike the two volumes, this switch is a plain flag in UserData, and BeforeShow reads it back
// from there.
void PlayerInfo::SetShock(bool _isOn) {
    UserData::IsShock(_isOn);
    if (m_ShockBtn) m_ShockBtn->SetIsOnWithoutNotify(_isOn);
}
