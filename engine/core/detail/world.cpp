// World: scenes, the lifecycle walks, deferred destruction and scene loads. Every walk over a
// collection that callbacks may change either works on a snapshot or re-checks its bounds and the
// state of each element before calling out, so re-entrant calls from game code are safe.
#include "engine/core/detail/world.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/detail/invoke_scheduler.h"
#include "engine/core/detail/routine_scheduler.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/time/detail/time_state.h"

namespace engine::detail {

// Keeps the scenes of the running game and drives the life of their components. Work arrives as
// state changes: Sync compares flags with the lifecycle calls already made and issues the missing
// ones, QueueStart collects components whose Start is due, and RunPass walks cached lists of
// started components. Destroy and load requests only enter queues here; ProcessDestroys and
// ProcessLoads carry them out later, so objects are not freed in the middle of a walk. The flags
// awoken_, enableNotified_, started_ and destroyNotified_ are shared by these paths and are set
// before the matching callback runs, so a nested call finds the step already taken.
World& World::Get() {
    static World world;
    return world;
}

namespace {
// Runs one callback of a component; an exception thrown by game code is logged, and the frame
// goes on with the next component.
template <typename F>
void Guard(Component* c, const char* hookName, F&& call) {
    // Callers set their flags before they get here, so a hook that throws counts as delivered and
    // is not repeated.
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ") + hookName + " of \"" + c->name() +
                        "\": " + e.what());
    } catch (...) {
        Debug::LogError(std::string("Exception in ") + hookName + " of \"" + c->name() + "\"");
    }
}
}  // namespace

void World::Call(Component* c, void (Component::*hook)(), const char* hookName) {
    Guard(c, hookName, [c, hook] { (c->*hook)(); });
}

// ---- Scenes and hierarchy ----------------------------------------------------------------

Scene& World::EnsureActiveScene() {
    // This also covers the time while LoadSceneNow or Reset unloads: active_ is null then, and the
    // first object a callback creates opens a new scene here.
    if (!active_) {
        scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        active_ = scenes_.back().get();
    }
    return *active_;
}

// Kept apart from scenes_, so the swap in LoadSceneNow leaves this scene and its objects alone.
Scene& World::PersistentScene() {
    if (!persistent_) persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    return *persistent_;
}

std::vector<Scene*> World::ScenesInOrder() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

namespace {
// Preorder: a parent is appended before its children, which the freeing order in DestroyObjectNow
// relies on. With activeOnly, an inactive object cuts off its whole subtree, since nothing below
// it can be active in the hierarchy.
void CollectFrom(Transform* t, std::vector<GameObject*>& out, bool activeOnly) {
    GameObject* go = t->gameObject();
    if (activeOnly && !go->activeInHierarchy()) return;
    out.push_back(go);
    for (int i = 0; i < t->childCount(); ++i) CollectFrom(t->GetChild(i), out, activeOnly);
}
}  // namespace

void World::CollectHierarchy(std::vector<GameObject*>& out, bool activeOnly) const {
    for (Scene* s : ScenesInOrder()) {
        for (Transform* root : s->roots_) CollectFrom(root, out, activeOnly);
    }
}

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    CollectFrom(root->transform(), out, false);
}

