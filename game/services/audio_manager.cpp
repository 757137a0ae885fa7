// AudioManager: creation and settings, the sound pool with its 5-second sweep, play counts, music
// with its end action, and the clip list played by index.
#include "game/services/audio_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/resources/resources.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/core/cfg.h"
#include "game/core/helper.h"

// Creates the audio object on first use and plays sounds and music through it. Each sound borrows
// an AudioSource from the idle list, or a new one, and is tracked by id in soundsDictionary until
// it is stopped or a sweep finds it silent; then Pool hands the source to later sounds. Music has
// one source of its own, with an end action driven by a deadline. Update drives the sweep, the
// play counts and the music end, in that order. Playing by list index works only after
// LoadAudioSources has finished.
engine::Ref<AudioManager> AudioManager::instance;

// Subscribed once during static initialisation. A reset empties the handle, so the next Instance()
// call builds a new audio object and reads the saved settings again.
const bool AudioManager::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { instance.Reset(); });
    return true;
}();

namespace {

float Now() { return engine::Time::realtimeSinceStartup(); }

// A missing clip counts as zero seconds, so deadlines computed from it are due at once, apart from
// any delay added.
float Length(const std::shared_ptr<engine::AudioClip>& clip) {
    return clip ? clip->length() : 0.0f;
}

// A saved volume, or the default written and used when the key is missing.
float ReadVolume(const char* key, float defaultValue) {
    if (engine::Prefs::HasKey(key)) return engine::Prefs::GetFloat(key);
    engine::Prefs::SetFloat(key, defaultValue);
    return defaultValue;
}

}  // namespace

// Members initialise in declaration order, not in the order listed here: duration must be declared
// before checkTimer, which reads it, and before audioSource, whose initialiser moves from the
// parameter that duration reads.
AudioManager::SoundManager::SoundManager(int totalTimes_,
                                         engine::Ref<engine::AudioSource> audioSource_,
                                         std::function<void(int)> onPlayDone_)
    : totalTimes(totalTimes_),
      duration(audioSource_ ? Length(audioSource_->clip()) : 0.0f),
      checkTimer(Now() + duration),
      onPlayDone(std::move(onPlayDone_)),
      audioSource(std::move(audioSource_)) {}

// Counts passes by the clock, not by the playback state, so the source has to loop. With a 2 s
// clip started at 10 s and totalTimes 3, the first frame after 12 s reports 1; the third report
// stops the source and returns true, which tells Update to drop this entry. A totalTimes of zero
// or less still ends after one pass.
bool AudioManager::SoundManager::Step() {
    if (!(Now() > checkTimer)) return false;
    currentTimes += 1;
    if (onPlayDone) onPlayDone(currentTimes);
    if (currentTimes >= totalTimes) {
        if (audioSource) {
            audioSource->Stop();
            audioSource->SetClip(nullptr);
        }
        return true;
    }
    // The next pass is timed from this frame, so a late frame shifts the later reports instead of
    // producing several at once.
    checkTimer = Now() + duration;
    return false;
}

// SetUp is called by hand after the children exist, because it configures musicSource, which is
// still empty while AddComponent runs. The "Sound" child is the parent of every source that
// TakeSource creates.
engine::Ref<AudioManager> AudioManager::Instance() {
    if (!instance) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("AudioManager");
        engine::Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<AudioManager>();
        engine::Ref<engine::GameObject> music =
            engine::GameObject::Create("Music", object->transform());
        instance->musicSource = music->AddComponent<engine::AudioSource>();
        engine::Ref<engine::GameObject> sound =
            engine::GameObject::Create("Sound", object->transform());
        instance->soundsTransform = sound->transform();
        instance->SetUp();
    }
    return instance;
}

void AudioManager::SetUp() {
    checkTimer = Now() + checkInterval;
    idleSoundsList.clear();
    soundsDictionary.clear();
    musicSource->SetLoop(false);
    musicSource->SetPlayOnAwake(false);
    musicSource->SetSpatialBlend(0.0f);
    // Stored values are used as they were saved.
    soundVolume = ReadVolume("SoundVolume", Cfg::SoundVolume);
    musicVolume = ReadVolume("MusicVolume", Cfg::MusicVolume);
    // Only a stored 1 means muted; any other number reads as not muted.
    if (engine::Prefs::HasKey("Mute")) {
        mute = engine::Prefs::GetInt("Mute") == 1;
    } else {
        mute = false;
        engine::Prefs::SetInt("Mute", 0);
    }
}

