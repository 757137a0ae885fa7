// AudioManager, ClipSoundManager and the saved audio settings, on the silent audio device: sound
// ids and pool reuse, the 5-second sweep, music restarts and end actions, volumes and mute.
#include "game/services/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/services/clip_sound_manager.h"
#include "services_fixture.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::LogCapture;
using engine::LogType;
using engine::Prefs;

namespace {

// A clip of the given length, so tests know when it ends.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds) {
    // With one channel the number of samples equals the number of frames, so a clip of 0.5 s takes
    // half of kDefaultFrequency samples. The cast drops a partial frame.
    const auto frames = static_cast<std::size_t>(seconds * AudioClip::kDefaultFrequency);
    return AudioClip::Create(name, AudioClip::kDefaultFrequency, 1,
                             std::vector<float>(frames, 0.25f));
}

// Tests that depend on saved settings write the preferences before their first call of Audio,
// because the manager reads them when it is created.
class AudioManagerTest : public ServicesTest {
  protected:
    // Asks for the instance anew on each call, so after the old manager has been destroyed the
    // next call yields its successor. Tests that must stay with one manager keep the result in a
    // local.
    engine::Ref<AudioManager> Audio() { return AudioManager::Instance(); }
};

TEST_F(AudioManagerTest, TheAudioObjectHasAMusicAndASoundChildAndOutlivesSceneLoads) {
    auto audio = Audio();
    EXPECT_EQ(audio->gameObject()->name(), "AudioManager");
    ASSERT_TRUE(audio->MusicSource());
    EXPECT_EQ(audio->MusicSource()->gameObject()->name(), "Music");
    EXPECT_FALSE(audio->MusicSource()->loop());
    EXPECT_EQ(audio->SoundsTransform()->gameObject()->name(), "Sound");
    // The parent of the sounds plays nothing itself; sources are made as its children when sounds
    // need them.
    EXPECT_FALSE(audio->SoundsTransform()->GetComponent<AudioSource>());
    // A scene load destroys ordinary objects. The manager must come through it alive and still be
    // what Instance returns.
    harness.LoadScene([] {}, "Other");
    harness.Step();
    ASSERT_TRUE(audio);
    EXPECT_EQ(AudioManager::Instance().get(), audio.get());
}

TEST_F(AudioManagerTest, SettingsAreDefaultedAndWrittenOnAFreshInstall) {
    ASSERT_FALSE(Prefs::HasKey("SoundVolume"));
    auto audio = Audio();
    EXPECT_FLOAT_EQ(audio->SoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.5f);
    EXPECT_FALSE(audio->Mute());
    // Reading with a default of -1 proves that the key was written: a missing key would give -1
    // and not the manager's own default.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundVolume", -1), 0.75f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1), 0.5f);
    EXPECT_EQ(Prefs::GetInt("Mute", -1), 0);
}

TEST_F(AudioManagerTest, SavedSettingsAreUsedAsRead) {
    struct Case {
        float sound, music;
        int mute;
        bool muted;
    };
    // Values out of range, such as 1.7 and -0.5, are kept as read; clamping belongs to the
    // setters. For mute, 1 means muted, while 2 is treated like 0.
    for (const Case& c :
         {Case{0.0f, 1.7f, 1, true}, Case{0.3f, 0.0f, 2, false}, Case{-0.5f, 0.2f, 0, false}}) {
        SCOPED_TRACE(c.mute);
        Prefs::SetFloat("SoundVolume", c.sound);
        Prefs::SetFloat("MusicVolume", c.music);
        Prefs::SetInt("Mute", c.mute);
        // The settings are read at creation, so each case needs a new manager. The step after the
        // destroy lets the old one go before Audio asks again.
        if (AudioManager::Instance()) engine::Object::Destroy(Audio()->gameObject());
        harness.Step();
        auto audio = Audio();
        EXPECT_FLOAT_EQ(audio->SoundVolume(), c.sound);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.music);
        EXPECT_EQ(audio->Mute(), c.muted);
        // Loading does not write a tidied value back: a saved 2 stays 2 although it counts as not
        // muted.
        EXPECT_EQ(Prefs::GetInt("Mute"), c.mute);
    }
}