// Builds a key that sorts like a preorder walk. The third child of the second root in the first
// scene gets {0, 1, 2}; its parent has {0, 1}, and a vector that is a prefix of another compares
// as smaller, so parents come before children. Indices are gathered from the object upwards and
// reversed at the end.
std::vector<int> World::HierarchyKey(const GameObject* obj) const {
    std::vector<int> key;
    for (const Transform* t = obj->transform(); t; t = t->parent())
        key.push_back(t->GetSiblingIndex());
    std::vector<Scene*> scenes = ScenesInOrder();
    auto it = std::find(scenes.begin(), scenes.end(), obj->scene());
    // A scene that is not in the list yields the list's size and so sorts after all others.
    key.push_back(static_cast<int>(it - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

// ---- Lifecycle ---------------------------------------------------------------------------

void World::Sync(GameObject* root) {
    if (!root) return;
    // Only a handle is stored, so an object destroyed before the build closes is simply passed
    // over by EndBuild.
    if (building()) {
        deferredSync_.emplace_back(root);
        return;
    }
    // The objects are fixed before the first callback. Children that a callback creates are not
    // part of this walk and depend on their own Sync.
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    for (GameObject* go : objects) {
        // Index loop: a callback may add components to this very object.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            SyncComponent(go->components_[i].get());
        }
    }
}

// Moves one component from the calls it has had to the calls its state asks for. It can be
// repeated freely: when flags and state agree, nothing is called. enableNotified_ is true exactly
// between OnEnable and OnDisable, which keeps the two paired.
void World::SyncComponent(Component* c) {
    if (c->destroyNotified_) return;
    GameObject* go = c->gameObject_;
    if (building()) {
        deferredSync_.emplace_back(go);
        return;
    }
    if (go->activeInHierarchy_) {
        if (!c->awoken_) {
            // Set before the call, so an Awake that triggers another Sync of this component does
            // not run twice.
            c->awoken_ = true;
            Call(c, &Component::Awake, "Awake");
        }
        // Awake may have turned the object or the component off again.
        if (go->activeInHierarchy_ && c->enabled_ && !c->enableNotified_ && !c->destroyNotified_) {
            c->enableNotified_ = true;
            Call(c, &Component::OnEnable, "OnEnable");
            // A component that was disabled before its Start ran is queued again here at its next
            // OnEnable.
            if (!c->started_) QueueStart(c);
        }
    } else if (c->routineCount_ > 0) {
        RoutineScheduler::Get().StopAll(c);
    }
    // Tested afresh and not as an else branch, because OnEnable above may itself have turned the
    // component or its object off.
    if ((!go->activeInHierarchy_ || !c->enabled_) && c->enableNotified_) {
        c->enableNotified_ = false;
        Call(c, &Component::OnDisable, "OnDisable");
    }
}

void World::EndBuild() {
    // Inner builds only lower the depth, and a call without an open build does nothing.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> pending;
    // The queue is emptied before any callback, so a build opened by an Awake below collects its
    // own entries.
    pending.swap(deferredSync_);
    // The set removes duplicates; an object is queued once for each Sync or SyncComponent made
    // during the build.
    std::unordered_set<const GameObject*> touched;
    for (const Ref<GameObject>& ref : pending) {
        if (ref) touched.insert(ref.get());
    }
    // Only the topmost touched objects need a walk; their subtrees hold the rest.
    std::vector<std::pair<std::vector<int>, Ref<GameObject>>> ordered;
    // If A, its child B and an unrelated C were touched, B finds A among its parents and is
    // dropped; A and C are walked.
    for (const GameObject* go : touched) {
        bool covered = false;
        for (Transform* t = go->transform()->parent(); t && !covered; t = t->parent()) {
            covered = touched.count(t->gameObject()) > 0;
        }
        if (!covered) ordered.emplace_back(HierarchyKey(go), const_cast<GameObject*>(go));
    }
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ordered) {
        // An earlier walk may have destroyed this object, hence the check on the handle.
        if (entry.second) Sync(entry.second.get());
    }
}

void World::QueueStart(Component* c) {
    if (c->startQueued_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void World::RunPendingStarts() {
    // Components enabled by a Start call land in the emptied queue and form the next batch, so
    // they start within this same call.
    while (!pendingStart_.empty()) {
        std::vector<Component*> batch;
        batch.swap(pendingStart_);
        // Object position first, then the component's place on its object.
        std::vector<std::pair<std::pair<std::vector<int>, int>, Component*>> ordered;
        ordered.reserve(batch.size());
        for (Component* c : batch) {
            const auto& comps = c->gameObject_->components_;
            int index = 0;
            for (std::size_t i = 0; i < comps.size(); ++i) {
                if (comps[i].get() == c) index = static_cast<int>(i);
            }
            // Object keys are compared first: component 1 on object {0, 2} runs before component 0
            // on its child {0, 2, 0}.
            ordered.push_back({{HierarchyKey(c->gameObject_), index}, c});
        }
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Nothing is freed before the end of the frame, so every pointer of the batch stays
        // valid while the Start calls run.
        for (auto& entry : ordered) entry.second->startQueued_ = false;
        // startQueued_ is already cleared for the whole batch, so a component that is disabled and
        // enabled again by an earlier Start can be queued anew. If both entries survive, the
        // started_ check lets only the first one through.
        for (auto& entry : ordered) {
            Component* c = entry.second;
            // An earlier Start may have disabled or destroyed this component. It keeps started_
            // false, so a later OnEnable can queue it again.
            if (c->started_ || !c->enableNotified_ || c->destroyNotified_) continue;
            c->started_ = true;
            Call(c, &Component::Start, "Start");
        }
    }
}

void World::RebuildUpdateLists() {
    for (auto& list : passLists_) list.clear();
    std::vector<GameObject*> objects;
    // Inactive objects are included, so switching objects on or off needs no rebuild; RunPass
    // filters by the current flags.
    CollectHierarchy(objects, false);
    for (GameObject* go : objects) {
        for (const auto& owned : go->components_) {
            Component* c = owned.get();
            c->unusedHooks_ |= c->UnusedHooksOfClass();
            // The list numbers must match the order of the Pass values, because RunPass indexes
            // passLists_ with the enum.
            if (!(c->unusedHooks_ & Component::kFixedUpdate)) passLists_[0].push_back(c);
            if (!(c->unusedHooks_ & Component::kUpdate)) passLists_[1].push_back(c);
            if (!(c->unusedHooks_ & Component::kLateUpdate)) passLists_[2].push_back(c);
        }
    }
    updateListDirty_ = false;
}

// Calls one hook on each component that is enabled, started and not being destroyed, as judged at
// the moment its turn comes. A change to the hierarchy during the walk only marks the lists dirty;
// the next pass picks it up.
void World::RunPass(Pass pass) {
    if (updateListDirty_) RebuildUpdateLists();
    std::uint8_t bit = 0;
    void (Component::*hook)() = nullptr;
    const char* name = "";
    switch (pass) {
        case Pass::FixedUpdate:
            bit = Component::kFixedUpdate;
            hook = &Component::FixedUpdate;
            name = "FixedUpdate";
            break;
        case Pass::Update:
            bit = Component::kUpdate;
            hook = &Component::Update;
            name = "Update";
            break;
        case Pass::LateUpdate:
            bit = Component::kLateUpdate;
            hook = &Component::LateUpdate;
            name = "LateUpdate";
            break;
    }
    // The lists are rebuilt only here, before a walk; components added during the walk wait
    // for their Start, and nothing is freed before the end of the frame.
    const std::vector<Component*>& list = passLists_[static_cast<std::size_t>(pass)];
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->enableNotified_ || !c->started_ || c->destroyNotified_ || (c->unusedHooks_ & bit)) {
            continue;
        }
        Call(c, hook, name);
        // A component without this hook leaves the list at the next rebuild.
        if (c->unusedHooks_ & bit) updateListDirty_ = true;
    }
}

// Returns handles and not raw pointers, so the broadcasts can check each target again after
// earlier callbacks have run.
std::vector<Ref<Component>> World::EnabledComponents() const {
    std::vector<GameObject*> objects;
    CollectHierarchy(objects, true);
    std::vector<Ref<Component>> targets;
    for (GameObject* go : objects) {
        for (const auto& c : go->components_) {
            if (c->enableNotified_) targets.emplace_back(c.get());
        }
    }
    return targets;
}

void World::BroadcastFocus(bool hasFocus) {
    // A callback may turn others off; they are skipped from then on.
    for (const Ref<Component>& c : EnabledComponents()) {
        if (c && c->enableNotified_) {
            Guard(c.get(), "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
        }
    }
}

void World::BroadcastPause(bool paused) {
    for (const Ref<Component>& c : EnabledComponents()) {
        if (c && c->enableNotified_) {
            Guard(c.get(), "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
        }
    }
}

// ---- Destruction -------------------------------------------------------------------------

void World::RequestDestroy(Object* obj, float delay) {
    if (!obj || !obj->isAlive()) return;
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the Transform of \"" + t->name() +
                        "\" is not allowed; destroy its game object instead.");
        return;
    }
    // Marked at once, even when the destruction itself is delayed.
    obj->destroyRequested_ = true;
    double due = TimeState::Get().currentTime() + std::max(0.0, static_cast<double>(delay));
    // Without a positive delay the due time is -1, which is below any game time and so falls due
    // at the next ProcessDestroys. With a delay of 2 requested at time 10 it is 12.
    destroyQueue_.push_back({Ref<Object>(obj), delay > 0.0f ? due : -1.0});
}

// Splits the queue into due and waiting requests, carries out the due ones and repeats until a
// round finds none.
void World::ProcessDestroys() {
    const double now = TimeState::Get().time + TimeState::kDueSlack;
    for (;;) {
        std::vector<Ref<Object>> due;
        std::vector<DestroyRequest> keep;
        for (DestroyRequest& r : destroyQueue_) {
            // Targets that are already gone drop out here, including second requests for the same
            // object.
            if (!r.target) continue;
            if (r.due <= now) {
                due.push_back(r.target);
            } else {
                keep.push_back(std::move(r));
            }
        }
        // The waiting requests go back before any callback runs, so requests made by OnDestroy are
        // appended to the live queue and not overwritten.
        destroyQueue_.swap(keep);
        if (due.empty()) return;
        // OnDestroy may ask for more destruction; the loop takes it in this same step.
        for (const Ref<Object>& target : due) {
            Object* obj = target.get();
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj)) {
                DestroyObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(obj)) {
                DestroyComponentNow(c);
            }
        }
    }
}