void AudioManager::SoundVolume(float value) {
    // Clamped before it is saved: 1.4 is stored and applied as 1. Idle sources are left alone,
    // since StartOnSource sets their volume when they are used again.
    soundVolume = std::clamp(value, 0.0f, 1.0f);
    engine::Prefs::SetFloat("SoundVolume", soundVolume);
    for (auto& [id, source] : soundsDictionary) {
        if (source) source->SetVolume(soundVolume);
    }
}

void AudioManager::MusicVolume(float value) {
    musicVolume = std::clamp(value, 0.0f, 1.0f);
    engine::Prefs::SetFloat("MusicVolume", musicVolume);
    if (musicSource) musicSource->SetVolume(musicVolume);
}

void AudioManager::Mute(bool value) {
    mute = value;
    engine::Prefs::SetInt("Mute", value ? 1 : 0);
    // Only playing sources are switched here; whatever starts later takes the flag in
    // StartOnSource or PlayMusic.
    if (musicSource && musicSource->isPlaying()) musicSource->SetMute(mute);
    for (auto& [id, source] : soundsDictionary) {
        if (source && source->isPlaying()) source->SetMute(mute);
    }
}

// The returned source is in neither the idle list nor soundsDictionary. The caller must pass it to
// StartOnSource, or no sweep or stop will ever find it.
engine::Ref<engine::AudioSource> AudioManager::TakeSource(std::uint32_t id, bool rename) {
    const std::string name = "sound" + std::to_string(id);
    if (idleSoundsList.empty()) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(name, soundsTransform);
        engine::Ref<engine::AudioSource> source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }
    engine::Ref<engine::AudioSource> source = idleSoundsList.back();
    idleSoundsList.pop_back();
    if (rename) source->gameObject()->SetName(name);
    return source;
}

std::uint32_t AudioManager::PlaySound(std::shared_ptr<engine::AudioClip> clip, float volumeRatio,
                                      bool loop) {
    const std::uint32_t id = soundSeed++;
    engine::Ref<engine::AudioSource> source = TakeSource(id, true);
    // A reused source may still stand where Play3DSound put it, with full spatial blend, so both
    // are set back.
    source->transform()->SetLocalPosition(engine::Vector3{});
    source->SetSpatialBlend(0.0f);
    StartOnSource(id, source, std::move(clip), volumeRatio, loop);
    return id;
}

std::uint32_t AudioManager::Play3DSound(std::shared_ptr<engine::AudioClip> clip,
                                        engine::Vector3 position, float volumeRatio, bool loop) {
    const std::uint32_t id = soundSeed++;
    // A reused source keeps the name it had.
    engine::Ref<engine::AudioSource> source = TakeSource(id, false);
    source->transform()->SetPosition(position);
    source->SetSpatialBlend(1.0f);
    StartOnSource(id, source, std::move(clip), volumeRatio, loop);
    return id;
}

// Writes every playback setting anew, because a pooled source keeps those of its last sound. The
// ratio scales the user's volume: 0.8 with a ratio of 0.5 plays at 0.4.
void AudioManager::StartOnSource(std::uint32_t id, const engine::Ref<engine::AudioSource>& source,
                                 std::shared_ptr<engine::AudioClip> clip, float volumeRatio,
                                 bool loop) {
    source->SetClip(std::move(clip));
    source->SetVolume(soundVolume * volumeRatio);
    source->SetLoop(loop);
    source->SetMute(mute);
    source->Play();
    soundsDictionary[id] = source;
}

// A sound that has ended by itself is still found until the next sweep; after that, or after a
// stop, the result is null.
engine::AudioSource* AudioManager::SoundSource(std::uint32_t id) const {
    const auto found = soundsDictionary.find(id);
    return found == soundsDictionary.end() ? nullptr : found->second.get();
}

// Leaves soundsDictionary alone, which lets StopAllSound call it while iterating. The caller has
// to remove the entry, or an old id would control the source's next sound.
void AudioManager::Pool(const engine::Ref<engine::AudioSource>& source) {
    // Sources live as long as the audio object; one that was destroyed anyway is not reused.
    if (!source) return;
    // A play count must not go on stopping a source that now belongs to another sound.
    for (int i = static_cast<int>(soundManagers.size()) - 1; i >= 0; --i) {
        if (soundManagers[static_cast<std::size_t>(i)].audioSource.get() == source.get()) {
            Helper::SwapRemoveAt(soundManagers, i);
        }
    }
    idleSoundsList.push_back(source);
}

