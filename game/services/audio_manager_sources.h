// AudioManagerSources: the settings asset "AudioManagerSources", a list of music clips and a list
// of sound clips that the audio service can play by index once it has loaded the asset.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

class AudioManagerSources {
  public:
    std::vector<std::shared_ptr<engine::AudioClip>> m_Musics;
    std::vector<std::shared_ptr<engine::AudioClip>> m_Sounds;
};
