// ClipSoundManager: the game scene's object "ClipSoundsManager", which plays one-shot clips (shell
// casings, the battle-start countdown) at the sound volume, outside the sound pool.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class ClipSoundManager : public engine::Component {
  public:
    static constexpr const char* kObjectName = "ClipSoundsManager";

    // The component of the scene's "ClipSoundsManager", found by name and kept; null in a scene
    // without that object.
    static engine::Ref<ClipSoundManager> Instance();

    // Plays the clip once at AudioManager's sound volume. The mute flag does not apply.
    void PlayClip(std::shared_ptr<engine::AudioClip> clip);

  protected:
    void Awake() override;

  private:
    static engine::Ref<ClipSoundManager> _Instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;
    engine::Ref<engine::AudioSource> audioSource;
};
