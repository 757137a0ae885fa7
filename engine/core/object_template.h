// ObjectTemplate: what an editor calls a prefab. A factory that builds a fresh object tree every
// time it is instantiated; content registers templates under resource paths.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"

namespace engine {

class GameObject;

class ObjectTemplate {
  public:
    // The builder creates the root (GameObject::Create with no parent) and everything under it,
    // sets the editor values of the components, and answers the root. It runs while the
    // lifecycle waits, so Awake sees the values the builder set.
    using Builder = std::function<Ref<GameObject>()>;

    ObjectTemplate(std::string name, Builder builder);

    const std::string& name() const { return name_; }

    // Runs the builder: use Object::Instantiate, which also attaches and wakes the copy.
    Ref<GameObject> Build() const { return builder_(); }

    // Makes a shared template, the form Resources and Instantiate take.
    static std::shared_ptr<ObjectTemplate> Make(std::string name, Builder builder) {
        return std::make_shared<ObjectTemplate>(std::move(name), std::move(builder));
    }

  private:
    std::string name_;
    Builder builder_;
};

}  // namespace engine