TEST_F(AudioManagerTest, VolumeSettersClampSaveAndApply) {
    struct Case {
        float set, stored;
    };
    auto audio = Audio();
    // The sound and the music both start at a ratio of 0.5, so the checks below can tell whether a
    // setter multiplies by that ratio again.
    const std::uint32_t half = audio->PlaySound(Clip("a", 10), 0.5f);
    audio->PlayMusic(Clip("m", 10), 0.5f, true);
    // Values outside 0 to 1 are cut to the nearest end before they are stored: 1.4 becomes 1 and
    // -0.2 becomes 0.
    for (const Case& c : {Case{1.4f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.6f, 0.6f}}) {
        SCOPED_TRACE(c.set);
        audio->SoundVolume(c.set);
        EXPECT_FLOAT_EQ(audio->SoundVolume(), c.stored);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("SoundVolume", -1), c.stored);
        // The sound's ratio is not applied again.
        EXPECT_FLOAT_EQ(audio->SoundSource(half)->volume(), c.stored);

        audio->MusicVolume(c.set);
        EXPECT_FLOAT_EQ(audio->MusicVolume(), c.stored);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", -1), c.stored);
        // The music's ratio of 0.5 is dropped in the same way: after setting 0.6 the source plays
        // at 0.6, not at 0.3.
        EXPECT_FLOAT_EQ(audio->MusicSource()->volume(), c.stored);
    }
}

TEST_F(AudioManagerTest, SoundIdsStartAtZeroAndOnlyGrow) {
    auto audio = Audio();
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 4; ++i) {
        ids.push_back(audio->PlaySound(Clip("a", 0.1f)));
        audio->StopSound(ids.back());
    }
    // Ids are not reused even though the source is, so an old id kept by a caller can never reach
    // a newer sound.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    // Only one source was ever made: each stop put it back.
    EXPECT_EQ(audio->SoundsTransform()->childCount(), 1);
}

TEST_F(AudioManagerTest, ASoundPlaysFromThePoolAtTheSoundVolumeTimesItsRatio) {
    auto audio = Audio();
    audio->SoundVolume(0.8f);
    const std::uint32_t id = audio->PlaySound(Clip("a", 1), 0.5f, true);
    AudioSource* source = audio->SoundSource(id);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
    // 0.8 x 0.5 = 0.4: the ratio counts when the sound starts.
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    // The object takes its name from the sound's id, which is 0 for the first sound.
    EXPECT_EQ(source->gameObject()->name(), "sound0");
    EXPECT_EQ(source->transform()->parent(), audio->SoundsTransform());
}

TEST_F(AudioManagerTest, OverlappingSoundsUseTwoSourcesAndTheLastPooledIsReusedFirst) {
    auto audio = Audio();
    const std::uint32_t first = audio->PlaySound(Clip("a", 0.5f));
    const std::uint32_t second = audio->PlaySound(Clip("b", 0.5f));
    AudioSource* a = audio->SoundSource(first);
    AudioSource* b = audio->SoundSource(second);
    ASSERT_NE(a, b);
    harness.StepSeconds(1.0);
    // Both ended, but the sweep has not run: they are still registered.
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(audio->SoundSource(first), a);
    EXPECT_EQ(audio->IdleCount(), 0u);
    // The clock passes 5 s at 5.1 s, and the sweep takes both ended sources out of the register
    // and into the pool.
    harness.StepSeconds(4.1);
    EXPECT_EQ(audio->SoundSource(first), nullptr);
    EXPECT_EQ(audio->IdleCount(), 2u);

    const std::uint32_t third = audio->PlaySound(Clip("c", 0.5f));
    // The pool hands out the source put back last, which is b here. It is renamed after the new id
    // 2, and the child count stays at 2 because no third source was needed.
    EXPECT_EQ(audio->SoundSource(third), b);
    EXPECT_EQ(b->gameObject()->name(), "sound2");
    EXPECT_EQ(audio->SoundsTransform()->childCount(), 2);
}