// An unknown or already stopped id does nothing. A play count on the source ends in Pool without
// another onPlayDone call.
void AudioManager::StopSound(std::uint32_t id) {
    const auto found = soundsDictionary.find(id);
    if (found == soundsDictionary.end()) return;
    engine::Ref<engine::AudioSource> source = found->second;
    soundsDictionary.erase(found);
    if (source) {
        source->Stop();
        source->SetClip(nullptr);
    }
    Pool(source);
}

void AudioManager::StopAllSound() {
    for (auto& [id, source] : soundsDictionary) {
        if (source) source->Stop();
        Pool(source);
    }
    soundsDictionary.clear();
}

void AudioManager::Update() {
    const float now = Now();
    if (now >= checkTimer) {
        checkTimer = now + checkInterval;
        // Ids are collected first because erasing from the map inside the range loop would
        // invalidate its iterator.
        std::vector<std::uint32_t> ended;
        for (const auto& [id, source] : soundsDictionary) {
            if (!source || !source->isPlaying()) ended.push_back(id);
        }
        // Ids grow with every sound, so this pools the sources in the order they were started
        // and the next sound takes the source of the latest one.
        std::sort(ended.begin(), ended.end());
        for (std::uint32_t id : ended) {
            Pool(soundsDictionary[id]);
            soundsDictionary.erase(id);
        }
    }

    // Runs from the end, so a removal at i disturbs only entries already stepped in this frame.
    for (int i = static_cast<int>(soundManagers.size()) - 1; i >= 0; --i) {
        if (!soundManagers[static_cast<std::size_t>(i)].Step()) continue;
        // Copied out because the removal below destroys the entry holding it. A play count knows
        // its source but not the sound's id, hence the search through the map.
        engine::Ref<engine::AudioSource> source =
            soundManagers[static_cast<std::size_t>(i)].audioSource;
        Helper::SwapRemoveAt(soundManagers, i);
        for (auto it = soundsDictionary.begin(); it != soundsDictionary.end(); ++it) {
            if (it->second.get() == source.get()) {
                soundsDictionary.erase(it);
                break;
            }
        }
        Pool(source);
    }

    // Both conditions are needed: with a 30 s clip started at 100 s and a delay of 2, the music
    // falls silent at 130 s, but the action waits until 132 s. Looping music has kNever as its
    // deadline.
    if (Now() >= musicFinishTimer && musicSource && !musicSource->isPlaying()) {
        // Cleared before the action runs, so that the action can start the same clip again without
        // PlayMusic taking it for already playing, and so that a clip found afterwards means new
        // music.
        musicSource->SetClip(nullptr);
        // The action may start new music, which stores its own end action.
        std::function<void()> finish = onMusicFinish;
        if (finish) finish();
        if (!musicSource->clip()) {
            onMusicFinish = nullptr;
            musicFinishTimer = kNever;
        }
    }
}

void AudioManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip, float volumeRatio, bool loop,
                             float delay, std::function<void()> onFinish) {
    if (!musicSource) return;
    // Asking again for the clip already set, with the same loop flag, lets it run on without a
    // restart; the call's other arguments are then ignored. UIMain requests its looping music on
    // every return to the main page.
    if (musicSource->clip() == clip && musicSource->loop() == loop) return;
    // Measured here because the clip is moved away below.
    const float length = Length(clip);
    musicSource->Stop();
    musicSource->SetClip(std::move(clip));
    musicSource->SetLoop(loop);
    musicSource->SetVolume(musicVolume * volumeRatio);
    musicSource->Play();
    musicSource->SetMute(mute);
    // Looping music never ends by itself, so its onFinish is dropped.
    if (loop) {
        onMusicFinish = nullptr;
        musicFinishTimer = kNever;
    } else {
        onMusicFinish = std::move(onFinish);
        // The music starts at once; the delay only postpones the end action.
        musicFinishTimer = Now() + length + delay;
    }
}

void AudioManager::PauseMusic() {
    if (musicSource) musicSource->Pause();
}

