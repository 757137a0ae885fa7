// The settings assets that content registers: what the game finds under each path.
#include "content/settings/settings_assets.h"

#include "game/core/game_config.h"
#include "game/services/audio_manager_sources.h"
#include "game/services/quillon_mobile_content.h"
#include "tests/game/services/services_fixture.h"

namespace {

// Registers the settings assets on top of the services fixture, then reads them back in one test,
// through the ad settings' Instance() and through Resources::Load with a type and a path.
class SettingsAssetsTest : public ServicesTest {};

TEST_F(SettingsAssetsTest, EachSettingsAssetLoadsByItsPath) {
    RegisterSettingsAssets();
    const auto ads = AdManagerSettings::Instance();
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->RepeatTime, 120);
    EXPECT_EQ(ads->AndroidFacebookDisplayname, "Android");
    EXPECT_EQ(ads->iOSFacebookDisplayname, "ios");
    // No unit ids and no developer key are built into the program.
    EXPECT_EQ(QuillonMobileContent::AdJsonString(),
              R"({"bannerIds":[],"interstIds":[],"videoIds":[]})");
    EXPECT_EQ(QuillonMobileContent::APPSFLYER_DEV_KEY(), "");

    const auto clips = engine::Resources::Load<AudioManagerSources>("AudioManagerSources");
    ASSERT_TRUE(clips);
    // Both lists must hold something, because the loops below would pass on an empty list without
    // checking a clip.
    ASSERT_FALSE(clips->m_Musics.empty());
    ASSERT_FALSE(clips->m_Sounds.empty());
    for (const auto& clip : clips->m_Musics) {
        ASSERT_TRUE(clip);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test: "music_main" gives 0, "old_music_main" gives npos.
        EXPECT_EQ(clip->name().rfind("music_", 0), 0u) << clip->name();
    }
    for (const auto& clip : clips->m_Sounds) ASSERT_TRUE(clip);

    const auto config = engine::Resources::Load<GameConfig>("GameConfig");
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->debugMode);
}

}  // namespace
