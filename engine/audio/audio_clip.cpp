// AudioClip: validation of the sample layout and conversion from 16-bit input.
#include "engine/audio/audio_clip.h"

#include "engine/log/debug.h"

namespace engine {

// Both factories end here, so a clip made from floats or from 16-bit input gets the same repairs.
// Layout faults are logged and corrected rather than thrown, and no setter exists to undo that, so
// length() can divide by the rate without checking.
AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      data_(std::move(samples)) {
    // Must come before the frame trim below, which takes the remainder by channels_: a count of 0
    // would divide by zero there.
    if (channels_ != 1 && channels_ != 2) {
        Debug::LogWarning("AudioClip '" + name_ + "': " + std::to_string(channels_) +
                          " channels is not supported; treating the samples as mono");
        channels_ = 1;
    }
    if (frequency_ <= 0) {
        Debug::LogWarning("AudioClip '" + name_ + "': bad sample rate; using 44100 Hz");
        frequency_ = kDefaultFrequency;
    }
    // A stereo clip with half a frame at the end would make every reader check; drop it.
    if (data_.size() % static_cast<std::size_t>(channels_) != 0) data_.pop_back();
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frequency, int channels,
                                             std::vector<float> samples) {
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::CreateInt16(std::string name, int frequency, int channels,
                                                  std::span<const std::int16_t> samples) {
    std::vector<float> data(samples.size());
    // -32768 becomes exactly -1, while 32767 becomes about 0.99997.
    for (std::size_t i = 0; i < samples.size(); ++i)
        data[i] = static_cast<float>(samples[i]) / 32768.0f;
    return Create(std::move(name), frequency, channels, std::move(data));
}

float AudioClip::length() const {
    // 22050 frames at 44100 Hz give 0.5 seconds; a clip without samples gives 0.
    return static_cast<float>(samples()) / static_cast<float>(frequency_);
}

}  // namespace engine
