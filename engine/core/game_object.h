// GameObject: a named thing in a scene with a tag, a layer, an active flag, one Transform (a
// RectTransform for interface objects), ordered children (through its Transform) and components.
// Game code keeps Ref<GameObject> handles; the scene owns the object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    // Creating. The new object is active, at the local origin, and becomes the last child of
    // `parent`, or the last root of the active scene when `parent` is null. While a scene or a
    // template is being built the lifecycle of new components waits for the build to finish;
    // otherwise a component added to an active object gets Awake and OnEnable inside AddComponent.
    static Ref<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates an object whose transform is of a Transform subclass (RectTransform for the
    // interface): GameObject::Create<RectTransform>("Canvas").
    template <typename TTransform>
    static Ref<GameObject> Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return Create(std::move(name), std::unique_ptr<Transform>(new TTransform()), parent);
    }
    static Ref<GameObject> Create(std::string name, std::unique_ptr<Transform> transform,
                                  Transform* parent);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Layer number 0 to 31 (see LayerMask for the names); other values are clamped.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // Activation. activeInHierarchy is activeSelf of this object and all its parents. Turning an
    // object on runs Awake (first time) and OnEnable of its components and of its now active
    // children, in hierarchy order; turning it off runs OnDisable and stops their routines.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // Components, in the order they were added; the Transform is the first.
    template <typename T, typename... Args>
    Ref<T> AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        T* raw = new T(std::forward<Args>(args)...);
        AttachComponent(std::unique_ptr<Component>(raw));
        return Ref<T>(raw);
    }
    // The first component of type T on this object, or null. The answer is kept per type until
    // a component is added or removed, so asking again costs a few comparisons.
    template <typename T>
    Ref<T> GetComponent() const {
        return Ref<T>(static_cast<T*>(FindComponentCached(typeid(T), &Matches<T>)));
    }
    template <typename T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Component*> found;
        CollectComponents(&Matches<T>, found);
        return Cast<T>(found);
    }
    // Depth first, this object first, hierarchy order. Inactive objects are skipped unless
    // `includeInactive` (disabled components are found either way).
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Ref<T>(static_cast<T*>(FindInChildren(typeid(T), &Matches<T>, includeInactive)));
    }
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> found;
        CollectInChildren(&Matches<T>, includeInactive, found);
        return Cast<T>(found);
    }
    // This object, then its parents upwards; inactive objects are skipped unless asked. Both
    // finders use each object's answers by type, as GetComponent does.
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Ref<T>(static_cast<T*>(FindInParent(typeid(T), &Matches<T>, includeInactive)));
    }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAt(int index) const;
    // Changes whenever a component is added, removed or starts being destroyed: lists kept per
    // object (the interface's) compare it to know when to look again.
    unsigned componentsVersion() const { return componentsVersion_; }

    // Finds an active object by name, or by a path of names such as "Canvas/Panel/Button" (a
    // leading "/" anchors the first name at a scene root). Hierarchy order decides between equal
    // names; inactive objects and those under inactive parents are never found. Null when none.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    // The first active object with the tag, in hierarchy order, or null.
    static Ref<GameObject> FindWithTag(std::string_view tag);

    // Delivers a message to every component of this object that registered a method of that
    // name (RegisterMessage or RegisterInvokable), in component order. An error is logged when no
    // component takes it.
    void SendMessage(std::string_view methodName, const std::string& text = {});

  private:
    friend class Component;
    friend class Transform;
    friend class Object;
    friend class Scene;
    friend class detail::World;

    GameObject(std::string name, std::unique_ptr<Transform> transform);

    using Matcher = bool (*)(const Component*);
    template <typename T>
    static bool Matches(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    template <typename T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& found) {
        std::vector<Ref<T>> out;
        out.reserve(found.size());
        for (Component* c : found) out.emplace_back(static_cast<T*>(c));
        return out;
    }
    void AttachComponent(std::unique_ptr<Component> component);
    // Recomputes activeInHierarchy here and below after an own flag or the parent changed.
    void RefreshActiveInHierarchy(bool parentActive);
    Component* FindComponent(Matcher match) const;
    Component* FindComponentCached(const std::type_info& type, Matcher match) const;
    void ComponentsChanged() { ++componentsVersion_; }
    void CollectComponents(Matcher match, std::vector<Component*>& out) const;
    Component* FindInChildren(const std::type_info& type, Matcher match,
                              bool includeInactive) const;
    void CollectInChildren(Matcher match, bool includeInactive, std::vector<Component*>& out) const;
    Component* FindInParent(const std::type_info& type, Matcher match, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    std::size_t sceneSlot_ = 0;  // index in the scene's owner list
    std::vector<std::unique_ptr<Component>> components_;
    unsigned componentsVersion_ = 0;
    // GetComponent answers by type, valid while lookupsVersion_ matches componentsVersion_.
    struct Lookup {
        const std::type_info* type;
        Component* found;
    };
    mutable std::vector<Lookup> lookups_;
    mutable unsigned lookupsVersion_ = 0;
    std::shared_ptr<ObjectTemplate> template_;  // what built this object, for copies
};

// Component finders, defined here because they need GameObject.
template <typename T>
Ref<T> Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

}  // namespace engine
