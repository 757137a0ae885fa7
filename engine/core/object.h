// Object: the base of everything that lives in a scene (game objects and their components). It
// carries the liveness token that handles watch, and the engine-wide operations on objects:
// Destroy, Instantiate and DontDestroyOnLoad.
#pragma once

#include <memory>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace engine {

class GameObject;
class ObjectTemplate;
template <typename T>
class Ref;
class Transform;

namespace detail {
// Shared between an object and every handle to it; cleared when the object is really destroyed.
struct Life {
    bool alive = true;
};
class World;
}  // namespace detail

class Object {
  public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Destroys a game object (with all its children) or a single component at the end of the
    // current frame, or once `delay` seconds of scaled time have passed. Handles read as null from
    // then on; OnDisable and OnDestroy run at that point. A null object is ignored; asking again
    // is harmless (the first request to fall due wins). The Transform of an object cannot be
    // destroyed on its own (an error is logged).
    static void Destroy(Object* obj, float delay = 0.0f);

    // Keeps a root object (and its children) alive across scene loads. A child is moved along with
    // its root, so it is the root that is kept.
    static void DontDestroyOnLoad(Object* obj);

    // Builds a fresh copy of a template (its builder runs) and attaches it under `parent` with the
    // template's own local transform, or as a scene root when `parent` is null. Every Awake and
    // OnEnable of the copy runs, in hierarchy order, before this returns; Start runs on a later
    // frame step, just before the copy's first Update. A null template logs an error and answers
    // null.
    static Ref<GameObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                                       Transform* parent = nullptr);
    // As above, then places the copy at a world position and rotation.
    static Ref<GameObject> Instantiate(const std::shared_ptr<ObjectTemplate>& original,
                                       Vector3 position, Quaternion rotation,
                                       Transform* parent = nullptr);
    // Copies an object that was built from a template by building that template again: the copy
    // has the template's values, not the changes made to `original` since it was built. An object
    // that no template built (made directly by a scene builder) cannot be copied: an error is
    // logged and the answer is null.
    static Ref<GameObject> Instantiate(const GameObject* original, Transform* parent = nullptr);

    // True until the object has really been destroyed (the end of the frame of its Destroy).
    bool isAlive() const { return life_->alive; }
    // True once Destroy was requested for this object itself.
    bool isDestroyRequested() const { return destroyRequested_; }

    const std::shared_ptr<const detail::Life>& life() const { return lifeView_; }

  protected:
    Object();

  private:
    friend class detail::World;
    std::shared_ptr<detail::Life> life_;
    std::shared_ptr<const detail::Life> lifeView_;
    bool destroyRequested_ = false;
};

}  // namespace engine