TEST_F(AudioManagerTest, StoppingAnEndedSoundBeforeTheSweepPoolsItAtOnceAndAfterItDoesNothing) {
    auto audio = Audio();
    const std::uint32_t id = audio->PlaySound(Clip("a", 0.5f));
    // The clip ended at 0.5 s, but the sweep is not due before 5 s, so the sound is still
    // registered when it is stopped.
    harness.StepSeconds(2.5);
    audio->StopSound(id);
    EXPECT_EQ(audio->IdleCount(), 1u);
    EXPECT_EQ(audio->SoundSource(id), nullptr);
    // Stopping an id that is already pooled, or one never given out, is ignored. Pooling a source
    // twice would let two later sounds share it.
    audio->StopSound(id);
    audio->StopSound(999);
    EXPECT_EQ(audio->IdleCount(), 1u);

    const std::uint32_t next = audio->PlaySound(Clip("b", 0.5f));
    // Long enough for the sweep to pool the ended sound, so the stop that follows finds nothing
    // left to do.
    harness.StepSeconds(6.0);
    EXPECT_EQ(audio->IdleCount(), 1u);
    audio->StopSound(next);
    EXPECT_EQ(audio->IdleCount(), 1u);
}

TEST_F(AudioManagerTest, StopAllSoundStopsAndPoolsEverySound) {
    auto audio = Audio();
    audio->PlaySound(Clip("a", 5));
    // A looping sound never ends by itself, so the sweep would not collect it; StopAllSound has
    // to.
    audio->PlaySound(Clip("b", 5), 1.0f, true);
    audio->StopAllSound();
    EXPECT_EQ(audio->IdleCount(), 2u);
    EXPECT_EQ(audio->SoundSource(0), nullptr);
    EXPECT_EQ(audio->SoundSource(1), nullptr);
    // Pooled sources remain children of the sound object, so walking the children reaches them
    // after their ids are gone.
    for (int i = 0; i < audio->SoundsTransform()->childCount(); ++i) {
        EXPECT_FALSE(
            audio->SoundsTransform()->GetChild(i)->GetComponent<AudioSource>()->isPlaying());
    }
}

TEST_F(AudioManagerTest, TheSweepRunsOnRealTimeWhileTheGameIsPaused) {
    auto audio = Audio();
    // At scale 0 game time stands still while real time goes on. A sweep on game time would leave
    // the ended source registered.
    engine::Time::SetTimeScale(0.0f);
    audio->PlaySound(Clip("a", 0.2f));
    harness.StepSeconds(5.5);
    EXPECT_EQ(audio->IdleCount(), 1u);
    // The scale belongs to the whole engine and not to this test, so it is put back for whatever
    // runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(AudioManagerTest, MusicRestartsOnlyForAnotherClipOrLoopFlag) {
    auto audio = Audio();
    const auto main = Clip("main", 10);
    audio->PlayMusic(main, 1.0f, true, 0.0f, nullptr);
    harness.StepSeconds(1.0);
    AudioSource* music = audio->MusicSource();
    const float playedFor = music->time();
    // The playing position must be well away from 0, or a restart could not be told from music
    // that simply went on.
    ASSERT_GT(playedFor, 0.9f);

    struct Case {
        const char* name;
        std::shared_ptr<AudioClip> clip;
        bool loop;
        bool restarts;
    };
    const auto battle = Clip("battle", 10);
    // The order matters, as each case is compared with what the one before it left playing: the
    // third asks for loop off again, which matches the second and so does not restart.
    for (const Case& c : {Case{"same clip, same loop", main, true, false},
                          Case{"same clip, other loop", main, false, true},
                          Case{"same clip, that loop again", main, false, false},
                          Case{"another clip", battle, false, true}}) {
        SCOPED_TRACE(c.name);
        const float before = music->time();
        audio->PlayMusic(c.clip, 1.0f, c.loop, 0.0f, nullptr);
        if (c.restarts) {
            EXPECT_FLOAT_EQ(music->time(), 0.0f);
        } else {
            EXPECT_FLOAT_EQ(music->time(), before);
        }
        EXPECT_TRUE(music->isPlaying());
        EXPECT_EQ(music->clip(), c.clip);
        EXPECT_EQ(music->loop(), c.loop);
        // Moves the position off 0 again, so the next case can tell a restart from a continuation.
        harness.StepSeconds(0.5);
    }
}

