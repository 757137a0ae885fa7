// Sprite: construction and the region's texture coordinates.
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/texture2d.h"

namespace engine {

// Builds sprites as clipped regions of a shared texture and turns a region into texture fractions.
// Both Create overloads end in this constructor, which fixes rect_ once, so uv can divide it by
// the texture's size without clamping again. A null texture is accepted: the region collapses to
// zero size and uv answers the unit square.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
      border_(std::max(0.0f, border.x), std::max(0.0f, border.y), std::max(0.0f, border.z),
              std::max(0.0f, border.w)) {
    const float w = texture_ ? static_cast<float>(texture_->width()) : 0.0f;
    const float h = texture_ ? static_cast<float>(texture_->height()) : 0.0f;
    const float x0 = std::clamp(rect.xMin(), 0.0f, w), x1 = std::clamp(rect.xMax(), 0.0f, w);
    const float y0 = std::clamp(rect.yMin(), 0.0f, h), y1 = std::clamp(rect.yMax(), 0.0f, h);
    // The max keeps the size from going negative. On a texture 100 wide, a region from 80 to 130
    // becomes 80 to 100, and one from 120 to 150 becomes empty at 100.
    rect_ = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    Rect whole(0, 0, texture ? static_cast<float>(texture->width()) : 0.0f,
               texture ? static_cast<float>(texture->height()) : 0.0f);
    // The size is read first, because the move leaves texture null.
    return Create(std::move(texture), whole);
}

Rect Sprite::uv() const {
    if (!texture_) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
