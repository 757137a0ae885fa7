// ObjectTemplate: a named builder of object trees.
#include "engine/core/object_template.h"

#include "engine/core/game_object.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::move(builder)) {}

}  // namespace engine
