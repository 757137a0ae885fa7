// MixerAudioDevice: the SDL_mixer backend. Each voice plays on a mixer channel; the position of a
// voice comes from the frames the mixer has actually taken from its clip.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
  public:
    // Opens the default sound device (44.1 kHz stereo); null with the reason in `why` when none.
    static std::unique_ptr<MixerAudioDevice> TryOpen(std::string* why);
    ~MixerAudioDevice() override;

    bool isSilent() const override { return false; }

  protected:
    bool OnStart(Voice& voice) override;
    void OnStop(Voice& voice) override;
    void OnPause(Voice& voice, bool paused) override;
    void OnSettings(Voice& voice) override;
    bool Advance(Voice& voice, float deltaTime) override;

  private:
    MixerAudioDevice() = default;

    // A clip converted to the device's format, made once per clip.
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    // Counts the frames a channel has mixed; written on the audio thread.
    struct Channel {
        std::atomic<std::uint64_t> bytes{0};
        VoiceId voice = 0;
        bool looping = false;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    void EnsureChannels(int count);
    // A channel that plays nothing, or -1.
    int FreeChannel() const;
    // Plays the chunk on the channel with a fresh frame counter.
    bool StartChannel(int channel, Mix_Chunk* chunk, bool loop);
    void ApplyVolume(const Voice& voice);
    static void CountEffect(int channel, void* stream, int len, void* data);

    int frequency_ = 0;
    int bytesPerFrame_ = 4;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<std::unique_ptr<Channel>> channels_;
};

}  // namespace engine