TEST_F(AudioManagerTest, MusicPlaysAtTheMusicVolumeAndPausesResumesAndStops) {
    auto audio = Audio();
    audio->MusicVolume(0.8f);
    audio->PlayMusic(Clip("m", 10), 0.5f, true, 0.0f, nullptr);
    AudioSource* music = audio->MusicSource();
    // 0.8 x 0.5 = 0.4: like a sound, music starts at the set volume times its own ratio.
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    audio->PauseMusic();
    harness.StepSeconds(1.0);
    EXPECT_FALSE(music->isPlaying());
    audio->ResumePlayMusic();
    EXPECT_TRUE(music->isPlaying());
    audio->StopMusic();
    EXPECT_FALSE(music->isPlaying());
    // Stopping, unlike pausing, also lets go of the clip and clears the loop flag, so there is
    // nothing left to resume.
    EXPECT_FALSE(music->clip());
    EXPECT_FALSE(music->loop());
}

TEST_F(AudioManagerTest, NonLoopingMusicRunsItsEndActionAfterItsLengthAndDelay) {
    auto audio = Audio();
    int finished = 0;
    // The action is due at 1.0 + 0.5 = 1.5 s. At 1.2 s the clip has ended but the delay is still
    // running; at 1.6 s the action has run.
    audio->PlayMusic(Clip("jingle", 1.0f), 1.0f, false, 0.5f, [&] { ++finished; });
    harness.StepSeconds(1.2);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(audio->MusicSource()->isPlaying());
    harness.StepSeconds(0.4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(audio->MusicSource()->clip());
    // Two more seconds show that the action runs once and is not repeated.
    harness.StepSeconds(2.0);
    EXPECT_EQ(finished, 1);

    // An end action that starts the next piece keeps that piece's own end action.
    int second = 0;
    audio->PlayMusic(Clip("one", 0.5f), 1.0f, false, 0.0f, [&] {
        audio->PlayMusic(Clip("two", 0.5f), 1.0f, false, 0.0f, [&] { ++second; });
    });
    harness.StepSeconds(0.6);
    // The first piece ended at 0.5 s and its action started the second at once. Clearing up after
    // the first must not wipe out the clip and the action just set.
    EXPECT_EQ(audio->MusicSource()->clip()->name(), "two");
    harness.StepSeconds(0.6);
    EXPECT_EQ(second, 1);

    // Looping music has no end action.
    int never = 0;
    audio->PlayMusic(Clip("loop", 0.3f), 1.0f, true, 0.0f, [&] { ++never; });
    // Enough for more than six rounds of the 0.3 s clip, none of which may run the action.
    harness.StepSeconds(2.0);
    EXPECT_EQ(never, 0);
    EXPECT_TRUE(audio->MusicSource()->isPlaying());
}

TEST_F(AudioManagerTest, WithMuteSavedEverythingStartsMutedButClipOneShotsAreHeard) {
    // Written before the manager exists, so it starts out muted without a call of the setter.
    Prefs::SetInt("Mute", 1);
    // The clip manager is looked up in the scene and not created on demand, so the scene has to
    // hold its object, with an audio source on it.
    harness.LoadScene([] {
        auto object = engine::GameObject::Create(ClipSoundManager::kObjectName);
        object->AddComponent<AudioSource>();
        object->AddComponent<ClipSoundManager>();
    });
    auto audio = Audio();
    ASSERT_TRUE(audio->Mute());
    const std::uint32_t id = audio->PlaySound(Clip("a", 2));
    audio->PlayMusic(Clip("m", 2), 1.0f, true, 0.0f, nullptr);
    EXPECT_TRUE(audio->SoundSource(id)->mute());
    EXPECT_TRUE(audio->MusicSource()->mute());

    auto clips = ClipSoundManager::Instance();
    ASSERT_TRUE(clips);
    audio->SoundVolume(0.6f);
    clips->PlayClip(Clip("shell", 2));
    auto source = clips->GetComponent<AudioSource>();
    // Its source does not follow the saved mute, but it does play at the manager's sound volume.
    EXPECT_FALSE(source->mute());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.6f);
    // One-shots stay out of the pool.
    EXPECT_EQ(audio->SoundSource(id + 1), nullptr);
}

