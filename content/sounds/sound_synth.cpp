// SoundSynth: oscillators, envelopes and the loop builder.
#include "content/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"

namespace content {

namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Each shape swings between -1 and 1 over one cycle. The triangle, for example, goes from -1 at
// phase 0 through 0 at 0.25 to 1 at 0.5 and back.
float Oscillator(Wave wave, float phase) {
    // `phase` is in cycles, [0, 1).
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::Saw:
            return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

// Small fixed generator so every build makes the same noise.
struct Lcg {
    std::uint32_t state;
    float Next() {
        // The state wraps modulo 2^32, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // Uses the upper 24 bits, which a float holds exactly and which vary better than the low
        // bits. Dividing by 2^23 and subtracting 1 gives the range [-1, 1).
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};
}  // namespace

float Envelope::At(float t, float duration) const {
    if (t < 0.0f || t >= duration) return 0.0f;
    // A release longer than the sound starts at 0, and the level then never reaches its full
    // height.
    const float releaseStart = std::max(0.0f, duration - release);
    float level;
    // The strict comparisons also skip a stage of length zero, so there is no division by a zero
    // attack or decay.
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    else
        level = sustain;
    // Multiplies the level instead of replacing it, so a release that begins during attack or
    // decay causes no jump. With sustain 0.5, release 0.06 and 0.03 s left, the result is 0.25.
    if (t >= releaseStart && release > 0.0f) level *= (duration - t) / release;
    return level;
}

int SoundSynth::Frames(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * static_cast<float>(kRate))));
}

float SoundSynth::Note(int semitones) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

Samples SoundSynth::Tone(float frequency, float duration, Wave wave, const Envelope& envelope,
                         float volume, float endFrequency) {
    Samples out(static_cast<std::size_t>(Frames(duration)));
    double phase = 0.0;
    // An end frequency of zero or less means a steady pitch.
    const float ratio = endFrequency > 0.0f ? endFrequency / frequency : 1.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The glide is even in pitch, not in hertz: halfway from 440 to 880 Hz it is at about 622
        // Hz.
        const float f = frequency * std::pow(ratio, t / duration);
        out[i] = volume * envelope.At(t, duration) * Oscillator(wave, static_cast<float>(phase));
        // Adding up the phase sample by sample keeps the wave continuous while the frequency
        // moves. The wrap that follows keeps it in the range Oscillator expects.
        phase += f / kRate;
        phase -= std::floor(phase);
    }
    return out;
}

Samples SoundSynth::Noise(float duration, const Envelope& envelope, float volume,
                          std::uint32_t seed, float cutoff) {
    Samples out(static_cast<std::size_t>(Frames(duration)));
    Lcg rng{seed * 2654435761u + 1u};
    // Coefficient of a one-pole low-pass filter: a lower cutoff gives a smaller alpha and a duller
    // sound. Without a cutoff, alpha is 1 and the noise passes unchanged.
    const float alpha = cutoff > 0.0f ? 1.0f - std::exp(-kTwoPi * cutoff / kRate) : 1.0f;
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        low += alpha * (rng.Next() - low);
        out[i] = volume * envelope.At(t, duration) * low;
    }
    return out;
}

Samples SoundSynth::Click(float frequency, float volume) {
    Samples tick = Tone(frequency, 0.025f, Wave::Triangle, {0.001f, 0.01f, 0.2f, 0.01f}, volume);
    // The noise seed is fixed, so clicks differ only in frequency and volume.
    MixInto(tick, Noise(0.008f, {0.0005f, 0.003f, 0.3f, 0.004f}, volume * 0.5f, 7u), 0.0f);
    return tick;
}

Samples SoundSynth::Gunshot(float weight, std::uint32_t seed) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    // Weight sets everything below: from 0 to 1 the length grows from 0.18 to 0.5 s and the noise
    // cutoff falls from 5000 to 2000 Hz.
    const float length = 0.18f + 0.32f * weight;
    Samples shot = Noise(length, {0.001f, 0.04f + 0.08f * weight, 0.25f, length * 0.6f}, 0.9f, seed,
                         5000.0f - 3000.0f * weight);
    // A low thump sliding down to 45 Hz. At 0.8 of the length it ends inside the noise and does
    // not extend the shot.
    MixInto(shot,
            Tone(160.0f - 60.0f * weight, length * 0.8f, Wave::Sine,
                 {0.002f, 0.06f, 0.4f, length * 0.4f}, 0.8f, 45.0f),
            0.0f);
    Normalize(shot, 0.95f);
    return shot;
}

void SoundSynth::MixInto(Samples& dst, const Samples& src, float offset, float gain) {
    const auto start = static_cast<std::size_t>(Frames(offset));
    // Grows dst with silence when src ends beyond it, and never shortens it. The two must be
    // different vectors, as growing dst would change src too.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += gain * src[i];
}

Samples SoundSynth::Concat(Samples a, const Samples& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void SoundSynth::Normalize(Samples& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // Silence is left alone, which also avoids dividing by zero. Otherwise quiet input is raised
    // as well as loud input lowered.
    if (loudest <= 0.0f) return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

Samples SoundSynth::MusicLoop(float bpm, const std::vector<std::vector<int>>& chords,
                              const std::vector<int>& melody, Wave lead) {
    const float beat = 60.0f / bpm;
    const float bar = 4.0f * beat;
    // The chords alone set the length, one bar of four beats each. At 100 bpm four chords last 4 *
    // 2.4 = 9.6 s, which 32 melody steps of 0.3 s fill exactly.
    const std::size_t total =
        static_cast<std::size_t>(Frames(bar * static_cast<float>(chords.size())));
    Samples out(total, 0.0f);
    const Envelope pad{0.08f, 0.3f, 0.6f, 0.25f};
    const Envelope pluck{0.004f, 0.08f, 0.4f, 0.06f};
    for (std::size_t b = 0; b < chords.size(); ++b) {
        const float start = bar * static_cast<float>(b);
        // The pad plays an octave below the written notes, and its release ends with the bar, so
        // the loop's seam falls where it has faded out.
        for (int note : chords[b])
            MixInto(out, Tone(Note(note - 12), bar, Wave::Triangle, pad, 0.12f), start);
        // Bass: the chord's root two octaves down on every beat.
        if (!chords[b].empty())
            for (int k = 0; k < 4; ++k)
                MixInto(out, Tone(Note(chords[b][0] - 24), beat * 0.9f, Wave::Sine, pluck, 0.3f),
                        start + beat * static_cast<float>(k));
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] == kRest) continue;
        // The position comes from the index, so a skipped rest still moves the next note on by
        // half a beat.
        const float start = 0.5f * beat * static_cast<float>(i);
        // Melody steps beyond the last bar are dropped, so they cannot lengthen the loop.
        if (start >= bar * static_cast<float>(chords.size())) break;
        MixInto(out, Tone(Note(melody[i]), 0.5f * beat * 0.95f, lead, pluck, 0.14f), start);
    }
    // Notes were made to end inside the loop; trim the rounding so the length stays exact.
    out.resize(total);
    Normalize(out, 0.8f);
    return out;
}

std::shared_ptr<engine::AudioClip> SoundSynth::ToClip(std::string name, Samples samples) {
    return engine::AudioClip::Create(std::move(name), kRate, 1, std::move(samples));
}

}  // namespace content
