// SoundLibrary: the game's placeholder sounds by clip name, synthesized on first request and kept.
// Each name has its own sound; the music names are loops. Besides the listed names, the gun
// sound families "fire_<gun>", "<gun>_bolt", "<gun>_magin" and "<gun>_magout" are made for any
// gun name, each varied by its name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

class SoundLibrary {
  public:
    // Every listed clip name, in a fixed order (the gun families come on top).
    static const std::vector<std::string>& Names();
    // The clip of that name, the same object on every call; null for an unknown name.
    static std::shared_ptr<engine::AudioClip> Get(std::string_view name);
    // A fresh clip every call (no caching); null for an unknown name.
    static std::shared_ptr<engine::AudioClip> Make(std::string_view name);
    // True for the clips made to loop (the music and the heavy machine gun's fire).
    static bool IsLoop(std::string_view name);
};

}  // namespace content