void AudioManager::ResumePlayMusic() {
    if (musicSource) musicSource->UnPause();
}

// The end action is discarded, not run. Clearing the clip also lets the next PlayMusic start the
// same clip from the beginning.
void AudioManager::StopMusic() {
    if (musicSource) {
        musicSource->Stop();
        musicSource->SetLoop(false);
        musicSource->SetClip(nullptr);
    }
    onMusicFinish = nullptr;
    musicFinishTimer = kNever;
}

// During a running load the new callback is dropped with a warning; once the list is loaded, the
// callback runs inside this call.
void AudioManager::LoadAudioSources(std::function<void()> onFinish) {
    if (isLoading) {
        engine::Debug::LogWarning("重复调用加载音乐资源函数");
        return;
    }
    if (sources) {
        loadingProgress = 1.0f;
        if (onFinish) onFinish();
        return;
    }
    onLoadFinish = std::move(onFinish);
    // Raised before the coroutine starts, since the coroutine is what lowers it.
    isLoading = true;
    StartCoroutine(AsyncLoadAudioSources());
}

engine::Routine AudioManager::AsyncLoadAudioSources() {
    auto request = engine::Resources::LoadAsync<AudioManagerSources>("AudioManagerSources");
    while (!request->isDone()) {
        loadingProgress = request->progress();
        co_await nullptr;
    }
    sources = request->asset();
    // Lowered before the callback runs, because ListedClip refuses every index while loading.
    // After a failed load it also allows another attempt.
    isLoading = false;
    if (!sources) {
        engine::Debug::LogError("找不到AudioManagerSources.asset");
        co_return;
    }
    engine::Debug::Log("AudioManagerSources.asset 加载成功");
    // Moved out and emptied before the call, so OnFinish cannot run the same callback a second
    // time.
    std::function<void()> finish = std::move(onLoadFinish);
    onLoadFinish = nullptr;
    if (finish) finish();
    loadingProgress = 1.0f;
}

void AudioManager::OnFinish() {
    std::function<void()> finish = std::move(onLoadFinish);
    onLoadFinish = nullptr;
    if (finish) finish();
}

// Returns null, with an error logged, while the list is absent or loading, when it is empty, or
// when the index is outside it: for three clips, 0 to 2 are accepted.
std::shared_ptr<engine::AudioClip> AudioManager::ListedClip(bool music, int index) const {
    if (!sources || isLoading) {
        engine::Debug::LogError("未找到或正在加载音乐资源");
        return nullptr;
    }
    const auto& list = music ? sources->m_Musics : sources->m_Sounds;
    if (list.empty()) {
        engine::Debug::LogError("预加载资源列表中没有音乐文件");
        return nullptr;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        engine::Debug::LogError("Invalid Music Index = " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

void AudioManager::PlayMusic(int index, float volumeRatio, bool loop, float delay,
                             std::function<void()> onFinish) {
    std::shared_ptr<engine::AudioClip> clip = ListedClip(true, index);
    // A refused index leaves the current music running; passing null on would stop it.
    if (clip) PlayMusic(std::move(clip), volumeRatio, loop, delay, std::move(onFinish));
}

// Returns 0 when no sound was started.
std::uint32_t AudioManager::PlaySound(int index, float volumeRatio, bool loop) {
    std::shared_ptr<engine::AudioClip> clip = ListedClip(false, index);
    return clip ? PlaySound(std::move(clip), volumeRatio, loop) : 0;
}

std::uint32_t AudioManager::Play3DSound(int index, engine::Vector3 position, float volumeRatio,
                                        bool loop) {
    std::shared_ptr<engine::AudioClip> clip = ListedClip(false, index);
    return clip ? Play3DSound(std::move(clip), position, volumeRatio, loop) : 0;
}

void AudioManager::PlaySound(int index, std::function<void(int)> onPlayDone, int loopTimes,
                             float volumeRatio) {
    std::shared_ptr<engine::AudioClip> clip = ListedClip(false, index);
    if (!clip) return;
    // Looped so that the play count decides the end; an unlooped source could fall silent between
    // passes and be swept away. With loopTimes 2 and a 3 s clip, Update stops it after about 6 s.
    const std::uint32_t id = PlaySound(std::move(clip), volumeRatio, true);
    soundManagers.emplace_back(loopTimes, soundsDictionary[id], std::move(onPlayDone));
}
