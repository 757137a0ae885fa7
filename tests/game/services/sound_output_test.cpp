// A sound played through AudioManager really reaches the mixed output: SDL's disk driver writes
// the mix to a file in real time, so the game's own path can be checked without a sound card.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "content/sounds/sound_library.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/storage/prefs.h"
#include "game/services/audio_manager.h"
#include "services_fixture.h"
#include "tests/test_env.h"

namespace {

class SoundOutputTest : public ServicesTest {
  protected:
    void TearDown() override {
        engine::AudioDevice::Install(nullptr);
        std::filesystem::remove(file);
        ServicesTest::TearDown();
    }

    // Opens the mixer on the disk driver; false when this machine's SDL has no such driver.
    bool OpenDiskDevice(std::string* why) {
        file = std::filesystem::temp_directory_path() /
               ("merge_range_services_" + std::to_string(::getpid()) + ".raw");
        std::filesystem::remove(file);
        env.Set("SDL_AUDIODRIVER", "disk");
        env.Set("SDL_DISKAUDIOFILE", file.string());
        auto device = engine::MixerAudioDevice::TryOpen(why);
        if (!device) return false;
        engine::AudioDevice::Install(std::move(device));
        return true;
    }

    // Plays the game's merge sound through AudioManager, runs frames in real time until it has
    // ended, closes the device and answers the loudest 16-bit sample written.
    long PlayMergeAndMeasure() {
        const std::uint32_t id =
            AudioManager::Instance()->PlaySound(content::SoundLibrary::Get("merge"), 1.0f, false);
        engine::AudioSource* source = AudioManager::Instance()->SoundSource(id);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (source->isPlaying() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            harness.StepWith(0.01);
        }
        EXPECT_FALSE(source->isPlaying()) << "the one-shot ends after its length";
        engine::AudioDevice::Install(nullptr);

        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_GT(bytes.size(), 4096u) << "the driver wrote the mix";
        long loudest = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            const auto sample =
                static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                          (static_cast<unsigned char>(bytes[i + 1]) << 8));
            loudest = std::max(loudest, std::labs(sample));
        }
        return loudest;
    }

    std::filesystem::path file;
    // The disk driver is chosen through the environment, which is put back after the test.
    test_env::ScopedEnvironment env;
};

TEST_F(SoundOutputTest, APlayedSoundIsInTheMixedOutput) {
    std::string why;
    if (!OpenDiskDevice(&why)) GTEST_SKIP() << "no disk audio driver: " << why;
    EXPECT_GT(PlayMergeAndMeasure(), 4000) << "the merge sound reached the output";
}

TEST_F(SoundOutputTest, WithMuteSavedTheSameSoundLeavesTheOutputSilent) {
    engine::Prefs::SetInt("Mute", 1);
    std::string why;
    if (!OpenDiskDevice(&why)) GTEST_SKIP() << "no disk audio driver: " << why;
    EXPECT_EQ(PlayMergeAndMeasure(), 0);
}

}  // namespace
