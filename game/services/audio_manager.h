// AudioManager: the game's one persistent audio object. It owns the music source and a pool of
// sound sources handed out under growing sound ids, applies the player's sound volume, music
// volume and mute flag, and keeps those three settings in the key-value store.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/services/audio_manager_sources.h"

class AudioManager : public engine::Component {
  public:
    // Counts the plays of a sound that repeats a set number of times (index-based calls only).
    class SoundManager {
      public:
        // The source already plays its clip in a loop.
        SoundManager(int totalTimes, engine::Ref<engine::AudioSource> audioSource,
                     std::function<void(int)> onPlayDone);
        // Counts a play each time the clip's length has passed; stops the source and answers true
        // once the wanted plays are counted.
        bool Step();

        int totalTimes;
        int currentTimes = 0;
        float duration;
        float checkTimer;
        std::function<void(int)> onPlayDone;
        engine::Ref<engine::AudioSource> audioSource;
    };

    // The real-time deadline that never comes.
    static constexpr float kNever = std::numeric_limits<float>::max();

    // The audio object, created with its "Music" and "Sound" children on first use and kept
    // across scene loads. The first creation reads the saved settings, writing the defaults of
    // those that are missing.
    static engine::Ref<AudioManager> Instance();

    // Sound volume 0 to 1: the setter clamps, saves "SoundVolume" and applies it to the sounds
    // playing now (without their volume ratios).
    float SoundVolume() const { return soundVolume; }
    void SoundVolume(float value);
    // Music volume 0 to 1: the setter clamps, saves "MusicVolume" and applies it to the music.
    float MusicVolume() const { return musicVolume; }
    void MusicVolume(float value);
    // Mute flag: the setter saves "Mute" and applies it to what plays now; the rest takes it at
    // its next start.
    bool Mute() const { return mute; }
    void Mute(bool value);
    float LoadingProgress() const { return loadingProgress; }

    // Starts a 2D sound from the pool at the sound volume times volumeRatio and answers its id.
    // Ids start at 0 and only grow.
    std::uint32_t PlaySound(std::shared_ptr<engine::AudioClip> clip, float volumeRatio = 1.0f,
                            bool loop = false);
    std::uint32_t Play3DSound(std::shared_ptr<engine::AudioClip> clip, engine::Vector3 position,
                              float volumeRatio = 1.0f, bool loop = false);
    // Stops a sound and returns its source to the pool; an id not registered does nothing.
    void StopSound(std::uint32_t id);
    void StopAllSound();

    // Starts music, unless the same clip already plays with the same loop flag. Non-looping
    // music runs onFinish once it has ended and `delay` more seconds have passed.
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volumeRatio = 1.0f,
                   bool loop = true, float delay = 0.0f, std::function<void()> onFinish = nullptr);
    void PauseMusic();
    void ResumePlayMusic();
    void StopMusic();

    // The clip list: loaded on request, then played by index.
    void LoadAudioSources(std::function<void()> onFinish);
    void OnFinish();
    void PlayMusic(int index, float volumeRatio = 1.0f, bool loop = true, float delay = 0.0f,
                   std::function<void()> onFinish = nullptr);
    std::uint32_t PlaySound(int index, float volumeRatio = 1.0f, bool loop = false);
    std::uint32_t Play3DSound(int index, engine::Vector3 position, float volumeRatio = 1.0f,
                              bool loop = false);
    // Plays a listed sound loopTimes times, reporting each finished play.
    void PlaySound(int index, std::function<void(int)> onPlayDone, int loopTimes,
                   float volumeRatio = 1.0f);

    // Read-only views for the scene and for tests.
    engine::AudioSource* MusicSource() const { return musicSource; }
    engine::Transform* SoundsTransform() const { return soundsTransform; }
    // The source of a registered sound, or null.
    engine::AudioSource* SoundSource(std::uint32_t id) const;
    std::size_t IdleCount() const { return idleSoundsList.size(); }

  protected:
    void Update() override;

  private:
    void SetUp();
    // Takes a source from the pool or makes one, named "sound" + id when asked.
    engine::Ref<engine::AudioSource> TakeSource(std::uint32_t id, bool rename);
    // Plays the clip on the source with the current settings and registers it under id.
    void StartOnSource(std::uint32_t id, const engine::Ref<engine::AudioSource>& source,
                       std::shared_ptr<engine::AudioClip> clip, float volumeRatio, bool loop);
    // Puts a source back into the pool, ending any play count that still watched it.
    void Pool(const engine::Ref<engine::AudioSource>& source);
    // The listed clip, or null after logging why there is none.
    std::shared_ptr<engine::AudioClip> ListedClip(bool music, int index) const;
    engine::Routine AsyncLoadAudioSources();

    static engine::Ref<AudioManager> instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;

    std::uint32_t soundSeed = 0;
    std::unordered_map<std::uint32_t, engine::Ref<engine::AudioSource>> soundsDictionary;
    std::vector<engine::Ref<engine::AudioSource>> idleSoundsList;
    engine::Ref<engine::Transform> soundsTransform;
    engine::Ref<engine::AudioSource> musicSource;
    std::function<void()> onMusicFinish;
    float musicFinishTimer = kNever;
    float soundVolume = 0.0f;
    float musicVolume = 0.0f;
    bool mute = false;
    std::vector<SoundManager> soundManagers;
    float checkTimer = 0.0f;
    float checkInterval = 5.0f;
    std::shared_ptr<AudioManagerSources> sources;
    float loadingProgress = 0.0f;
    std::function<void()> onLoadFinish;
    bool isLoading = false;
};