// Sends the farewell calls once: OnDisable if the component is enabled, then OnDestroy if it ever
// had Awake. A component that never became active gets neither.
void World::NotifyDestroy(Component* c) {
    if (c->destroyNotified_) return;
    c->destroyNotified_ = true;
    // Changing the version first makes cached GetComponent answers stale before game code runs.
    c->gameObject_->ComponentsChanged();
    if (c->enableNotified_) {
        c->enableNotified_ = false;
        Call(c, &Component::OnDisable, "OnDisable");
    }
    if (c->awoken_) Call(c, &Component::OnDestroy, "OnDestroy");
}

// Cuts the links that other systems hold to the component. pendingStart_ stores raw pointers, so
// an entry left behind would dangle once the component is freed.
void World::ForgetComponent(Component* c) {
    RoutineScheduler::Get().DropOwner(c);
    InvokeScheduler::Get().DropOwner(c);
    if (c->startQueued_) {
        std::erase(pendingStart_, c);
        c->startQueued_ = false;
    }
    c->life_->alive = false;
}

// Works in two phases. First every component of the tree is notified while all objects still
// exist, so callbacks can reach each other; only then are the objects forgotten, detached and
// freed.
void World::DestroyObjectNow(GameObject* root) {
    Ref<GameObject> rootRef(root);
    // Callbacks may add objects under the tree; walk again until every component was told.
    for (bool again = true; again && rootRef;) {
        again = false;
        std::vector<GameObject*> objects;
        CollectSubtree(root, objects);
        std::vector<Ref<Component>> pending;
        for (GameObject* go : objects) {
            go->destroyRequested_ = true;
            for (const auto& c : go->components_) {
                if (!c->destroyNotified_) pending.emplace_back(c.get());
            }
        }
        for (const Ref<Component>& c : pending) {
            if (c && !c->destroyNotified_) {
                NotifyDestroy(c.get());
                again = true;
            }
        }
    }
    // A callback may have destroyed the tree through a nested call, and then nothing is left to
    // do.
    if (!rootRef) return;
    // Collected again, because the last round of callbacks may have changed the tree.
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    for (GameObject* go : objects) {
        for (const auto& c : go->components_) ForgetComponent(c.get());
        go->life_->alive = false;
    }
    // Read before parent_ is cleared, since the parent is told about the change only after the
    // detachment is complete.
    Transform* parent = root->transform()->parent_;
    root->transform()->DetachFromSiblings();
    root->transform()->parent_ = nullptr;
    if (parent) parent->OnChildrenChanged();
    // Free children before parents so no transform points at a freed parent meanwhile.
    std::vector<std::unique_ptr<GameObject>> freed;
    // Objects are in preorder, so for a tree A, B, C the removal from the back frees C, B and then
    // A.
    for (GameObject* go : objects) freed.push_back(go->scene_->Release(go));
    updateListDirty_ = true;
    while (!freed.empty()) freed.pop_back();
}

