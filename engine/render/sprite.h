// Sprite: a region of a texture drawn as one picture, with a pivot and an optional nine-slice
// border. All sizes are texture pixels with y up.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector4.h"

namespace engine {

class Texture2D;

class Sprite {
  public:
    // `rect` is the region in texture pixels, `pivot` is normalised within it (0.5, 0.5 = centre),
    // `border` is the nine-slice border (x left, y bottom, z right, w top) in pixels; zero for
    // none. A region outside the texture is clipped to it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, Vector4 border = {});
    // The whole texture, centred.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    // Pivot in pixels from the region's lower-left corner.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    const Vector4& border() const { return border_; }
    bool hasBorder() const {
        return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0;
    }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The region as a fraction of the texture (u, v with v up).
    Rect uv() const;

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
           Vector4 border);

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
};

}  // namespace engine
