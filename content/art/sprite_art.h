// SpriteArt: interface shapes as sprites: rounded panels and buttons (nine-sliced so they stretch
// to any size), circles, rings (the base of radial fills), and gradients.
#pragma once

#include <memory>
#include <string>

#include "content/art/paint.h"

namespace engine {
class Sprite;
}

namespace content {

class SpriteArt {
  public:
    // A rounded rectangle of `width` × `height` with an optional outline, nine-sliced with the
    // corner radius (plus outline) as its border. A gradient paint runs in the image's pixels.
    static std::shared_ptr<engine::Sprite> RoundedPanel(
        const std::string& name, int width, int height, float radius, const Paint& fill,
        engine::Color outline = engine::Color::clear(), float outlineWidth = 0.0f);
    static std::shared_ptr<engine::Sprite> Circle(const std::string& name, int diameter,
                                                  const Paint& fill,
                                                  engine::Color outline = engine::Color::clear(),
                                                  float outlineWidth = 0.0f);
    static std::shared_ptr<engine::Sprite> Ring(const std::string& name, int diameter,
                                                float thickness, engine::Color color);
    // A vertical gradient, bottom colour to top colour.
    static std::shared_ptr<engine::Sprite> VerticalGradient(const std::string& name, int width,
                                                            int height, engine::Color bottom,
                                                            engine::Color top);
};

}  // namespace content
