// Ref<T>: the handle game code keeps to an object or component. It reads as null once the object
// has been destroyed, so `if (ref)` is the liveness test; it never owns what it points to (scenes
// own objects and objects own components).
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null handle, as in `Ref<X> r = nullptr;`
    // From a live object (or null).
    Ref(T* object)  // NOLINT: handles are made implicitly from what the engine hands out
        : ptr_(object), life_(object ? static_cast<const Object*>(object)->life() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)  // NOLINT: a handle to a derived type converts to its base
        : ptr_(other.get()), life_(other.get() ? other.life_ : nullptr) {}

    // The object, or null once it has been destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    operator T*() const { return get(); }  // NOLINT: reads like a pointer, null when dead
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    // The same object seen as another type, or null when it is not one.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    template <typename U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<const detail::Life> life_;
};

}  // namespace engine
