// Material: how a renderer colours its surface: a colour (alpha included) that multiplies an
// optional main texture. Copied by value; textures are shared.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/color.h"

namespace engine {

class Texture2D;

struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
};

}  // namespace engine
