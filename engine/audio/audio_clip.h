// AudioClip: a sound held in memory as PCM samples, the unit every audio backend plays.
// Clips are immutable once made and shared between the voices that play them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // The usual rate of every clip the game makes; other rates are converted when played.
    static constexpr int kDefaultFrequency = 44100;

    // `samples` are interleaved frames (one value per channel), nominally in [-1, 1]. Channels is
    // 1 (mono) or 2 (stereo); other counts and non-positive rates are corrected to mono/44.1 kHz
    // and logged, so a bad asset never stops the game.
    static std::shared_ptr<AudioClip> Create(std::string name, int frequency, int channels,
                                             std::vector<float> samples);
    // The same from 16-bit signed samples, scaled to [-1, 1).
    static std::shared_ptr<AudioClip> CreateInt16(std::string name, int frequency, int channels,
                                                  std::span<const std::int16_t> samples);

    const std::string& name() const { return name_; }
    // Duration in seconds.
    float length() const;
    // Number of frames (samples per channel).
    int samples() const { return static_cast<int>(data_.size()) / channels_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Interleaved float frames.
    std::span<const float> data() const { return data_; }

    AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

  private:
    std::string name_;
    int frequency_;
    int channels_;
    std::vector<float> data_;
};

}  // namespace engine
