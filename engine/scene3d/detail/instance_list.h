// InstanceList: the live instances of one kind of scene component (colliders, cameras, bodies,
// renderers), in the order they were made, for the engine's walks over them. Components add
// themselves in their constructor and remove themselves in their destructor.
#pragma once

#include <algorithm>
#include <vector>

namespace engine::detail {

template <typename T>
class InstanceList {
  public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) {
        auto& items = Items();
        auto it = std::find(items.begin(), items.end(), item);
        if (it != items.end()) items.erase(it);
    }
    // Walks index by index and rechecks the size at every step, so a callback that adds an
    // instance is safe; destruction is deferred to the end of the frame, never inside a walk.
    static std::vector<T*>& Items() {
        // Never destroyed, so components torn down during the program's exit still find it.
        static auto* items = new std::vector<T*>();
        return *items;
    }
};

}  // namespace engine::detail
