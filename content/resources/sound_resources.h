// SoundResources: every clip the game loads by path, under "Sounds/" + clip name: the names of
// the combat table's four sound columns, the gun's raise sound, the three battle tracks, and
// every name the sound library offers. Clips are synthesized on first load.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

class SoundResources {
  public:
    static constexpr const char* kPath = "Sounds/";

    // Registers one lazily made clip per name of Names().
    static void Register();
    // Every registered clip name, sorted and without repeats ("-", the tables' "no clip", is
    // never among them).
    static std::vector<std::string> Names();
    // The clip of a name, carrying that name: the sound library's own clip for the names it knows
    // (its listed names and the gun families), the ones made here otherwise; null for a name
    // neither knows.
    static std::shared_ptr<engine::AudioClip> Make(std::string_view name);
};

}  // namespace content
