// AudioSource on the silent device inside the frame loop: voices advance on unscaled time, and
// play, pause, stop, one-shots, loop and the component's lifecycle behave as the game expects.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> Clip(float seconds) {
    return AudioClip::Create(
        "clip", 44100, 1, std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f), 0.1f));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioDevice::Install(nullptr);
        harness.LoadScene([this] {
            auto go = GameObject::Create("Sound");
            source = go->AddComponent<AudioSource>();
        });
        harness.Step();
    }
    // Frames of 0.1 s.
    void Seconds(double s) { harness.StepWith(0.1, static_cast<int>(s * 10.0 + 0.5)); }

    testing::Harness harness;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnUnscaledTime) {
    source->SetClip(Clip(1.0f));
    Time::SetTimeScale(0.0f);  // a paused game still hears its sounds end
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.5);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    Seconds(0.6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, PauseUnPauseStopAndRestart) {
    source->SetClip(Clip(1.0f));
    source->Play();
    Seconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Seconds(2.0);
    EXPECT_NEAR(source->time(), 0.3f, 1e-3f);
    source->UnPause();
    Seconds(0.2);
    EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
    source->Play();  // from the start again
    EXPECT_EQ(source->time(), 0.0f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Without a clip Play does nothing.
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingAndOneShots) {
    source->SetClip(Clip(0.5f));
    source->SetLoop(true);
    source->Play();
    Seconds(1.2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    source->Stop();

    // One-shots overlap and keep the source playing until the last ends; they do not loop.
    source->PlayOneShot(Clip(0.3f));
    source->PlayOneShot(Clip(0.6f), 0.5f);
    EXPECT_EQ(AudioDevice::Main().voiceCount(), 2);
    Seconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioDevice::Main().voiceCount(), 1);
    Seconds(0.3);
    EXPECT_FALSE(source->isPlaying());
    // Stop reaches one-shots too.
    source->PlayOneShot(Clip(1.0f));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioDevice::Main().voiceCount(), 0);
}

TEST_F(AudioSourceTest, ClipChangeAndDeactivationSilence) {
    source->SetClip(Clip(1.0f));
    source->Play();
    source->SetClip(Clip(1.0f));
    EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
    source->Play();
    source->SetVolume(1.7f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying()) << "muted sources still play";
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioDevice::Main().voiceCount(), 0);
    // Play on awake: enabling again plays the clip.
    source->gameObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetPlayOnAwake(false);
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
