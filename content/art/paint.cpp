// Paint: evaluation of a gradient at a point.
#include "content/art/paint.h"

namespace content {

engine::Color Paint::At(engine::Vector2 p) const {
    if (!gradient) return from;
    const engine::Vector2 axis = end - start;
    const float len2 = engine::Vector2::Dot(axis, axis);
    if (len2 <= 0.0f) return from;
    return engine::Color::Lerp(from, to, engine::Vector2::Dot(p - start, axis) / len2);
}

}  // namespace content
