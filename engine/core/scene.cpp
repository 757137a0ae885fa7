// Scene: ownership of objects and the ordered roots.
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Objects are normally destroyed (with their callbacks) before a scene goes; anything left
    // is freed silently, and its handles read as null.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.emplace_back(t->gameObject());
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    std::size_t slot = object->sceneSlot_;
    std::unique_ptr<GameObject> out = std::move(objects_[slot]);
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->sceneSlot_ = slot;
    }
    objects_.pop_back();
    out->scene_ = nullptr;
    return out;
}

}  // namespace engine