TEST_F(AudioManagerTest, TheMuteSetterReachesOnlyWhatPlaysNow) {
    auto audio = Audio();
    const std::uint32_t playing = audio->PlaySound(Clip("a", 5));
    const std::uint32_t paused = audio->PlaySound(Clip("b", 5));
    // A paused source is not playing, so the setter passes it by and it keeps its old mute flag,
    // while the manager's own setting and the saved value still change.
    audio->SoundSource(paused)->Pause();
    audio->PlayMusic(Clip("m", 5), 1.0f, true, 0.0f, nullptr);
    audio->Mute(true);
    EXPECT_EQ(Prefs::GetInt("Mute"), 1);
    EXPECT_TRUE(audio->SoundSource(playing)->mute());
    EXPECT_TRUE(audio->MusicSource()->mute());
    EXPECT_FALSE(audio->SoundSource(paused)->mute());
    audio->Mute(false);
    EXPECT_EQ(Prefs::GetInt("Mute"), 0);
    EXPECT_FALSE(audio->SoundSource(playing)->mute());
}

TEST_F(AudioManagerTest, ClipSoundManagerIsNullWithoutItsSceneObject) {
    // AudioManager comes into being when asked for; this one returns null instead, so callers have
    // to check the result.
    EXPECT_FALSE(ClipSoundManager::Instance());
}

TEST_F(AudioManagerTest, ThreeDimensionalSoundsArePositionedAndKeepAReusedName) {
    auto audio = Audio();
    // Playing and stopping a first sound leaves its source in the pool under the name sound0,
    // ready for the positioned sound.
    audio->StopSound(audio->PlaySound(Clip("a", 1)));
    const std::uint32_t id = audio->Play3DSound(Clip("b", 1), engine::Vector3{1, 2, 3});
    AudioSource* source = audio->SoundSource(id);
    // A blend of 1 makes the sound fully positional, where PlaySound leaves it at 0.
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    EXPECT_EQ(source->transform()->position(), (engine::Vector3{1, 2, 3}));
    // This sound has id 1 but the source keeps the name sound0: unlike PlaySound, Play3DSound does
    // not rename a reused source. Find a source by its id and not by its name.
    EXPECT_EQ(source->gameObject()->name(), "sound0");
}

