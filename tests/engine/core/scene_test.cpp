// Scenes: loading by build index replaces the loaded scene (at the end of the frame when asked
// during one), asynchronous loads complete on a later frame with progress, and objects kept with
// DontDestroyOnLoad survive.
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "tests/engine/core/recorder.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::SceneManager;
using engine::testing::Harness;
using test::Journal;
using test::Recorder;

namespace {
// Two registered scenes, each with one recording object named after the scene.
void RegisterTwo(Journal& j) {
    SceneManager::ClearRegistry();
    for (int i = 0; i < 2; ++i) {
        std::string name = "Scene" + std::to_string(i);
        SceneManager::RegisterScene(
            i, name, [&j, name] { GameObject::Create(name)->AddComponent<Recorder>(&j, name); });
    }
}
}  // namespace

TEST(Scenes, LoadDuringAFrameReplacesTheSceneAtItsEnd) {
    Journal j;
    Harness h;
    RegisterTwo(j);
    h.LoadScene(0);
    ASSERT_EQ(SceneManager::GetActiveScene()->buildIndex(), 0);
    Ref<GameObject> first = GameObject::Find("Scene0");
    h.Step();
    first->GetComponent<Recorder>()->onUpdate = [] { SceneManager::LoadScene(1); };
    j.clear();
    h.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Scene1");
    EXPECT_EQ(j, (Journal{"Scene0.Update", "Scene0.LateUpdate", "Scene0.OnDisable",
                          "Scene0.OnDestroy", "Scene1.Awake", "Scene1.OnEnable"}));
    // Asked for from Awake while a load runs: it waits for the end of the next frame.
    SceneManager::RegisterScene(2, "Eager", [&j] {
        GameObject::Create("Eager")->AddComponent<Recorder>(&j, "Eager")->onAwake = [] {
            SceneManager::LoadScene(0);
        };
    });
    h.LoadScene(2);
    EXPECT_TRUE(GameObject::Find("Eager"));
    h.Step();
    EXPECT_FALSE(GameObject::Find("Eager"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Scene0");

    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    SceneManager::LoadScene(7);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_TRUE(GameObject::Find("Scene0"));
    engine::Debug::SetEchoToStderr(true);
}

TEST(Scenes, AsyncLoadCompletesOnALaterFrameWithProgress) {
    Journal j;
    Harness h;
    RegisterTwo(j);
    h.LoadScene(0);
    h.Step();
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);
    int completions = 0;
    op->completed += [&](engine::AsyncOperation&) { ++completions; };
    std::vector<float> progress;
    for (int frame = 0; frame < 5 && !op->isDone(); ++frame) {
        EXPECT_TRUE(GameObject::Find("Scene0")) << "the old scene stays until the load is done";
        h.Step();
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(GameObject::Find("Scene0"));
    EXPECT_TRUE(GameObject::Find("Scene1"));
}

TEST(Scenes, DontDestroyOnLoadKeepsARootWithItsChildren) {
    Journal j;
    Harness h;
    RegisterTwo(j);
    h.LoadScene(0);
    Ref<GameObject> audio = GameObject::Create("AudioManager");
    Ref<GameObject> music = GameObject::Create("Music", audio->transform());
    music->AddComponent<Recorder>(&j, "Music");
    Object::DontDestroyOnLoad(music->GetComponent<Recorder>().get());  // a child keeps its root
    h.Step();
    j.clear();
    h.LoadScene(1);
    EXPECT_TRUE(audio);
    EXPECT_TRUE(music);
    EXPECT_EQ(music->transform()->parent(), audio->transform());
    EXPECT_EQ(std::count(j.begin(), j.end(), "Music.OnDestroy"), 0);
    EXPECT_EQ(GameObject::Find("AudioManager/Music").get(), music.get());
    // Kept objects still take part in the frame.
    j.clear();
    h.Step();
    EXPECT_EQ(test::Only(j, "Update"), (Journal{"Scene1.Update", "Music.Update"}));
}
