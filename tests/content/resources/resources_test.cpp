// Content under resource paths: a gun icon for every gun of the merge table, drawn with its
// combat type and level, and a clip for every sound name the game loads, each carrying its name.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/art/gun_art.h"
#include "content/content.h"
#include "content/sounds/sound_library.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "game/core/game_config.h"
#include "game/data/config_table.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/audio_manager_sources.h"

namespace {

using engine::AudioClip;
using engine::Resources;
using engine::Sprite;

class ContentResources : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::Clear();
        RegisterContent();
    }
    void TearDown() override { Resources::Clear(); }
};

bool SamePixels(const Sprite& a, const Sprite& b) {
    const auto pa = a.texture()->pixels(), pb = b.texture()->pixels();
    return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end(), [](auto x, auto y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    });
}

TEST_F(ContentResources, EveryMergeGunHasItsIconDrawnWithItsCombatTypeAndLevel) {
    int guns = 0;
    for (const auto& [id, row] : ConfigTable::枪械合成()) {
        SCOPED_TRACE(row.PName);
        auto icon = Resources::Load<Sprite>("Images/Guns/" + row.PName);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->name, row.PName);
        const int type = ConfigTable::枪械数值().Get(id).枪械类型;
        EXPECT_TRUE(SamePixels(*icon, *content::GunArt::Gun(type, row.等级)));
        ++guns;
    }
    EXPECT_EQ(guns, 25);
    // The combat table's extra rows are no merge guns and have no icon.
    EXPECT_FALSE(Resources::Load<Sprite>("Images/Guns/Gun_PP19"));
    // A shotgun and a sniper rifle of neighbouring levels do not share a silhouette.
    EXPECT_FALSE(
        SamePixels(*Resources::Load<Sprite>("Images/Guns/Gun_s686"), *content::GunArt::Gun(5, 17)));
}

TEST_F(ContentResources, EverySoundNameTheGameLoadsIsAClipOfThatName) {
    std::vector<std::string> names{"Weapon_ready", "战斗背景乐1", "战斗背景乐2", "战斗背景乐3"};
    for (const auto& [id, row] : ConfigTable::枪械数值())
        for (const std::string& n : {row.射击音效, row.上弹音效, row.填装音效, row.填装完成})
            if (n != "-") names.push_back(n);
    const auto& library = content::SoundLibrary::Names();
    names.insert(names.end(), library.begin(), library.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto clip = Resources::Load<AudioClip>("Sounds/" + name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.0f);
    }
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/merge"), content::SoundLibrary::Get("merge"))
        << "the library's clips are shared, not made twice";
    for (const char* missing : {"Sounds/-", "Sounds/战斗背景乐4", "Sounds/战斗背景乐", "Sounds/"})
        EXPECT_FALSE(Resources::Load<AudioClip>(missing)) << missing;
}

TEST_F(ContentResources, TheThreeBattleTracksAreDifferentLoops) {
    std::vector<std::shared_ptr<AudioClip>> tracks;
    for (int n = 1; n <= 3; ++n)
        tracks.push_back(Resources::Load<AudioClip>("Sounds/战斗背景乐" + std::to_string(n)));
    for (const auto& t : tracks) {
        ASSERT_TRUE(t);
        EXPECT_GT(t->length(), 4.0f) << "a loop of several bars, not a short effect";
    }
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = a + 1; b < 3; ++b) {
            const auto da = tracks[a]->data(), db = tracks[b]->data();
            EXPECT_FALSE(std::equal(da.begin(), da.end(), db.begin(), db.end()))
                << "tracks " << a + 1 << " and " << b + 1;
        }
}

}  // namespace

namespace {

// The start-up code finds its three settings assets once the content is registered.
TEST_F(ContentResources, SettingsAssetsAreRegistered) {
    EXPECT_TRUE(Resources::Load<AdManagerSettings>("AdManagerSettings"));
    EXPECT_TRUE(Resources::Load<AudioManagerSources>("AudioManagerSources"));
    EXPECT_TRUE(Resources::Load<GameConfig>("GameConfig"));
}

}  // namespace
