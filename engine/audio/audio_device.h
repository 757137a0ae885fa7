// AudioDevice: voices that play clips, the layer under AudioSource. One device serves the whole
// program; it is either the SDL_mixer backend or, without a sound device, the silent backend, which
// keeps the same state and timing so the game behaves the same with or without sound.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class AudioClip;

// Names one playing (or paused) clip. 0 never names a voice.
using VoiceId = std::uint32_t;

struct VoiceSettings {
    float volume = 1.0f;  // clamped to [0, 1] when applied
    bool loop = false;
    bool mute = false;
};

class AudioDevice {
  public:
    virtual ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The program's device. Until one is installed, a silent device is made on first use.
    static AudioDevice& Main();
    // Replaces the program's device (null installs a fresh silent one). Voices of the old device
    // end with it.
    static void Install(std::unique_ptr<AudioDevice> device);
    // Opens the SDL_mixer backend; when no sound device opens, logs one line saying so and answers
    // the silent backend.
    static std::unique_ptr<AudioDevice> Open();

    // True for the silent backend.
    virtual bool isSilent() const = 0;

    // Voices. Calls with an id that names no voice (never started, stopped, or finished) do nothing
    // and queries answer "not playing", time 0. A voice ends when stopped, or when a clip that does
    // not loop reaches its end (noticed by Update).
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings);
    void Stop(VoiceId id);
    void Pause(VoiceId id);
    // Continues a paused voice where it stopped.
    void Resume(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetMute(VoiceId id, bool mute);
    void SetLoop(VoiceId id, bool loop);

    // Playing and not paused.
    bool IsPlaying(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    // Seconds into the clip (within the current round for a looping voice).
    float Time(VoiceId id) const;
    // Voices that are playing or paused.
    int voiceCount() const { return static_cast<int>(voices_.size()); }

    // Once per frame with the real (unscaled) frame time: advances the silent backend's clock and
    // retires voices whose clip has ended.
    void Update(float unscaledDeltaTime);
    // Stops every voice.
    void StopAll();

  protected:
    AudioDevice() = default;

    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        bool paused = false;
        double position = 0.0;  // seconds into the current round
        int channel = -1;       // backend's channel, if it has channels
    };

    // Backend hooks. OnStart answers false when the voice could not start (it is then dropped).
    virtual bool OnStart(Voice& voice) = 0;
    virtual void OnStop(Voice& voice) = 0;
    virtual void OnPause(Voice& voice, bool paused) = 0;
    virtual void OnSettings(Voice& voice) = 0;
    // Moves the voice's position on; answers false once the voice has ended.
    virtual bool Advance(Voice& voice, float deltaTime) = 0;

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Ends a voice the backend reports as taken over (a channel reused for another voice).
    void Drop(VoiceId id) { voices_.erase(id); }

  private:
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId lastId_ = 0;
};

}  // namespace engine
