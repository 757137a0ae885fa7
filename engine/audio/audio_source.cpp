// AudioSource: voices on AudioDevice::Main(). The first source hooks the device's clock into the
// frame loop's audio step, so voices advance and end on unscaled time.
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/loop/engine.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Turns the state of one source into calls on the shared device, holding only voice ids: one main
// voice and a list of one-shots with their scales. Volume, mute and pause go to both, while loop
// goes to the main voice alone. The device does not tell a source when a voice ends, so Prune
// drops finished one-shots when the list is next used, and a stale main id is harmless because the
// device ignores ids it no longer knows.
void EnsureDeviceUpdates() {
    static bool attached = false;
    if (attached) return;
    attached = true;
    Engine::Hook(FrameStep::SoundVoices).Subscribe([] {
        // Main is looked up every frame, so a device installed later is driven by the same
        // subscription.
        AudioDevice::Main().Update(Time::unscaledDeltaTime());
    });
}
}  // namespace

AudioSource::AudioSource() { EnsureDeviceUpdates(); }

// Voices end in OnDestroy; the destructor may run after the device itself is gone (at exit).
AudioSource::~AudioSource() = default;

VoiceSettings AudioSource::Settings(float scale) const {
    return VoiceSettings{std::clamp(volume_ * scale, 0.0f, 1.0f), loop_, mute_};
}

void AudioSource::Prune() const {
    const AudioDevice& device = AudioDevice::Main();
    std::erase_if(oneShots_, [&](const auto& v) {
        // Paused one-shots stay in the list, or UnPause could no longer reach them.
        return !device.IsPlaying(v.first) && !device.IsPaused(v.first);
    });
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // The new clip does not start by itself; it waits for the next Play.
    AudioDevice::Main().Stop(voice_);
    voice_ = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice& device = AudioDevice::Main();
    device.SetVolume(voice_, volume_);
    Prune();
    // The product is not clamped here but in the device: volume 0.5 with scale 0.8 gives 0.4, with
    // scale 3 it gives 1.5 and plays at 1.
    for (const auto& [id, scale] : oneShots_) device.SetVolume(id, volume_ * scale);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioDevice::Main().SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioDevice& device = AudioDevice::Main();
    device.SetMute(voice_, mute);
    Prune();
    for (const auto& [id, scale] : oneShots_) device.SetMute(id, mute);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::Play() {
    AudioDevice& device = AudioDevice::Main();
    device.Stop(voice_);
    voice_ = clip_ ? device.Play(clip_, Settings(1.0f)) : 0;
}

void AudioSource::Pause() {
    AudioDevice& device = AudioDevice::Main();
    device.Pause(voice_);
    Prune();
    for (const auto& [id, scale] : oneShots_) device.Pause(id);
}

void AudioSource::UnPause() {
    AudioDevice& device = AudioDevice::Main();
    device.Resume(voice_);
    Prune();
    for (const auto& [id, scale] : oneShots_) device.Resume(id);
}

void AudioSource::Stop() {
    AudioDevice& device = AudioDevice::Main();
    device.Stop(voice_);
    voice_ = 0;
    for (const auto& [id, scale] : oneShots_) device.Stop(id);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    VoiceSettings settings = Settings(volumeScale);
    // A looping one-shot would not end by itself and would stay in the list until Stop.
    settings.loop = false;
    Prune();
    if (VoiceId id = AudioDevice::Main().Play(std::move(clip), settings))
        oneShots_.emplace_back(id, volumeScale);
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = AudioDevice::Main();
    if (device.IsPlaying(voice_)) return true;
    Prune();
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const auto& v) { return device.IsPlaying(v.first); });
}

float AudioSource::time() const { return AudioDevice::Main().Time(voice_); }

void AudioSource::OnEnable() {
    // Runs at every enabling; as OnDisable stopped the voice, the clip starts from the beginning
    // again.
    if (playOnAwake_ && clip_) Play();
}

// A disabled or inactive source falls silent.
void AudioSource::OnDisable() { Stop(); }

// Harmless after OnDisable: the main id is then 0 and the list is empty.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
