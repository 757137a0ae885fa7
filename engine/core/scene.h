// Scene: a set of game objects loaded together. It owns its objects; its root objects stand in
// order, and with their children form the hierarchy order that every walk of the engine follows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;

class Scene {
  public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The index the scene was registered under; -1 for scenes made some other way.
    int buildIndex() const { return buildIndex_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    std::vector<Ref<GameObject>> GetRootGameObjects() const;
    // Every object of the scene (roots and children).
    int objectCount() const { return static_cast<int>(objects_.size()); }

  private:
    friend class GameObject;
    friend class Transform;
    friend class detail::World;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
