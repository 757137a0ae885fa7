// The synthesized placeholder sounds: every name makes a non-silent clip of a sensible length,
// loops have exact lengths that end quietly, and synthesis is deterministic.
#include "content/sounds/sound_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/sounds/sound_synth.h"
#include "engine/audio/audio_clip.h"

namespace content {
namespace {

float Peak(std::span<const float> s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(SoundLibrary, EveryClipIsAudibleAndBounded) {
    ASSERT_GE(SoundLibrary::Names().size(), 20u);
    std::set<std::size_t> distinctLengths;
    for (const std::string& name : SoundLibrary::Names()) {
        SCOPED_TRACE(name);
        auto clip = SoundLibrary::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->frequency(), 44100);
        const float peak = Peak(clip->data());
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        if (SoundLibrary::IsLoop(name))
            EXPECT_GE(clip->length(), 0.3f);
        else
            EXPECT_LT(clip->length(), 2.5f);
        EXPECT_GT(clip->length(), 0.02f);
        distinctLengths.insert(clip->data().size());
    }
    // Distinct sounds: most clips differ in length already.
    EXPECT_GT(distinctLengths.size(), SoundLibrary::Names().size() / 2);
    EXPECT_EQ(SoundLibrary::Get("no_such_sound"), nullptr);
    EXPECT_EQ(SoundLibrary::Get("merge"), SoundLibrary::Get("merge"));
}

TEST(SoundLibrary, GunSoundFamiliesWorkForAnyGunName) {
    for (const char* name :
         {"fire_p1911", "fire_akm", "Revolver_bolt", "ak47_magin", "SM_magout"}) {
        SCOPED_TRACE(name);
        auto clip = SoundLibrary::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_GT(Peak(clip->data()), 0.1f);
        EXPECT_LT(clip->length(), 1.0f);
    }
    // Two guns of one family still sound different.
    auto a = SoundLibrary::Get("fire_p1911"), b = SoundLibrary::Get("fire_m24");
    EXPECT_FALSE(a->data().size() == b->data().size() &&
                 std::equal(a->data().begin(), a->data().end(), b->data().begin()));
    EXPECT_EQ(SoundLibrary::Get("-"), nullptr);
    EXPECT_EQ(SoundLibrary::Get("firing"), nullptr);
}

TEST(SoundLibrary, MusicLoopsHaveWholeBarsAndQuietSeams) {
    for (const char* name : {"music_main", "music_battle"}) {
        SCOPED_TRACE(name);
        auto clip = SoundLibrary::Get(name);
        ASSERT_TRUE(clip);
        const float bpm = std::string(name) == "music_main" ? 100.0f : 132.0f;
        EXPECT_NEAR(clip->length(), 4 * 4 * 60.0f / bpm, 1e-3f);
        EXPECT_GT(clip->length(), 3.0f);
        // Both ends of the loop are near silence, so the repeat has no click.
        auto d = clip->data();
        EXPECT_LT(std::fabs(d.front()), 0.02f);
        EXPECT_LT(std::fabs(d.back()), 0.02f);
    }
}

TEST(SoundSynth, DeterministicAndShaped) {
    auto a = SoundLibrary::Make("shoot_sniper_rifle");
    auto b = SoundLibrary::Make("shoot_sniper_rifle");
    ASSERT_EQ(a->data().size(), b->data().size());
    EXPECT_TRUE(std::equal(a->data().begin(), a->data().end(), b->data().begin()));
    // Heavier guns sound longer.
    EXPECT_GT(SoundLibrary::Get("shoot_heavy_machine_gun")->length(),
              SoundLibrary::Get("shoot_pistol")->length());

    // A tone's envelope: silent at both ends, loud in the middle.
    Samples tone = SoundSynth::Tone(440.0f, 0.5f, Wave::Sine, {0.01f, 0.05f, 0.5f, 0.1f}, 1.0f);
    ASSERT_EQ(tone.size(), 22050u);
    EXPECT_LT(std::fabs(tone.front()), 1e-3f);
    EXPECT_LT(std::fabs(tone.back()), 0.01f);
    EXPECT_NEAR(Peak(std::span<const float>(tone).subspan(8000, 2000)), 0.5f, 0.02f);
    // Different seeds make different noise.
    Samples n1 = SoundSynth::Noise(0.05f, {}, 1.0f, 1u);
    Samples n2 = SoundSynth::Noise(0.05f, {}, 1.0f, 2u);
    EXPECT_NE(n1, n2);
}

}  // namespace
}  // namespace content
