// Voices on the silent backend (state and timing) and, where SDL's disk driver opens, on the
// SDL_mixer backend writing its mix to a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/log/debug.h"
#include "tests/test_env.h"

namespace engine {
namespace {

// Builds a sine of peak 0.5 with interleaved channels. Dividing the index by the channel count
// gives the frame number, so both sides of a stereo frame get the same value. At 0.06 radians per
// frame and 44100 frames a second the pitch is about 421 Hz.
std::shared_ptr<AudioClip> Tone(float seconds, int channels = 1) {
    const int frames = static_cast<int>(seconds * 44100.0f);
    std::vector<float> data(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] =
            0.5f * std::sin(static_cast<float>(i / static_cast<std::size_t>(channels)) * 0.06f);
    return AudioClip::Create("tone", 44100, channels, std::move(data));
}

TEST(AudioClip, LengthAndLayout) {
    auto mono = Tone(0.5f);
    EXPECT_NEAR(mono->length(), 0.5f, 1e-4f);
    EXPECT_EQ(mono->samples(), 22050);
    auto stereo = Tone(0.25f, 2);
    // A quarter second of stereo is 11025 frames but 22050 floats, so the length is right only if
    // it is counted in frames.
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_NEAR(stereo->length(), 0.25f, 1e-4f);

    // Four values in two channels make two frames. Scaling divides by 32768, so 16384 becomes 0.5
    // and -32768 becomes exactly -1.
    const std::int16_t pcm[] = {0, 16384, -32768, 32767};
    auto fromInt = AudioClip::CreateInt16("pcm", 22050, 2, pcm);
    EXPECT_EQ(fromInt->samples(), 2);
    EXPECT_FLOAT_EQ(fromInt->data()[1], 0.5f);
    EXPECT_FLOAT_EQ(fromInt->data()[2], -1.0f);
    EXPECT_NEAR(fromInt->length(), 2.0f / 22050.0f, 1e-7f);

    LogCapture log;
    Debug::SetEchoToStderr(false);
    // The zero rate and the six channels are each replaced, by 44100 and mono, with one warning
    // apiece.
    auto odd = AudioClip::Create("odd", 0, 6, std::vector<float>(12, 0.0f));
    Debug::SetEchoToStderr(true);
    EXPECT_EQ(odd->channels(), 1);
    EXPECT_EQ(odd->frequency(), 44100);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

TEST(SilentAudioDevice, OneShotEndsAfterItsLength) {
    SilentAudioDevice dev;
    VoiceId v = dev.Play(Tone(1.0f), {});
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(dev.IsPlaying(v));
    dev.Update(0.4f);
    EXPECT_NEAR(dev.Time(v), 0.4f, 1e-5f);
    // 0.4 + 0.59 = 0.99 s is still inside the clip; the next 0.02 s passes its end. An ended voice
    // then reads time 0 and leaves the voice count.
    dev.Update(0.59f);
    EXPECT_TRUE(dev.IsPlaying(v));
    dev.Update(0.02f);
    EXPECT_FALSE(dev.IsPlaying(v));
    EXPECT_EQ(dev.Time(v), 0.0f);
    EXPECT_EQ(dev.voiceCount(), 0);
}

TEST(SilentAudioDevice, PauseHoldsTimeAndResumeContinues) {
    SilentAudioDevice dev;
    VoiceId v = dev.Play(Tone(1.0f), {});
    dev.Update(0.3f);
    dev.Pause(v);
    EXPECT_FALSE(dev.IsPlaying(v));
    EXPECT_TRUE(dev.IsPaused(v));
    // Five seconds is far beyond the one-second clip, so a clock that ran during the pause would
    // have ended the voice.
    dev.Update(5.0f);
    EXPECT_NEAR(dev.Time(v), 0.3f, 1e-5f);
    dev.Resume(v);
    EXPECT_TRUE(dev.IsPlaying(v));
    dev.Update(0.6f);
    EXPECT_NEAR(dev.Time(v), 0.9f, 1e-5f);
    dev.Update(0.2f);
    EXPECT_FALSE(dev.IsPlaying(v));
}

TEST(SilentAudioDevice, LoopWrapsUntilLoopIsTurnedOff) {
    SilentAudioDevice dev;
    VoiceId v = dev.Play(Tone(1.0f), {.volume = 1.0f, .loop = true});
    // 2.5 s wraps twice and leaves the position at 0.5.
    dev.Update(2.5f);
    EXPECT_TRUE(dev.IsPlaying(v));
    EXPECT_NEAR(dev.Time(v), 0.5f, 1e-4f);
    // Turning the loop off keeps the position: 0.5 + 0.4 = 0.9 still plays, and 0.2 more passes
    // the end.
    dev.SetLoop(v, false);
    dev.Update(0.4f);
    EXPECT_TRUE(dev.IsPlaying(v));
    dev.Update(0.2f);
    EXPECT_FALSE(dev.IsPlaying(v));
}

TEST(SilentAudioDevice, StopUnknownAndEmptyClips) {
    SilentAudioDevice dev;
    VoiceId a = dev.Play(Tone(1.0f), {});
    VoiceId b = dev.Play(Tone(1.0f), {});
    EXPECT_NE(a, b);
    dev.Stop(a);
    EXPECT_FALSE(dev.IsPlaying(a));
    EXPECT_TRUE(dev.IsPlaying(b));
    // Calls on ended or never-started voices do nothing.
    dev.Stop(a);
    dev.Pause(12345);
    dev.Resume(12345);
    EXPECT_FALSE(dev.IsPaused(12345));
    // Id 0 means that no voice was started.
    EXPECT_EQ(dev.Play(nullptr, {}), 0u);
    // An empty clip cannot loop forever without time passing: it ends at the next update.
    VoiceId empty = dev.Play(AudioClip::Create("empty", 44100, 1, {}), {.loop = true});
    EXPECT_TRUE(dev.IsPlaying(empty));
    dev.Update(0.016f);
    EXPECT_FALSE(dev.IsPlaying(empty));
    // Voice b still runs here, since only 0.016 s of its second has passed.
    dev.StopAll();
    EXPECT_EQ(dev.voiceCount(), 0);
}

TEST(AudioDevice, MainDefaultsToSilent) {
    AudioDevice::Install(nullptr);
    EXPECT_TRUE(AudioDevice::Main().isSilent());
}

// SDL's disk driver writes the mix to a file in real time, so the real backend can be checked
// without a sound card.
TEST(MixerAudioDevice, PlaysThroughTheDiskDriver) {
    // The process id in the name keeps test processes running side by side from writing to the
    // same file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("merge_range_mixer_test_" + std::to_string(getpid()) + ".raw");
    std::filesystem::remove(file);
    test_env::ScopedEnvironment env;
    // Both variables must be set before TryOpen, because SDL reads them while opening the audio
    // device.
    env.Set("SDL_AUDIODRIVER", "disk");
    env.Set("SDL_DISKAUDIOFILE", file.string());
    std::string why;
    auto dev = MixerAudioDevice::TryOpen(&why);
    if (!dev) GTEST_SKIP() << "no disk audio driver: " << why;

    VoiceId v = dev->Play(Tone(0.2f), {.volume = 1.0f});
    ASSERT_NE(v, 0u);
    float seen = 0.0f;
    // The deadline bounds the loop if the voice never ends; the IsPlaying check after it then
    // fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (dev->IsPlaying(v) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        dev->Update(0.01f);
        // The largest reading is kept because the last one may come after the voice has ended.
        seen = std::max(seen, dev->Time(v));
    }
    EXPECT_FALSE(dev->IsPlaying(v)) << "a one-shot ends after its length";
    EXPECT_GT(seen, 0.05f);
    EXPECT_LE(seen, 0.2001f);
    // The device is destroyed before the file is read, so the mix is not read while it is still
    // being written.
    dev.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    long loudest = 0;
    // Samples are joined low byte first, so bytes 0x00 0x40 give 16384. The unsigned casts stop a
    // low byte of 0x80 or more from sign-extending over the high one, and the bound skips an odd
    // last byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto s = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
        loudest = std::max(loudest, std::labs(s));
    }
    EXPECT_GT(loudest, 8000) << "the tone reached the mixed output";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
