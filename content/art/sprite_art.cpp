// SpriteArt: shapes drawn on an ArtCanvas the size of the sprite.
#include "content/art/sprite_art.h"

#include "content/art/art_canvas.h"
#include "engine/render/sprite.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Paints interface shapes onto a fresh canvas and turns the result into a sprite. Panels and
// circles get their outline by layering: the full shape goes down in the outline colour, then a
// smaller one in the fill covers all but the rim. Nothing is kept between calls, so a caller that
// wants to share a picture must hold on to it.
std::shared_ptr<engine::Sprite> SpriteArt::RoundedPanel(const std::string& name, int width,
                                                        int height, float radius, const Paint& fill,
                                                        Color outline, float outlineWidth) {
    ArtCanvas canvas(width, height);
    const Rect whole(0, 0, static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
    if (outlineWidth > 0.0f && outline.a > 0.0f) {
        canvas.FillRoundedRect(whole, radius, Paint::Solid(outline));
        const Rect inner(outlineWidth, outlineWidth, whole.width - 2 * outlineWidth,
                         whole.height - 2 * outlineWidth);
        // Taking the outline width off the radius keeps both corners curved around the same
        // centre: radius 40 with outline 6 gives 34, and 6 + 34 is 40 again.
        canvas.FillRoundedRect(inner, radius - outlineWidth, fill);
    } else {
        canvas.FillRoundedRect(whole, radius, fill);
    }
    // The border covers the curved corners and one pixel of their antialiased edge.
    const float b =
        std::min(radius + 1.0f, static_cast<float>(std::min(width, height)) * 0.5f - 1.0f);
    // The cap leaves a middle to stretch: 64 by 64 with radius 24 gives min(25, 31) = 25, but 20
    // by 20 with radius 10 gives min(11, 9) = 9, so 2 pixels remain.
    return canvas.ToSprite(name, {b, b, b, b});
}

std::shared_ptr<engine::Sprite> SpriteArt::Circle(const std::string& name, int diameter,
                                                  const Paint& fill, Color outline,
                                                  float outlineWidth) {
    ArtCanvas canvas(diameter, diameter);
    const float r = static_cast<float>(canvas.width()) * 0.5f;
    const Vector2 c(r, r);
    if (outlineWidth > 0.0f && outline.a > 0.0f) {
        canvas.FillCircle(c, r, Paint::Solid(outline));
        canvas.FillCircle(c, r - outlineWidth, fill);
    } else {
        canvas.FillCircle(c, r, fill);
    }
    return canvas.ToSprite(name);
}

std::shared_ptr<engine::Sprite> SpriteArt::Ring(const std::string& name, int diameter,
                                                float thickness, Color color) {
    ArtCanvas canvas(diameter, diameter);
    const float r = static_cast<float>(canvas.width()) * 0.5f;
    canvas.FillRing({r, r}, r - 0.5f, r - 0.5f - thickness, Paint::Solid(color));
    return canvas.ToSprite(name);
}

std::shared_ptr<engine::Sprite> SpriteArt::VerticalGradient(const std::string& name, int width,
                                                            int height, Color bottom, Color top) {
    ArtCanvas canvas(width, height);
    const float h = static_cast<float>(canvas.height());
    // The colours sit half a pixel inside the image, at the middle of the first and last rows. At
    // height 1 the two points coincide and Paint::At returns the bottom colour.
    canvas.FillShape(
        Rect(0, 0, static_cast<float>(canvas.width()), h), [](Vector2) { return -1.0f; },
        Paint::Linear({0, 0.5f}, bottom, {0, h - 0.5f}, top));
    return canvas.ToSprite(name);
}

}  // namespace content
