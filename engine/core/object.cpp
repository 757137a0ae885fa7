// Object: liveness tokens, and the engine-wide operations on objects (destroy, keep across
// loads, instantiate from templates).
#include "engine/core/object.h"

#include "engine/core/detail/world.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"

namespace engine {

// Gives each object a shared alive flag and hands requests to destroy or keep it to the world. One
// form of Instantiate does the building, between BeginBuild and EndBuild; the other two call it,
// then place or rename the copy.
Object::Object() : life_(std::make_shared<detail::Life>()), lifeView_(life_) {}

// Handles share ownership of the flag, not of the object, so they can still read it after the
// object is gone.
Object::~Object() { life_->alive = false; }

void Object::Destroy(Object* obj, float delay) { detail::World::Get().RequestDestroy(obj, delay); }

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->isAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        detail::World::Get().DontDestroyOnLoad(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        detail::World::Get().DontDestroyOnLoad(c->gameObject());
    }
}

Ref<GameObject> Object::Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                                    Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the template is null.");
        return nullptr;
    }
    detail::World& world = detail::World::Get();
    // Needs the matching EndBuild below, so a std::exception from the builder is caught and
    // logged, leaving root null, instead of jumping past it.
    world.BeginBuild();
    Ref<GameObject> root;
    try {
        root = original->Build();
    } catch (const std::exception& e) {
        Debug::LogError("Instantiate: building \"" + original->name() + "\" failed: " + e.what());
    }
    if (root) {
        root->SetName(root->name() + "(Clone)");
        // Lets Instantiate on this object build the same template again; only the root of the copy
        // is given it here.
        root->template_ = original;
        if (parent) root->transform()->SetParent(parent, false);
    } else {
        Debug::LogError("Instantiate: the template \"" + original->name() + "\" built nothing.");
    }
    world.EndBuild();
    return root;
}

Ref<GameObject> Object::Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                                    Vector3 position, Quaternion rotation, Transform* parent) {
    Ref<GameObject> copy = Instantiate(original, parent);
    // Runs after EndBuild, so an Awake that the inner call runs sees the template's placement, not
    // this one.
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

Ref<GameObject> Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the object to copy is null.");
        return nullptr;
    }
    if (!original->template_) {
        Debug::LogError("Instantiate: \"" + original->name() +
                        "\" was not built from a template and cannot be copied.");
        return nullptr;
    }
    Ref<GameObject> copy = Instantiate(original->template_, parent);
    // Replaces the name taken from the template: an original renamed to Gate gives Gate(Clone).
    if (copy) copy->SetName(original->name() + "(Clone)");
    return copy;
}

}  // namespace engine
