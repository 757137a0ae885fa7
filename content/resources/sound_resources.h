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
    // The clip for a name of Names(), carrying that name; null for any other name.
    static std::shared_ptr<engine::AudioClip> Make(std::string_view name);
};

}  // namespace content
