// SoundResources: the gun sounds come straight from the sound library's families; the few names
// the game code asks for that the library does not know are made here from its sounds and tools.
#include "content/resources/sound_resources.h"

#include <algorithm>
#include <set>

#include "content/sounds/sound_library.h"
#include "content/sounds/sound_synth.h"
#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"
#include "game/data/config_table.h"

namespace content {

namespace {

// The gun's raise sound, loaded by the battle gun whatever the gun.
constexpr std::string_view kRaise = "Weapon_ready";
// The battle's background tracks: this prefix followed by 1, 2 or 3.
constexpr std::string_view kBattleMusic = "战斗背景乐";

// A library clip under another name.
std::shared_ptr<engine::AudioClip> Renamed(std::string_view libraryName, std::string_view name) {
    auto clip = SoundLibrary::Get(libraryName);
    if (!clip) return nullptr;
    const auto data = clip->data();
    return engine::AudioClip::Create(std::string(name), clip->frequency(), clip->channels(),
                                     std::vector<float>(data.begin(), data.end()));
}

// Battle track n. The first is the library's battle loop; the other two are their own loops in
// the same driving mood, so a new battle can sound different from the last.
std::shared_ptr<engine::AudioClip> BattleTrack(int n, std::string_view name) {
    constexpr int R = SoundSynth::kRest;
    if (n == 1) return Renamed("music_battle", name);
    if (n == 2)
        // Dm - Bb - F - C.
        return SoundSynth::ToClip(
            std::string(name),
            SoundSynth::MusicLoop(140.0f, {{5, 8, 12}, {1, 5, 8}, {-4, 0, 3}, {3, 7, 10}},
                                  {17, R, 17, 20, 24, 20, 17, R,  13, R,  13, 17, 20, 17, 13, R,
                                   12, R, 12, 15, 19, 15, 12, 10, 10, 14, 15, 17, 19, 17, 15, 14},
                                  Wave::Saw));
    if (n == 3)
        // Em - C - G - D.
        return SoundSynth::ToClip(
            std::string(name),
            SoundSynth::MusicLoop(124.0f, {{7, 10, 14}, {3, 7, 10}, {10, 14, 17}, {5, 9, 12}},
                                  {19, 22, 26, 22, 19, R, 14, R, 15, 19, 22, 19, 15, R,  10, R,
                                   22, 26, 29, 26, 22, R, 17, R, 17, 21, 24, 21, 17, 14, 12, R},
                                  Wave::Square));
    return nullptr;
}

}  // namespace

std::vector<std::string> SoundResources::Names() {
    std::set<std::string> names(SoundLibrary::Names().begin(), SoundLibrary::Names().end());
    for (const auto& [id, row] : ConfigTable::枪械数值())
        for (const std::string* column :
             {&row.射击音效, &row.上弹音效, &row.填装音效, &row.填装完成})
            if (!column->empty() && *column != "-") names.insert(*column);
    names.insert(std::string(kRaise));
    for (int n = 1; n <= 3; ++n) names.insert(std::string(kBattleMusic) + std::to_string(n));
    return {names.begin(), names.end()};
}

std::shared_ptr<engine::AudioClip> SoundResources::Make(std::string_view name) {
    if (name == kRaise) return Renamed("gun_ready", name);
    if (name.starts_with(kBattleMusic)) {
        const std::string_view rest = name.substr(kBattleMusic.size());
        return rest.size() == 1 ? BattleTrack(rest[0] - '0', name) : nullptr;
    }
    return SoundLibrary::Get(name);
}

void SoundResources::Register() {
    for (const std::string& name : Names())
        engine::Resources::RegisterLazy<engine::AudioClip>(kPath + name,
                                                           [name] { return Make(name); });
}

}  // namespace content
