// GameObject: creation, activation, component lists and the finders.
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/detail/world.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"

namespace engine {

// Creates objects, switches them on and off, attaches components and answers searches by type,
// name, path or tag. Create, SetActive and AttachComponent share one order: they first bring
// flags, lists and links up to date, then let World run the lifecycle hooks, and only then tell
// the transforms. Hooks are game code that may destroy objects, so isAlive is asked again after
// that step. Single-component searches go through a per-object cache tied to componentsVersion_,
// while Find and FindWithTag walk a list of active objects taken from World in hierarchy order.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(transform.get()) {
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    return Create(std::move(name), std::make_unique<Transform>(), parent);
}

// The scene becomes the owner; the raw pointer taken beforehand stays usable because only the
// unique_ptr moves, not the object.
Ref<GameObject> GameObject::Create(std::string name, std::unique_ptr<Transform> transform,
                                   Transform* parent) {
    detail::World& world = detail::World::Get();
    if (!transform) transform = std::make_unique<Transform>();
    // A parent that is no longer alive counts as none, so the object becomes a root of the active
    // scene.
    if (parent && !parent->isAlive()) parent = nullptr;
    // A child joins its parent's scene, which need not be the active one.
    Scene& scene = parent ? *parent->gameObject()->scene_ : world.EnsureActiveScene();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
    GameObject* go = owned.get();
    scene.Adopt(std::move(owned));
    Transform* t = go->transform_;
    t->parent_ = parent;
    t->SiblingList().push_back(t);
    // The flag starts out false and has to be right before Sync, which decides from it whether
    // Awake and OnEnable are due. A root has no parent to restrict it.
    go->activeInHierarchy_ = parent ? parent->gameObject()->activeInHierarchy_ : true;
    world.MarkStructureChanged();
    world.Sync(go);
    if (parent && parent->isAlive()) parent->OnChildrenChanged();
    return go;
}

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

// Only a change of the own flag has any effect, so repeated calls with the same value run no
// hooks. Under an inactive parent the flag is stored, but activeInHierarchy_ stays false.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->parent();
    RefreshActiveInHierarchy(p ? p->gameObject()->activeInHierarchy_ : true);
    detail::World::Get().Sync(this);
    // A hook run by Sync may have destroyed this object.
    if (!isAlive()) return;
    transform_->OnActiveChanged();
    // The parent is read afresh instead of reusing p, since a hook may have moved the object.
    if (Transform* parent = transform_->parent()) parent->OnChildrenChanged();
}

// Updates flags only and runs no hooks, so Sync later sees the whole subtree in its final state. A
// child whose own flag is off stays inactive when its parent comes on, and so does everything
// below it.
void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (int i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->gameObject()->RefreshActiveInHierarchy(activeInHierarchy_);
    }
}

// The back pointer, the list entry and the new version must all be in place before SyncComponent:
// Awake can then use gameObject_ and find the new component through GetComponent.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    ComponentsChanged();
    detail::World& world = detail::World::Get();
    world.MarkStructureChanged();
    world.SyncComponent(c);
    if (isAlive()) transform_->OnComponentsChanged();
}

// Index 0 is the Transform. Unlike the finders, this also returns components already notified of
// their destruction.
Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || index >= componentCount()) return nullptr;
    return components_[static_cast<std::size_t>(index)].get();
}

// Components already notified of their destruction can still be in the list; they are passed over
// so that callers don't get a dying one.
Component* GameObject::FindComponent(Matcher match) const {
    for (const auto& c : components_) {
        if (match(c.get()) && !c->destroyNotified_) return c.get();
    }
    return nullptr;
}

// A miss is stored as well, so asking repeatedly for an absent type doesn't rescan the components.
// Any version change empties the whole cache, which keeps stale pointers from being returned.
Component* GameObject::FindComponentCached(const std::type_info& type, Matcher match) const {
    if (lookupsVersion_ != componentsVersion_) {
        lookups_.clear();
        lookupsVersion_ = componentsVersion_;
    }
    for (const Lookup& l : lookups_) {
        if (l.type == &type) return l.found;
    }
    Component* found = FindComponent(match);
    lookups_.push_back({&type, found});
    return found;
}

