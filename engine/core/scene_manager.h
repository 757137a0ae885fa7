// SceneManager: scenes by build index, built by functions that content registers. Loading
// replaces every loaded scene except the objects kept with DontDestroyOnLoad.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/async_operation.h"

namespace engine {

class Scene;

class SceneManager {
  public:
    // A scene builder creates the scene's objects (GameObject::Create, Instantiate) and sets the
    // editor values of their components; the lifecycle waits until it returns, then every Awake
    // and OnEnable of the scene runs in hierarchy order, and the Start calls follow on the first
    // frame step.
    using Builder = std::function<void()>;

    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static void ClearRegistry();
    static int sceneCountInBuildSettings();

    // Loads a registered scene. Called during a frame or during another load (from Awake, say),
    // the load happens at the end of the (next) frame; called outside the frame loop (start-up,
    // tests) it happens at once. An unknown index or
    // name logs an error and changes nothing.
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    // Loads on a later frame; the operation reports progress and completes when the new scene
    // has replaced the old ones. Null (and an error) for an unknown index.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // The scene new objects go to; null before the first load.
    static Scene* GetActiveScene();
    // Raised after a scene has been built and woken.
    static Event<Scene&>& sceneLoaded();
};

}  // namespace engine
