// AudioDevice: the voice table shared by both backends and the program-wide device.
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_audio_device.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"

namespace engine {

namespace {
// Keeps voices in a table keyed by id and pairs each change to a voice with a call to a backend
// hook. Play fills in a voice, lets OnStart accept or refuse it, and only then enters it in the
// table. Later calls look the id up through Find and do nothing once the voice is gone. Update has
// the backend advance each voice and removes those that report their end. The program-wide device
// sits in a function-local slot that Main fills on demand and Install replaces.
std::unique_ptr<AudioDevice>& MainSlot() {
    static std::unique_ptr<AudioDevice> device;
    // Voices left when the run's sources are gone (their clips included) end with the run.
    static const bool hooked = [] {
        // Subscribed once, on the first use of the slot; the handler looks the slot up at each
        // reset, so it reaches whichever device is installed by then.
        Engine::resetting().Subscribe([] {
            if (MainSlot()) MainSlot()->StopAll();
        });
        return true;
    }();
    (void)hooked;
    return device;
}
}  // namespace

AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Main() {
    auto& slot = MainSlot();
    if (!slot) slot = std::make_unique<SilentAudioDevice>();
    return *slot;
}

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    auto& slot = MainSlot();
    slot.reset();
    slot = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    std::string why;
    if (auto mixer = MixerAudioDevice::TryOpen(&why)) return mixer;
    Debug::Log("Audio: no sound device (" + why + "); sounds play silently");
    return std::make_unique<SilentAudioDevice>();
}

VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    // 0 means "no voice", so it is skipped: after 4294967295 the first increment gives 0 and the
    // second gives 1.
    VoiceId id = ++lastId_;
    if (id == 0) id = ++lastId_;  // after wrapping around
    Voice voice;
    voice.id = id;
    voice.clip = std::move(clip);
    voice.settings = settings;
    voice.settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    // The backend sees a local voice that is moved into the table afterwards, so it must not keep
    // this reference. A refused start still uses up its id.
    if (!OnStart(voice)) return 0;
    voices_[id] = std::move(voice);
    return id;
}

void AudioDevice::Stop(VoiceId id) {
    if (Voice* v = Find(id)) {
        OnStop(*v);
        voices_.erase(id);
    }
}

void AudioDevice::StopAll() {
    for (auto& [id, v] : voices_) OnStop(v);
    voices_.clear();
}

void AudioDevice::Pause(VoiceId id) {
    Voice* v = Find(id);
    if (!v || v->paused) return;
    v->paused = true;
    OnPause(*v, true);
}

void AudioDevice::Resume(VoiceId id) {
    Voice* v = Find(id);
    if (!v || !v->paused) return;
    v->paused = false;
    OnPause(*v, false);
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) {
        v->settings.volume = std::clamp(volume, 0.0f, 1.0f);
        OnSettings(*v);
    }
}

void AudioDevice::SetMute(VoiceId id, bool mute) {
    if (Voice* v = Find(id)) {
        v->settings.mute = mute;
        OnSettings(*v);
    }
}

void AudioDevice::SetLoop(VoiceId id, bool loop) {
    if (Voice* v = Find(id)) {
        v->settings.loop = loop;
        OnSettings(*v);
    }
}

bool AudioDevice::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->paused;
}

bool AudioDevice::IsPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->paused;
}

float AudioDevice::Time(VoiceId id) const {
    // This is the position the backend last stored, so it moves in steps of Update, not
    // continuously.
    const Voice* v = Find(id);
    return v ? static_cast<float>(v->position) : 0.0f;
}

void AudioDevice::Update(float unscaledDeltaTime) {
    // Collect first: a backend may not be asked about a voice while the table changes under it.
    std::vector<VoiceId> ended;
    for (auto& [id, v] : voices_) {
        // Paused voices are passed on too; the backend has to answer true for them or they are
        // dropped.
        if (!Advance(v, unscaledDeltaTime)) ended.push_back(id);
    }
    for (VoiceId id : ended) voices_.erase(id);
}

AudioDevice::Voice* AudioDevice::Find(VoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