void GameObject::CollectComponents(Matcher match, std::vector<Component*>& out) const {
    for (const auto& c : components_) {
        if (match(c.get()) && !c->destroyNotified_) out.push_back(c.get());
    }
}

Component* GameObject::FindInChildren(const std::type_info& type, Matcher match,
                                      bool includeInactive) const {
    // Children of an inactive object are inactive too, so the whole branch can be dropped here.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (Component* c = FindComponentCached(type, match)) return c;
    for (int i = 0; i < transform_->childCount(); ++i) {
        if (Component* c = transform_->GetChild(i)->gameObject()->FindInChildren(type, match,
                                                                                 includeInactive)) {
            return c;
        }
    }
    return nullptr;
}

// Bypasses the cache, which holds just the first match per type, and appends to out without
// clearing it.
void GameObject::CollectInChildren(Matcher match, bool includeInactive,
                                   std::vector<Component*>& out) const {
    if (!includeInactive && !activeInHierarchy_) return;
    CollectComponents(match, out);
    for (int i = 0; i < transform_->childCount(); ++i) {
        transform_->GetChild(i)->gameObject()->CollectInChildren(match, includeInactive, out);
    }
}

Component* GameObject::FindInParent(const std::type_info& type, Matcher match,
                                    bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Moves on to the parent instead of stopping, because an inactive object can still have
        // active ancestors.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (Component* c = go->FindComponentCached(type, match)) return c;
    }
    return nullptr;
}

namespace {
// Empty parts are dropped: "/Canvas//Button" gives "Canvas" and "Button". The parts are views into
// the caller's text and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        // After the last part slash equals the size, so start lands one past it and ends the loop.
        start = slash + 1;
    }
    return parts;
}

// Follows the rest of a path down from an object through active children.
GameObject* FollowActive(GameObject* from, const std::vector<std::string_view>& parts,
                         std::size_t index) {
    if (index == parts.size()) return from;
    Transform* t = from->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeInHierarchy() && child->name() == parts[index]) {
            // A dead end falls through to the next sibling. With two children named "Panel", the
            // second is still tried when the first has no "Button".
            if (GameObject* found = FollowActive(child, parts, index + 1)) return found;
        }
    }
    return nullptr;
}
}  // namespace

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    // Empty text and a lone "/" have no parts, and parts[0] below needs at least one.
    if (parts.empty()) return nullptr;
    std::vector<GameObject*> objects;
    detail::World::Get().CollectHierarchy(objects, true);
    for (GameObject* go : objects) {
        if (go->name_ != parts[0]) continue;
        // Without the leading slash the first name may match at any depth, so "Panel/Button" also
        // finds a Panel inside a Canvas.
        if (anchored && go->transform_->parent()) continue;
        if (GameObject* found = FollowActive(go, parts, 1)) return found;
    }
    return nullptr;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> objects;
    detail::World::Get().CollectHierarchy(objects, true);
    for (GameObject* go : objects) {
        if (go->tag_ == tag) return go;
    }
    return nullptr;
}

void GameObject::SendMessage(std::string_view methodName, const std::string& text) {
    Ref<GameObject> self(this);
    bool received = false;
    // A receiver may destroy this object or add components. The handle is therefore tested before
    // each access to the list, and an index is used because growth would invalidate iterators.
    // Components appended meanwhile get the message too.
    for (std::size_t i = 0; self && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyNotified_) continue;
        if (c->ReceiveMessage(methodName, text)) received = true;
    }
    if (!received) {
        Debug::LogError("SendMessage " + std::string(methodName) + " has no receiver on \"" +
                        name_ + "\".");
    }
}

}  // namespace engine
