// SceneManager: the build-index registry and the requests that load scenes.
#include "engine/core/scene_manager.h"

#include <algorithm>
#include <string>

#include "engine/base/engine_state.h"
#include "engine/core/detail/world.h"
#include "engine/core/scene.h"
#include "engine/log/debug.h"

namespace engine {

namespace {
using detail::World;

// The scene replacement done by an asynchronous load, once its steps are over.
class SceneLoadOperation final : public AsyncOperation {
  public:
    explicit SceneLoadOperation(World::SceneEntry entry) : entry_(std::move(entry)) {}

  private:
    void Finish() override { World::Get().LoadSceneNow(entry_); }
    World::SceneEntry entry_;
};

void Load(const World::SceneEntry& entry) {
    // A load asked for while a frame or another load runs waits for the end of the frame, so
    // that no scene is torn down under the callback that asked.
    if (EngineState::inFrame() || World::Get().loading()) {
        World::Get().RequestSceneLoad(entry);
    } else {
        World::Get().LoadSceneNow(entry);
    }
}
}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    auto& registry = World::Get().registry();
    std::erase_if(registry,
                  [buildIndex](const World::SceneEntry& e) { return e.buildIndex == buildIndex; });
    registry.push_back({buildIndex, std::move(name), std::move(builder)});
}

void SceneManager::ClearRegistry() { World::Get().registry().clear(); }

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(World::Get().registry().size());
}

void SceneManager::LoadScene(int buildIndex) {
    const World::SceneEntry* entry = World::Get().FindEntry(buildIndex);
    if (!entry) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered.");
        return;
    }
    Load(*entry);
}

void SceneManager::LoadScene(std::string_view name) {
    const World::SceneEntry* entry = World::Get().FindEntry(std::string(name));
    if (!entry) {
        Debug::LogError("Scene \"" + std::string(name) + "\" is not registered.");
        return;
    }
    Load(*entry);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const World::SceneEntry* entry = World::Get().FindEntry(buildIndex);
    if (!entry) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " is not registered.");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>(*entry);
    World::Get().Track(op);
    return op;
}

Scene* SceneManager::GetActiveScene() { return World::Get().activeScene(); }

Event<Scene&>& SceneManager::sceneLoaded() {
    static Event<Scene&> event;
    return event;
}

}  // namespace engine
