// SilentAudioDevice: the clock of a voice that nobody hears.
#include "engine/audio/silent_audio_device.h"

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

bool SilentAudioDevice::OnStart(Voice& voice) {
    playLog_.push_back(voice.clip ? voice.clip->name() : std::string());
    return true;
}

bool SilentAudioDevice::Advance(Voice& voice, float deltaTime) {
    if (voice.paused) return true;
    const double length = voice.clip->length();
    voice.position += deltaTime;
    if (voice.position < length) return true;
    // A looping voice wraps; an empty clip cannot loop and simply ends.
    if (voice.settings.loop && length > 0.0) {
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    return false;
}

}  // namespace engine