void World::DestroyComponentNow(Component* c) {
    Ref<Component> ref(c);
    NotifyDestroy(c);
    // OnDisable or OnDestroy may already have led to the component's end.
    if (!ref) return;
    GameObject* go = c->gameObject_;
    ForgetComponent(c);
    auto& comps = go->components_;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (comps[i].get() == c) {
            // Moved out before the erase, so the destructor runs when the list no longer contains
            // the component.
            std::unique_ptr<Component> gone = std::move(comps[i]);
            comps.erase(comps.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    go->ComponentsChanged();
    updateListDirty_ = true;
    go->transform()->OnComponentsChanged();
}

// Transfers ownership object by object. The scenes' root lists are not touched here; the caller
// updates them, as DontDestroyOnLoad does.
void World::MoveSubtreeToScene(GameObject* root, Scene& scene) {
    if (root->scene_ == &scene) return;
    std::vector<GameObject*> objects;
    CollectSubtree(root, objects);
    for (GameObject* go : objects) {
        Scene* from = go->scene_;
        scene.Adopt(from->Release(go));
    }
    updateListDirty_ = true;
}

void World::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, even when a child was passed, because a subtree belongs to one scene.
    Transform* root = obj->transform()->root();
    GameObject* rootObject = root->gameObject();
    Scene& persistent = PersistentScene();
    if (rootObject->scene_ == &persistent) return;
    root->DetachFromSiblings();
    MoveSubtreeToScene(rootObject, persistent);
    persistent.roots_.push_back(root);
    updateListDirty_ = true;
}

// ---- Scene loads -------------------------------------------------------------------------

const World::SceneEntry* World::FindEntry(int buildIndex) const {
    for (const SceneEntry& e : registry_) {
        if (e.buildIndex == buildIndex) return &e;
    }
    return nullptr;
}

const World::SceneEntry* World::FindEntry(const std::string& name) const {
    for (const SceneEntry& e : registry_) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Each round works on handles, since destroying one root may destroy others. The round limit stops
// an OnDestroy that keeps creating new roots from looping forever.
void World::UnloadScene(Scene& scene) {
    // OnDestroy may create objects in the scene; take roots until none is left.
    for (int guard = 0; !scene.roots_.empty() && guard < 1000; ++guard) {
        std::vector<Ref<GameObject>> roots;
        for (Transform* t : scene.roots_) roots.emplace_back(t->gameObject());
        for (const Ref<GameObject>& go : roots) {
            if (go) DestroyObjectNow(go.get());
        }
    }
}

// Unloads everything but the persistent scene, then builds the new scene with lifecycle calls held
// back until its objects exist.
void World::LoadSceneNow(const SceneEntry& entry) {
    SceneEntry copy = entry;  // the registry may change while the builder runs
    loading_ = true;
    std::vector<std::unique_ptr<Scene>> old;
    // With scenes_ empty and active_ null, EnsureActiveScene has to open a new scene instead of
    // adding objects to one being unloaded.
    old.swap(scenes_);
    active_ = nullptr;
    for (auto& s : old) {
        // Objects made while unloading land in a fresh active scene; they go with the old ones.
        UnloadScene(*s);
    }
    // The list does not grow during this loop: if it has an entry, active_ is already set, and
    // EnsureActiveScene adds a scene only when it is null.
    for (auto& s : scenes_) UnloadScene(*s);
    scenes_.clear();
    old.clear();
    scenes_.push_back(std::make_unique<Scene>(copy.name, copy.buildIndex));
    active_ = scenes_.back().get();
    updateListDirty_ = true;
    Scene* loaded = active_;
    BeginBuild();
    try {
        if (copy.builder) copy.builder();
    } catch (const std::exception& e) {
        Debug::LogError("Exception while building scene \"" + copy.name + "\": " + e.what());
    }
    // Queues every root, including objects that queued nothing themselves; EndBuild removes
    // duplicates and sorts them.
    for (Transform* t : loaded->roots_) deferredSync_.emplace_back(t->gameObject());
    EndBuild();
    // Cleared before the event, so its listeners see the load as finished.
    loading_ = false;
    SceneManager::sceneLoaded().Invoke(*loaded);
}

void World::ProcessLoads() {
    const int frame = TimeState::Get().frameCount;
    // Operations tracked while others advance wait for the next call. The local shared_ptr keeps
    // the current one alive if the vector reallocates meanwhile.
    const std::size_t n = operations_.size();
    for (std::size_t i = 0; i < n && i < operations_.size(); ++i) {
        std::shared_ptr<AsyncOperation> op = operations_[i];
        if (op && op->Advance(frame)) operations_[i].reset();
    }
    std::erase(operations_, nullptr);
    if (pendingLoad_) {
        // Taken out before loading, so a load requested by a callback or the builder is kept for
        // the next call.
        std::unique_ptr<SceneEntry> entry = std::move(pendingLoad_);
        LoadSceneNow(*entry);
    }
}

void World::Reset() {
    pendingLoad_.reset();
    operations_.clear();
    destroyQueue_.clear();
    std::vector<std::unique_ptr<Scene>> old;
    // The same swap as in LoadSceneNow; scenes opened by callbacks during the teardown are
    // unloaded below, after the persistent one.
    old.swap(scenes_);
    active_ = nullptr;
    for (auto& s : old) UnloadScene(*s);
    if (persistent_) UnloadScene(*persistent_);
    for (auto& s : scenes_) UnloadScene(*s);
    scenes_.clear();
    old.clear();
    persistent_.reset();
    active_ = nullptr;
    // Drops any build still open, so later Sync calls act at once and are not deferred.
    buildDepth_ = 0;
    deferredSync_.clear();
    pendingStart_.clear();
    for (auto& list : passLists_) list.clear();
    updateListDirty_ = true;
    // Emptied a second time, because OnDisable and OnDestroy may have added requests during the
    // teardown.
    destroyQueue_.clear();
    operations_.clear();
}

}  // namespace engine::detail
