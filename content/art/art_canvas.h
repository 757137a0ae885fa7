// ArtCanvas: draws antialiased shapes into an image and turns it into a texture or sprite. Every
// shape is a signed distance (negative inside), so edges get one pixel of smooth coverage and any
// shape can be grown, which is how outlines are drawn: the grown shape in the outline colour
// first, the shape itself on top. Coordinates are pixels with y up; a pixel's centre is
// (x + 0.5, y + 0.5).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/art/paint.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector4.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace content {

class ArtCanvas {
  public:
    ArtCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // `grow` widens the shape by that many pixels on every side.
    void FillRoundedRect(const engine::Rect& rect, float radius, const Paint& paint,
                         float grow = 0);
    void FillCircle(engine::Vector2 center, float radius, const Paint& paint, float grow = 0);
    void FillRing(engine::Vector2 center, float outer, float inner, const Paint& paint,
                  float grow = 0);
    // A polygon given by its corners in order (either winding; crossing edges fill even-odd).
    void FillPolygon(std::span<const engine::Vector2> points, const Paint& paint, float grow = 0);
    // A line with round ends.
    void StrokeLine(engine::Vector2 a, engine::Vector2 b, float width, const Paint& paint,
                    float grow = 0);
    // A band of `width` pixels just inside the rounded rectangle's edge.
    void StrokeRoundedRect(const engine::Rect& rect, float radius, float width, const Paint& paint);
    // Any shape by its signed distance, within `bounds`.
    void FillShape(const engine::Rect& bounds,
                   const std::function<float(engine::Vector2)>& distance, const Paint& paint);

    engine::Color Pixel(int x, int y) const;

    // The image as a texture. Transparent pixels take the colour of their drawn neighbours so a
    // filtered edge never fades through black.
    std::shared_ptr<engine::Texture2D> ToTexture(const std::string& name) const;
    // The whole image as a sprite, centred, with an optional nine-slice border.
    std::shared_ptr<engine::Sprite> ToSprite(const std::string& name,
                                             engine::Vector4 border = {}) const;

    // Signed distances of the basic shapes, for FillShape.
    static float RoundedRectDistance(engine::Vector2 p, const engine::Rect& rect, float radius);
    static float PolygonDistance(engine::Vector2 p, std::span<const engine::Vector2> points);
    static float SegmentDistance(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b);

  private:
    void Blend(int x, int y, engine::Color color, float coverage);

    int width_;
    int height_;
    std::vector<engine::Color> pixels_;  // straight alpha, bottom row first
};

}  // namespace content