// The clip list: nothing in the game loads it, so its calls log errors; once loaded it plays.
TEST_F(AudioManagerTest, IndexBasedCallsLogUntilTheClipListIsLoaded) {
    auto audio = Audio();
    {
        LogCapture capture;
        // A failed call returns 0, which is also the first valid id, so the test looks for
        // failures in the log.
        EXPECT_EQ(audio->PlaySound(0), 0u);
        audio->PlayMusic(0);
        EXPECT_EQ(capture.Count(LogType::Error), 2u);
        EXPECT_TRUE(capture.Contains("未找到或正在加载音乐资源", LogType::Error));
    }

    auto sources = std::make_shared<AudioManagerSources>();
    sources->m_Sounds = {Clip("a", 0.2f), Clip("b", 0.2f)};
    engine::Resources::Register<AudioManagerSources>("AudioManagerSources", sources);
    int loaded = 0;
    audio->LoadAudioSources([&] { ++loaded; });
    {
        LogCapture capture;
        // A second request while the first is still loading gives a warning. The first request
        // keeps its callback, which runs once when loading ends.
        audio->LoadAudioSources(nullptr);
        EXPECT_TRUE(capture.Contains("重复调用加载音乐资源函数", LogType::Warning));
    }
    harness.Step(3);
    EXPECT_EQ(loaded, 1);
    EXPECT_FLOAT_EQ(audio->LoadingProgress(), 1.0f);

    LogCapture capture;
    const std::uint32_t id = audio->PlaySound(1);
    EXPECT_EQ(audio->SoundSource(id)->clip(), sources->m_Sounds[1]);
    // The list holds two sounds, so 0 and 1 are valid. An index past the end and a negative one
    // are both refused and named in the message.
    EXPECT_EQ(audio->PlaySound(5), 0u);
    EXPECT_TRUE(capture.Contains("Invalid Music Index = 5", LogType::Error));
    EXPECT_EQ(audio->PlaySound(-1), 0u);
    EXPECT_TRUE(capture.Contains("Invalid Music Index = -1", LogType::Error));
    // The registered list was given sounds but no music, so even index 0 is refused, with a
    // message of its own.
    audio->PlayMusic(0);
    EXPECT_TRUE(capture.Contains("预加载资源列表中没有音乐文件", LogType::Error));
    // With the list already loaded the callback runs inside the call, without a frame being
    // stepped.
    audio->LoadAudioSources([&] { ++loaded; });
    EXPECT_EQ(loaded, 2);
}

TEST_F(AudioManagerTest, AMissingClipListIsLogged) {
    auto audio = Audio();
    LogCapture capture;
    // Nothing was registered under the name, so the load fails. The error is looked for after a
    // few frames, as loading does not finish within the call.
    audio->LoadAudioSources(nullptr);
    harness.Step(3);
    EXPECT_TRUE(capture.Contains("找不到AudioManagerSources.asset", LogType::Error));
}

TEST_F(AudioManagerTest, APlayCountRepeatsAListedSoundAndPoolsItsSourceOnce) {
    auto sources = std::make_shared<AudioManagerSources>();
    sources->m_Sounds = {Clip("tick", 0.25f)};
    engine::Resources::Register<AudioManagerSources>("AudioManagerSources", sources);
    auto audio = Audio();
    audio->LoadAudioSources(nullptr);
    harness.Step(3);

    std::vector<int> counts;
    // Asks for three rounds of a 0.25 s clip, with the callback given the number of the round just
    // finished: 1 at 0.25 s, 2 at 0.5 s and 3 at 0.75 s.
    audio->PlaySound(
        0, [&](int n) { counts.push_back(n); }, 3, 1.0f);
    AudioSource* source = audio->SoundSource(0);
    ASSERT_TRUE(source);
    // The repeats come from a looping source, which would go on for ever, so the manager itself
    // has to stop it after the last round.
    EXPECT_TRUE(source->loop());
    harness.StepSeconds(0.6);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
    harness.StepSeconds(0.3);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(source->isPlaying());
    // At 0.9 s the source is already back in the pool, without waiting for the 5 s sweep.
    EXPECT_EQ(audio->SoundSource(0), nullptr);
    EXPECT_EQ(audio->IdleCount(), 1u);
    // A sweep falls within these 6 s. It must not pool the source a second time, and no further
    // round may be counted.
    harness.StepSeconds(6.0);
    EXPECT_EQ(audio->IdleCount(), 1u);
    EXPECT_EQ(counts.size(), 3u);
}

}  // namespace
