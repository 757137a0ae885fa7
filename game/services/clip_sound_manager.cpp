// ClipSoundManager: finding the scene object and playing one-shots on its source.
#include "game/services/clip_sound_manager.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "game/services/audio_manager.h"

// Finds one scene component by its object's name, keeps it in a static handle, and plays clips on
// the source that Awake stored.
engine::Ref<ClipSoundManager> ClipSoundManager::_Instance;

const bool ClipSoundManager::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { _Instance.Reset(); });
    return true;
}();

engine::Ref<ClipSoundManager> ClipSoundManager::Instance() {
    // A failed search is not remembered, so the next call searches again; a caller must expect
    // null.
    if (!_Instance) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Find(kObjectName);
        if (object) _Instance = object->GetComponent<ClipSoundManager>();
    }
    return _Instance;
}

void ClipSoundManager::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void ClipSoundManager::PlayClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!audioSource) {
        engine::Debug::LogError("ClipSoundsManager has no audio source to play on");
        return;
    }
    // Copied anew for each clip, so a volume changed since the last one takes effect here.
    audioSource->SetVolume(AudioManager::Instance()->SoundVolume());
    audioSource->PlayOneShot(std::move(clip));
}
