// The settings assets. The unit ids and app ids of the advertisement SDK are issued to the
// publisher's build and are not part of the sources, so the shipped asset holds empty lists and
// texts, and the attribution developer key stays empty until a build sets it.
#include "content/settings/settings_assets.h"

#include <memory>
#include <string>

#include "content/sounds/sound_library.h"
#include "engine/resources/resources.h"
#include "game/core/game_config.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/audio_manager_sources.h"

namespace {

std::shared_ptr<AdManagerSettings> MakeAdManagerSettings() {
    auto settings = std::make_shared<AdManagerSettings>();
    settings->iOSBannerID.emplace();
    settings->iOSInterstitialID.emplace();
    settings->iOSVideoID.emplace();
    settings->AndroidBannerID.emplace();
    settings->AndroidInterstitialID.emplace();
    settings->AndroidVideoID.emplace();
    return settings;
}

// The music loops in one list and every other placeholder sound in the other.
std::shared_ptr<AudioManagerSources> MakeAudioManagerSources() {
    auto sources = std::make_shared<AudioManagerSources>();
    for (const std::string& name : content::SoundLibrary::Names()) {
        auto& list = name.rfind("music_", 0) == 0 ? sources->m_Musics : sources->m_Sounds;
        list.push_back(content::SoundLibrary::Get(name));
    }
    return sources;
}

}  // namespace

void RegisterSettingsAssets() {
    engine::Resources::Register<AdManagerSettings>("AdManagerSettings", MakeAdManagerSettings());
    engine::Resources::RegisterLazy<AudioManagerSources>("AudioManagerSources",
                                                         &MakeAudioManagerSources);
    engine::Resources::Register<GameConfig>("GameConfig", std::make_shared<GameConfig>());
}
