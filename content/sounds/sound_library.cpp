// SoundLibrary: recipes for every named placeholder sound.
#include "content/sounds/sound_library.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/sounds/sound_synth.h"
#include "engine/audio/audio_clip.h"

namespace content {

namespace {
using S = SoundSynth;
// Marks a rest in the melody lists. MusicLoop plays nothing for it, but the step still takes its
// half beat.
constexpr int R = SoundSynth::kRest;

// An arpeggio of short notes, semitones from A4, `step` seconds apart.
Samples Arpeggio(const std::vector<int>& notes, float step, Wave wave, float noteLength) {
    // Notes may be longer than the step and then ring over each other. For level_up, five notes
    // 0.09 s apart and 0.25 s long give 4 * 0.09 + 0.25 = 0.61 s, with up to three sounding at
    // once.
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i)
        S::MixInto(out,
                   S::Tone(S::Note(notes[i]), noteLength, wave, {0.004f, 0.05f, 0.5f, 0.06f}, 0.4f),
                   step * static_cast<float>(i));
    // Overlapping notes add up by an amount that depends on step and length, so the finished
    // phrase is scaled to one fixed peak. An empty note list stays empty.
    S::Normalize(out, 0.8f);
    return out;
}

// The shot of each gun type: pistol light and short up to the heavy machine gun.
Samples Shot(int gunType) {
    // Types 1 to 6 map to weights 0 to 1: type 3 gives 2 / 5 = 0.4. Gunshot clamps a weight
    // outside that range. The type is also the noise seed, so a type sounds the same every time.
    return S::Gunshot(static_cast<float>(gunType - 1) / 5.0f, static_cast<std::uint32_t>(gunType));
}

// The table is built on first use and holds functions, so no sound is computed until its recipe is
// called. The transparent comparison lets a string_view be looked up without building a string,
// and the map's sorted keys give Names() its fixed order.
const std::map<std::string, std::function<Samples()>, std::less<>>& Recipes() {
    static const std::map<std::string, std::function<Samples()>, std::less<>> recipes = {
        {"button_click", [] { return S::Click(2200.0f, 0.6f); }},
        {"merge",
         [] {
             // The pitch glides up one octave, from 440 to 880 Hz, while the click at offset 0
             // sharpens the start.
             Samples s = S::Tone(S::Note(0), 0.22f, Wave::Sine, {0.004f, 0.05f, 0.6f, 0.1f}, 0.5f,
                                 S::Note(12));
             S::MixInto(s, S::Click(3000.0f, 0.4f), 0.0f);
             return s;
         }},
        {"level_up",
         [] {
             return Arpeggio({0, 4, 7, 12, 16}, 0.09f, Wave::Square, 0.25f);
         }},
        {"new_gun",
         [] {
             return Arpeggio({-5, 0, 4, 7, 12, 7, 12}, 0.07f, Wave::Triangle, 0.3f);
         }},
        {"free_gun",
         [] {
             return Arpeggio({7, 12, 16, 19}, 0.08f, Wave::Triangle, 0.3f);
         }},
        {"countdown_tick",
         [] {
             return S::Tone(S::Note(15), 0.12f, Wave::Square, {0.002f, 0.03f, 0.3f, 0.05f}, 0.35f);
         }},
        {"countdown_go",
         [] {
             // Seven semitones above the countdown tick and over three times as long, so the last
             // signal stands out from the ticks.
             return S::Tone(S::Note(22), 0.4f, Wave::Square, {0.002f, 0.05f, 0.5f, 0.2f}, 0.35f);
         }},
        {"victory",
         [] {
             return Arpeggio({0, 4, 7, 12, 7, 12, 16, 19, 24}, 0.11f, Wave::Square, 0.35f);
         }},
        {"failure",
         [] {
             return Arpeggio({7, 6, 5, 4, 0, -5}, 0.16f, Wave::Triangle, 0.4f);
         }},
        {"target_break",
         [] {
             Samples s = S::Noise(0.35f, {0.001f, 0.08f, 0.3f, 0.2f}, 0.8f, 11u, 3000.0f);
             // The tone drops an octave, from 220 to 110 Hz, under the noise burst and ends before
             // it, so it adds no length.
             S::MixInto(s,
                        S::Tone(S::Note(-12), 0.2f, Wave::Square, {0.001f, 0.05f, 0.3f, 0.1f}, 0.3f,
                                S::Note(-24)),
                        0.0f);
             return s;
         }},
        {"hit_wood",
         [] {
             return S::Noise(0.12f, {0.001f, 0.03f, 0.2f, 0.06f}, 0.8f, 21u, 1500.0f);
         }},
        {"hit_metal",
         [] {
             Samples s = S::Tone(1900.0f, 0.25f, Wave::Sine, {0.001f, 0.04f, 0.3f, 0.15f}, 0.4f);
             // The second partial is 1.5 times the first and shorter, so the ring begins bright
             // and ends on the lower tone.
             S::MixInto(s, S::Tone(2850.0f, 0.18f, Wave::Sine, {0.001f, 0.03f, 0.3f, 0.1f}, 0.25f),
                        0.0f);
             S::MixInto(s, S::Noise(0.05f, {0.001f, 0.01f, 0.2f, 0.03f}, 0.5f, 22u), 0.0f);
             return s;
         }},
        {"hit_flesh",
         [] {
             // The 600 Hz cutoff is well below the 1500 Hz of the wood hit, which makes this one
             // duller.
             return S::Noise(0.1f, {0.002f, 0.03f, 0.3f, 0.05f}, 0.8f, 23u, 600.0f);
         }},
        {"reload",
         [] {
             Samples s = S::Noise(0.06f, {0.001f, 0.02f, 0.3f, 0.03f}, 0.6f, 31u, 2500.0f);
             // The noise ends at 0.06 s and the click starts at 0.18 s. MixInto fills the gap with
             // silence and lengthens the clip to 0.205 s.
             S::MixInto(s, S::Click(1200.0f, 0.5f), 0.18f);
             return s;
         }},
        {"reload_complete",
         [] {
             Samples s = S::Click(900.0f, 0.6f);
             S::MixInto(s, S::Click(1600.0f, 0.6f), 0.08f);
             return s;
         }},
        {"gun_ready",
         [] {
             return S::Tone(S::Note(19), 0.15f, Wave::Sine, {0.003f, 0.04f, 0.5f, 0.08f}, 0.4f);
         }},
        {"chambering",
         [] {
             Samples s = S::Noise(0.09f, {0.001f, 0.03f, 0.4f, 0.04f}, 0.6f, 41u, 3500.0f);
             S::MixInto(s, S::Click(700.0f, 0.7f), 0.12f);
             return s;
         }},
        {"shell_case",
         [] {
             Samples s = S::Tone(4200.0f, 0.08f, Wave::Sine, {0.001f, 0.02f, 0.3f, 0.05f}, 0.3f);
             // The second, lower and softer ring starts after the first has ended at 0.08 s, like
             // another bounce.
             S::MixInto(s, S::Tone(3900.0f, 0.06f, Wave::Sine, {0.001f, 0.02f, 0.3f, 0.04f}, 0.2f),
                        0.11f);
             return s;
         }},
        {"shoot_pistol", [] { return Shot(1); }},
        {"shoot_shotgun", [] { return Shot(2); }},
        {"shoot_submachine", [] { return Shot(3); }},
        {"shoot_assault_rifle", [] { return Shot(4); }},
        {"shoot_sniper_rifle", [] { return Shot(5); }},
        {"shoot_heavy_machine_gun", [] { return Shot(6); }},
        {"heavy_machine_gun_keep_firing",
         [] {
             // Four rounds in a 0.4 s loop, 0.1 s apart, each cut short with a fade so it repeats
             // cleanly.
             Samples loop(static_cast<std::size_t>(S::Frames(0.4f)), 0.0f);
             for (int i = 0; i < 4; ++i) {
                 // Seeds 60 to 63 give the four rounds different noise, so the loop does not sound
                 // like one shot repeated.
                 Samples shot = S::Gunshot(0.8f, 60u + static_cast<std::uint32_t>(i));
                 // At weight 0.8 the shot lasts 0.18 + 0.32 * 0.8 = 0.436 s, so this keeps only
                 // its first 0.1 s.
                 shot.resize(static_cast<std::size_t>(S::Frames(0.1f)));
                 const std::size_t fade = 200;
                 // Runs backwards from the end: the last sample is multiplied by 0, the one 199
                 // before it by 0.995. The shot must hold at least 200 samples, or the index would
                 // wrap below zero.
                 for (std::size_t k = 0; k < fade; ++k)
                     shot[shot.size() - 1 - k] *= static_cast<float>(k) / fade;
                 S::MixInto(loop, shot, 0.1f * static_cast<float>(i));
             }
             // Offsets and lengths are rounded to frames separately, so the last round could run
             // past the end. Cutting back keeps the loop length exact.
             loop.resize(static_cast<std::size_t>(S::Frames(0.4f)));
             return loop;
         }},
        {"music_main",
         [] {
             // A - F#m - D - E, bright and calm.
             return S::MusicLoop(100.0f, {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}},
                                 {12, R, 16, 14, 12, R, 9, R, 9, R, 12, 11, 9, R, 7, R,
                                  5,  R, 9,  7,  5,  R, 4, R, 7, R, 11, 9,  7, R, 4, R},
                                 Wave::Triangle);
         }},
        {"music_battle",
         [] {
             // Am - F - C - G, faster and driving.
             return S::MusicLoop(132.0f, {{0, 3, 7}, {-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}},
                                 {12, 12, 15, 12, 19, 15, 12, 10, 8,  8,  12, 8,  15, 12, 8,  7,
                                  7,  10, 15, 10, 19, 15, 12, 10, 10, 14, 17, 14, 22, 17, 14, 10},
                                 Wave::Square);
         }},
    };
    return recipes;
}

