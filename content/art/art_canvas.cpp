// ArtCanvas: coverage from signed distances and straight-alpha "over" compositing.
#include "content/art/art_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// Turns shapes into pixels by one route: each fill or stroke hands FillShape a bounding rectangle
// and a signed distance, FillShape converts the distance at each pixel centre into coverage, and
// Blend composites the paint over what is already there. Later calls therefore cover earlier ones.
// ToTexture copies the finished image out and ToSprite wraps that texture, so drawing done
// afterwards does not reach them. A width or height below 1 is raised to 1, and the buffer is
// sized from the corrected values, which works because the two sizes are declared before it.
ArtCanvas::ArtCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color::clear()) {}

// Folds the point into one quarter by symmetry and measures from the rectangle shrunk by the
// radius. For a 100 x 40 rectangle with radius 10, the middle of the right edge gives qx = 10, qy
// = -10 and a distance of 10 + 0 - 10 = 0; the centre gives 0 - 10 - 10 = -20.
float ArtCanvas::RoundedRectDistance(Vector2 p, const Rect& rect, float radius) {
    const Vector2 c = rect.center();
    const float hx = rect.width * 0.5f, hy = rect.height * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    const float qx = std::fabs(p.x - c.x) - (hx - radius);
    const float qy = std::fabs(p.y - c.y) - (hy - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float ArtCanvas::SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = Vector2::Dot(ab, ab);
    // Clamping t to the segment is what gives strokes their round ends. When both ends coincide t
    // is 0, which avoids a division by zero and leaves the distance to that one point.
    const float t = len2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

float ArtCanvas::PolygonDistance(Vector2 p, std::span<const Vector2> points) {
    // Too few corners for an area: a huge distance reads as far outside, so nothing is covered.
    if (points.size() < 3) return 1e9f;
    float nearest = 1e9f;
    // Flipped at each edge that crosses the ray to the right of p. An edge counts when exactly one
    // end is above p, so a corner level with p is not counted twice, and a horizontal edge is
    // skipped before its zero height could be divided by.
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is included.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[j], b = points[i];
        nearest = std::min(nearest, SegmentDistance(p, a, b));
        // Even-odd crossing test along +x.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside ? -nearest : nearest;
}

// Does no bounds check: the caller must pass a pixel inside the image, as FillShape's clipped
// loops do.
void ArtCanvas::Blend(int x, int y, Color src, float coverage) {
    const float sa = src.a * coverage;
    if (sa <= 0.0f) return;
    Color& dst = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)];
    const float outA = sa + dst.a * (1.0f - sa);
    if (outA <= 0.0f) return;
    const float k = dst.a * (1.0f - sa);
    // Dividing by the new alpha keeps the colour straight. White at 0.25 over a clear pixel stays
    // full white with alpha 0.25 instead of turning grey.
    dst = {(src.r * sa + dst.r * k) / outA, (src.g * sa + dst.g * k) / outA,
           (src.b * sa + dst.b * k) / outA, outA};
}

void ArtCanvas::FillShape(const Rect& bounds, const std::function<float(Vector2)>& distance,
                          const Paint& paint) {
    // One pixel of margin for the antialiased edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.xMin())) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.yMin())) - 1);
    // The upper limits are exclusive. A shape wholly off the canvas leaves an empty range, and so
    // draws nothing.
    const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.xMax())) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.yMax())) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge is spread over one pixel: distance -0.5 gives full coverage, 0 gives half
            // and 0.5 gives none.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, paint.At(p), coverage);
        }
}

void ArtCanvas::FillRoundedRect(const Rect& rect, float radius, const Paint& paint, float grow) {
    // Sets just the area to visit. The distance still uses the original rectangle less `grow`, so
    // corners widen by the same amount as the sides.
    const Rect grown(rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow);
    FillShape(
        grown, [&](Vector2 p) { return RoundedRectDistance(p, rect, radius) - grow; }, paint);
}

void ArtCanvas::FillCircle(Vector2 center, float radius, const Paint& paint, float grow) {
    const float r = radius + grow;
    FillShape(
        Rect(center.x - r, center.y - r, 2 * r, 2 * r),
        [&](Vector2 p) { return Vector2::Distance(p, center) - r; }, paint);
}

void ArtCanvas::FillRing(Vector2 center, float outer, float inner, const Paint& paint, float grow) {
    // A ring is a band around its middle radius: 60 and 53 give mid 56.5 and half 3.5. `grow`
    // widens the band both ways, so the hole shrinks too.
    const float mid = (outer + inner) * 0.5f, half = (outer - inner) * 0.5f + grow;
    const float r = outer + grow;
    FillShape(
        Rect(center.x - r, center.y - r, 2 * r, 2 * r),
        [&](Vector2 p) { return std::fabs(Vector2::Distance(p, center) - mid) - half; }, paint);
}

void ArtCanvas::FillPolygon(std::span<const Vector2> points, const Paint& paint, float grow) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (Vector2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const Rect bounds = Rect::MinMaxRect(minX - grow, minY - grow, maxX + grow, maxY + grow);
    FillShape(
        bounds, [&](Vector2 p) { return PolygonDistance(p, points) - grow; }, paint);
}

void ArtCanvas::StrokeLine(Vector2 a, Vector2 b, float width, const Paint& paint, float grow) {
    const float r = width * 0.5f + grow;
    const Rect bounds = Rect::MinMaxRect(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r,
                                         std::max(a.x, b.x) + r, std::max(a.y, b.y) + r);
    FillShape(
        bounds, [&](Vector2 p) { return SegmentDistance(p, a, b) - r; }, paint);
}

void ArtCanvas::StrokeRoundedRect(const Rect& rect, float radius, float width, const Paint& paint) {
    FillShape(
        rect,
        [&](Vector2 p) {
            const float d = RoundedRectDistance(p, rect, radius);
            // Zero at the edge, lowest at half the width inside and zero again at the full width
            // inside, so the plain rectangle is enough as bounds.
            return std::fabs(d + width * 0.5f) - width * 0.5f;
        },
        paint);
}

Color ArtCanvas::Pixel(int x, int y) const {
    // ToTexture relies on this when it looks at neighbours beyond the border.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

std::shared_ptr<engine::Texture2D> ArtCanvas::ToTexture(const std::string& name) const {
    auto texture = engine::Texture2D::Create(width_, height_);
    texture->name = name;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color c = Pixel(x, y);
            if (c.a <= 0.0f) {
                // Bleed: the average colour of drawn neighbours, still fully transparent.
                Color sum = Color::clear();
                float n = 0.0f;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Reads the canvas and not the texture being filled, so colour spreads by
                        // exactly one pixel. The centre is visited too but adds nothing, its alpha
                        // being 0.
                        const Color q = Pixel(x + dx, y + dy);
                        if (q.a > 0.0f) sum = sum + q, n += 1.0f;
                    }
                c = n > 0.0f ? Color(sum.r / n, sum.g / n, sum.b / n, 0.0f) : Color::clear();
            }
            texture->SetPixel(x, y, c);
        }
    return texture;
}

std::shared_ptr<engine::Sprite> ArtCanvas::ToSprite(const std::string& name,
                                                    engine::Vector4 border) const {
    auto texture = ToTexture(name);
    auto sprite = engine::Sprite::Create(
        texture, Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_)), {0.5f, 0.5f},
        100.0f, border);
    sprite->name = name;
    return sprite;
}

}  // namespace content
