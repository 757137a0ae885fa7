// World: the engine's book-keeping behind the public object API: loaded scenes, the lifecycle
// (pending Awake/OnEnable while something is being built, Start queue, update walks), deferred
// destruction, scene loads and pending asynchronous operations. Internal to the engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class AsyncOperation;
class Component;
class GameObject;
class Object;
class Scene;
class Transform;
}  // namespace engine

namespace engine::detail {

class World {
  public:
    static World& Get();

    // Scenes. The active scene receives new root objects; the persistent one holds what
    // DontDestroyOnLoad kept. Hierarchy order walks the loaded scenes in load order, then the
    // persistent scene.
    Scene* activeScene() const { return active_; }
    Scene& EnsureActiveScene();
    Scene& PersistentScene();
    // Every scene in hierarchy order.
    std::vector<Scene*> ScenesInOrder() const;
    // Every object in hierarchy order (preorder), optionally only those active in the hierarchy.
    void CollectHierarchy(std::vector<GameObject*>& out, bool activeOnly) const;
    static void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);

    // Lifecycle. While a build is open (a scene builder or a template runs) the lifecycle calls
    // of everything touched wait; closing the outermost build runs them in hierarchy order.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    // Brings every component of the subtree in line with its state: Awake and OnEnable for
    // what is active, OnDisable (and the end of routines) for what is not.
    void Sync(GameObject* root);
    void SyncComponent(Component* c);
    void RunPendingStarts();
    enum class Pass { FixedUpdate, Update, LateUpdate };
    void RunPass(Pass pass);
    void MarkStructureChanged() { updateListDirty_ = true; }
    // Raises the application callbacks on every enabled component of an active object.
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    // Destruction.
    void RequestDestroy(Object* obj, float delay);
    void ProcessDestroys();
    void DontDestroyOnLoad(GameObject* obj);
    void MoveSubtreeToScene(GameObject* root, Scene& scene);

    // Scenes by index.
    struct SceneEntry {
        int buildIndex = -1;
        std::string name;
        std::function<void()> builder;
    };
    std::vector<SceneEntry>& registry() { return registry_; }
    const SceneEntry* FindEntry(int buildIndex) const;
    const SceneEntry* FindEntry(const std::string& name) const;
    // Replaces the loaded scenes now.
    bool loading() const { return loading_; }
    void LoadSceneNow(const SceneEntry& entry);
    // Replaces them at the end of the frame.
    void RequestSceneLoad(const SceneEntry& entry) {
        pendingLoad_ = std::make_unique<SceneEntry>(entry);
    }

    // Asynchronous operations, advanced at the end of every frame.
    void Track(std::shared_ptr<AsyncOperation> op) { operations_.push_back(std::move(op)); }
    void ProcessLoads();

    // Tears everything down (with OnDisable and OnDestroy) and forgets every queue.
    void Reset();

    // Runs a hook of a component; an exception is logged instead of ending the frame.
    static void Call(Component* c, void (Component::*hook)(), const char* hookName);

  private:
    World() = default;
    void DestroyObjectNow(GameObject* root);
    void DestroyComponentNow(Component* c);
    void NotifyDestroy(Component* c);
    void ForgetComponent(Component* c);
    void UnloadScene(Scene& scene);
    void RebuildUpdateLists();
    // Every component that had OnEnable and no OnDisable since, in hierarchy order.
    std::vector<Ref<Component>> EnabledComponents() const;
    void QueueStart(Component* c);
    // Hierarchy position, for sorting: scene order, then sibling indices from the root.
    std::vector<int> HierarchyKey(const GameObject* obj) const;

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;

    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> deferredSync_;
    std::vector<Component*> pendingStart_;
    // Components to walk per pass (FixedUpdate, Update, LateUpdate), in hierarchy order; those
    // found to lack the hook are left out.
    std::vector<Component*> passLists_[3];
    bool updateListDirty_ = true;

    struct DestroyRequest {
        Ref<Object> target;
        double due;
    };
    std::vector<DestroyRequest> destroyQueue_;

    std::vector<SceneEntry> registry_;
    std::unique_ptr<SceneEntry> pendingLoad_;
    bool loading_ = false;
    std::vector<std::shared_ptr<AsyncOperation>> operations_;
};

}  // namespace engine::detail