// Stable per name, so every build gives a name the same variation.
std::uint32_t NameHash(std::string_view name) {
    // This is 32-bit FNV-1a, written out because std::hash may differ between libraries. The
    // multiplication wraps by design, and the cast keeps bytes above 127 from being sign-extended.
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Clip names of the gun table's sound columns come in families: "fire_<gun>" shots,
// "<gun>_bolt" chambering, "<gun>_magin" reloads and "<gun>_magout" reload completions. Each name
// gets its family's sound, varied by the name so that no two guns sound alike.
std::function<Samples()> FamilyRecipe(std::string_view name) {
    // The hash serves twice: as the noise seed, and through its remainder as the pitch or weight
    // variation.
    const std::uint32_t h = NameHash(name);
    const float vary = static_cast<float>(h % 1000u) / 1000.0f;  // 0..1
    // Scales by 0.8 to just under 1.2. With vary 0.25 the factor is 0.9 and 3500 becomes 3150. All
    // parts of one sound use the same factor, so their intervals stay the same.
    const auto pitch = [vary](float base) { return base * (0.8f + 0.4f * vary); };
    // The prefix is tested first, so a name such as "fire_x_bolt" becomes a shot. The lambdas
    // capture by value and do not hold on to the name, which may be gone when they run.
    if (name.starts_with("fire_")) return [h, vary] { return S::Gunshot(0.15f + 0.7f * vary, h); };
    if (name.ends_with("_bolt"))
        return [h, pitch] {
            Samples s = S::Noise(0.08f, {0.001f, 0.03f, 0.4f, 0.04f}, 0.6f, h, pitch(3500.0f));
            S::MixInto(s, S::Click(pitch(700.0f), 0.7f), 0.11f);
            return s;
        };
    if (name.ends_with("_magin"))
        return [h, pitch] {
            Samples s = S::Noise(0.06f, {0.001f, 0.02f, 0.3f, 0.03f}, 0.6f, h, pitch(2500.0f));
            S::MixInto(s, S::Click(pitch(1200.0f), 0.5f), 0.16f);
            return s;
        };
    if (name.ends_with("_magout"))
        return [pitch] {
            Samples s = S::Click(pitch(900.0f), 0.6f);
            S::MixInto(s, S::Click(pitch(1600.0f), 0.6f), 0.08f);
            return s;
        };
    // An empty function tells Make that the name is unknown.
    return nullptr;
}

}  // namespace

