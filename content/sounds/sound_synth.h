// SoundSynth: small deterministic synthesis tools (tones with envelopes, noise, clicks, shots,
// chord loops) that the placeholder sounds are made from. Buffers are mono floats at 44.1 kHz.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain as a level of the peak. The release ends the note,
// so a note of d seconds holds its sustain for d - attack - decay - release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    // Level at time t of a note that lasts `duration` seconds.
    float At(float t, float duration) const;
};

class SoundSynth {
  public:
    static constexpr int kRate = 44100;
    // A melody step without a note.
    static constexpr int kRest = -1000;

    static int Frames(float seconds);
    // A note at `frequency` Hz. With `endFrequency` > 0 the pitch glides there exponentially.
    static Samples Tone(float frequency, float duration, Wave wave, const Envelope& envelope,
                        float volume = 0.5f, float endFrequency = 0.0f);
    // Seeded white noise through a one-pole low-pass at `cutoff` Hz (0 leaves it white).
    static Samples Noise(float duration, const Envelope& envelope, float volume, std::uint32_t seed,
                         float cutoff = 0.0f);
    // A short, sharp tick.
    static Samples Click(float frequency = 2200.0f, float volume = 0.6f);
    // A shot: a noise crack over a falling low thump. `weight` 0 (light) to 1 (heavy) lengthens
    // and lowers it.
    static Samples Gunshot(float weight, std::uint32_t seed);

    // Adds `src` into `dst` starting `offset` seconds in, growing `dst` as needed.
    static void MixInto(Samples& dst, const Samples& src, float offset, float gain = 1.0f);
    // `a` followed by `b`.
    static Samples Concat(Samples a, const Samples& b);
    // Scales so the loudest sample is `peak`; silence stays silence.
    static void Normalize(Samples& samples, float peak = 0.9f);

    // A loop of `bars` bars of four beats at `bpm`: chord pads, a bass note per beat and a melody
    // of one note per half beat (semitones from A4; kRest rests). Chords are given as
    // semitone offsets from A4 per bar; the loop's length is exactly the bars' length and every
    // note ends inside it, so it repeats without a click.
    static Samples MusicLoop(float bpm, const std::vector<std::vector<int>>& chords,
                             const std::vector<int>& melody, Wave lead);

    // Hertz of the note `semitones` away from A4 (440 Hz).
    static float Note(int semitones);

    static std::shared_ptr<engine::AudioClip> ToClip(std::string name, Samples samples);
};

}  // namespace content
