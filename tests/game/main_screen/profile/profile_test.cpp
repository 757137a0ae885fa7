// Player profile: the figures as they stand when it opens (level bar, currencies, income per
// second with the boosts, lifetime gold) and the sound, music and vibration switches, which save
// their settings.
#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "engine/ui/toggle.h"
#include "game/main_screen/profile/player_info.h"
#include "game/services/audio_manager.h"
#include "tests/game/economy/panels/panels_fixture.h"

namespace panelstest {
namespace {

// Builds a profile panel by hand, puts known values into the saved player data, opens the panel
// and compares its texts, bar and switches with hand-worked results. Player data and volumes are
// set before opening, because the panel takes its figures at that moment. The switch test also
// goes the other way, tapping toggles and reading the result from the audio manager, the player
// data and the stored preferences.
class ProfileTest : public PanelsTest {
  protected:
    PlayerInfo* MakeProfile() {
        PlayerInfo* panel = MakePanel<PlayerInfo>("PlayerInfo");
        RectTransform* root = RectOf(panel);
        panel->m_PlayerLv = MakeText("Lv", root);
        panel->m_PlayerExpBar = At("ExpBar", {540, 1800}, {600, 30}, root);
        // The odd starting scale shows what opening does to the bar: x must move away from 0.3 to
        // the experience fraction, while y must keep its 2.
        panel->m_PlayerExpBar->SetLocalScale({0.3f, 2.0f, 1.0f});
        panel->m_PlayerExpLabel = MakeText("Exp", root);
        panel->m_PlayerGold = MakeText("Gold", root);
        panel->m_PlayerDiamond = MakeText("Diamond", root);
        panel->m_Profit = MakeText("Profit", root);
        panel->m_AllProfit = MakeText("AllProfit", root);
        panel->m_CloseBtn = MakeButton("Close", {1000, 2100}, root, {60, 60});
        panel->m_SoundBtn = MakeToggle("Sound", {540, 900}, root);
        panel->m_MusicBtn = MakeToggle("Music", {540, 700}, root);
        panel->m_ShockBtn = MakeToggle("Shock", {540, 500}, root);
        return panel;
    }
    // The rows stand 200 apart and are 100 high, so a tap aimed at one switch cannot land on its
    // neighbour.
    Ref<engine::Toggle> MakeToggle(const std::string& name, Vector2 at, RectTransform* parent) {
        RectTransform* rt = At(name, at, {200, 100}, parent);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<engine::Toggle>();
    }
    void TapToggle(const Ref<engine::Toggle>& toggle) {
        Vector3 p = toggle->transform()->position();
        pointer.Tap({p.x, p.y});
    }
    // Writes every slot, with 0 for an empty one, so no gun survives from an earlier case.
    // Otherwise {1, 1} after {0, 0, 1, 0, 1} would find four guns and earn 20/S instead of 10/S.
    // Guns beyond the last slot are ignored.
    static void SetSlots(const std::vector<int>& guns) {
        SaveableList<int>& slots = UserData::Slots();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = i < guns.size() ? guns[i] : 0;
        slots.Save();
    }
};

TEST_F(ProfileTest, IncomePerSecondCountsTheBoostsAndAnEmptyGridEarnsNothing) {
    struct Case {
        std::vector<int> guns;
        // Remaining boost time: 1 ms is enough to count as active, while 0 and -5 count as none.
        // Doubling turns 10/S into 20/S, quickening multiplies by five to 50/S, and both together
        // give 100/S.
        int doubleMs, quickenMs;
        std::string income;
    };
    // Two guns of level 1 earn 50 in 5 s.
    const Case cases[] = {
        {{}, 0, 0, "0/S"},       {{1, 1}, 0, 0, "10/S"},  {{1, 1}, 1, 0, "20/S"},
        {{1, 1}, 0, 1, "50/S"},  {{1, 1}, 1, 1, "100/S"}, {{0, 0, 1, 0, 1}, 0, 0, "10/S"},
        {{1, 1}, -5, 0, "10/S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income + " " + std::to_string(c.doubleMs) + std::to_string(c.quickenMs));
        SetSlots(c.guns);
        UserData::DoubleProfitTime(c.doubleMs);
        UserData::ProfitQuickenTime(c.quickenMs);
        PlayerInfo* panel = MakeProfile();
        Open(panel);
        EXPECT_EQ(panel->m_Profit->text(), c.income);
        // Each case gets a new panel, so its income text cannot be left over from the case before.
        engine::Object::Destroy(panel->gameObject());
        harness.Step();
    }
}

TEST_F(ProfileTest, TheFiguresAreThoseOfTheMomentItOpens) {
    struct Case {
        int exp;
        float bar;
        std::string label;
    };
    // Level 1 needs 750.
    for (const Case& c : {Case{0, 0.0f, "0/750"}, Case{375, 0.5f, "375/750"},
                          Case{749, 749.0f / 750.0f, "749/750"}}) {
        SCOPED_TRACE(c.exp);
        // Sets the experience instead of adding to it: 749 after 375 must read 749/750. Staying
        // below 750 also keeps the player at level 1.
        UserData::Exp(BigNumber(c.exp));
        PlayerInfo* panel = MakeProfile();
        Open(panel);
        // The tolerance is tight enough to tell 749/750, about 0.9987, from a full bar.
        EXPECT_NEAR(panel->m_PlayerExpBar->localScale().x, c.bar, 1e-4f);
        EXPECT_FLOAT_EQ(panel->m_PlayerExpBar->localScale().y, 2.0f) << "only the width scales";
        EXPECT_EQ(panel->m_PlayerExpLabel->text(), c.label);
        EXPECT_EQ(panel->m_PlayerLv->text(), "1");
    }

    // Large amounts are shortened to three digits and a suffix, 12345 to 12.3K and 1234567 to
    // 1.23M, while 77 stays as it is.
    UserData::Gold(BigNumber(12345));
    UserData::Diamond(BigNumber(77));
    UserData::AllGold(BigNumber(1234567));
    PlayerInfo* panel = MakeProfile();
    Open(panel);
    EXPECT_EQ(panel->m_PlayerGold->text(), "12.3K");
    EXPECT_EQ(panel->m_PlayerDiamond->text(), "77");
    EXPECT_EQ(panel->m_AllProfit->text(), "1.23M");

    UserData::Gold(BigNumber(50));
    harness.Step();
    EXPECT_EQ(panel->m_PlayerGold->text(), "12.3K") << "no refresh while open";
    Tap(panel->m_CloseBtn);
    EXPECT_FALSE(Shown(panel));
}

TEST_F(ProfileTest, ExperienceAtTheCapShowsAFullBar) {
    // At the top level the experience is cut to the cap.
    UserData::Level(30);
    // Passed as text because the number does not fit a 64-bit integer. The level is set first, so
    // the experience is measured against level 30 and does not climb up from level 1.
    UserData::Exp(BigNumber("999999999999999999999"));
    PlayerInfo* panel = MakeProfile();
    Open(panel);
    EXPECT_FLOAT_EQ(panel->m_PlayerExpBar->localScale().x, 1.0f);
}

TEST_F(ProfileTest, TheSwitchesShowAndSaveSoundMusicAndVibration) {
    engine::Ref<AudioManager> audio = AudioManager::Instance();
    // A volume above zero shows as on and zero as off. 0.3 differs from the default 0.75, so a
    // switch that wrote its default on opening would be noticed.
    audio->SoundVolume(0.3f);
    audio->MusicVolume(0.0f);
    UserData::IsShock(true);
    PlayerInfo* panel = MakeProfile();
    Open(panel);
    EXPECT_TRUE(panel->m_SoundBtn->isOn());
    EXPECT_FALSE(panel->m_MusicBtn->isOn());
    EXPECT_TRUE(panel->m_ShockBtn->isOn());
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.3f) << "showing the switches changes nothing";

    // Off and on again gives the default volume, whatever it was.
    TapToggle(panel->m_SoundBtn);
    EXPECT_FALSE(panel->m_SoundBtn->isOn());
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.0f);
    // The fallback -1 is no valid volume, so a key that was never saved cannot pass for a saved 0.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 0.0f);
    TapToggle(panel->m_SoundBtn);
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("SoundVolume", -1), 0.75f);

    TapToggle(panel->m_MusicBtn);
    EXPECT_TRUE(panel->m_MusicBtn->isOn());
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("MusicVolume", -1), 0.5f);

    TapToggle(panel->m_ShockBtn);
    EXPECT_FALSE(UserData::IsShock());
    EXPECT_EQ(engine::Prefs::GetInt("user_IsShock", -1), 0);
    TapToggle(panel->m_ShockBtn);
    EXPECT_EQ(engine::Prefs::GetInt("user_IsShock", -1), 1);

    // A later opening that finds other settings moves the switches, and their handlers write the
    // same settings back.
    audio->MusicVolume(0.0f);
    // The switch still stands at on, since the volume was changed while the panel was open. Only
    // reopening the same panel moves it to off, and the volume must stay 0 instead of returning to
    // 0.5.
    Tap(panel->m_CloseBtn);
    Open(panel);
    EXPECT_FALSE(panel->m_MusicBtn->isOn());
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
}

}  // namespace
}  // namespace panelstest