// Copies the recipe keys once. The gun families are made from the name alone and have no entry to
// list, so code that walks this list does not meet them.
const std::vector<std::string>& SoundLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : Recipes()) out.push_back(name);
        return out;
    }();
    return names;
}

std::shared_ptr<engine::AudioClip> SoundLibrary::Make(std::string_view name) {
    auto it = Recipes().find(name);
    // A listed recipe wins over a family pattern, so adding an entry to the table overrides the
    // generated sound for that name.
    std::function<Samples()> recipe = it != Recipes().end() ? it->second : FamilyRecipe(name);
    if (!recipe) return nullptr;
    Samples samples = recipe();
    // Layers can add up past full scale; bring those down so nothing clips.
    float peak = 0.0f;
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    // Only loud clips are scaled: a peak of 1.2 comes down to 0.95, while a countdown tick near
    // 0.35 stays as quiet as its recipe made it.
    if (peak > 0.95f) S::Normalize(samples, 0.95f);
    return S::ToClip(std::string(name), std::move(samples));
}

std::shared_ptr<engine::AudioClip> SoundLibrary::Get(std::string_view name) {
    // The cache lives until the program ends and shares ownership of each clip. It is changed
    // without a lock, so calls must not overlap between threads.
    static std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    auto clip = Make(name);
    // A null result is not stored, so an unknown name is looked up again on each call.
    if (clip) made.emplace(std::string(name), clip);
    return clip;
}

// Decides by name alone, without checking that the clip exists. A new looping sound outside the
// "music_" prefix has to be added here.
bool SoundLibrary::IsLoop(std::string_view name) {
    return name.starts_with("music_") || name == "heavy_machine_gun_keep_firing";
}

}  // namespace content
