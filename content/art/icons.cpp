// Icons: every icon is laid out on a 128 × 128 grid and scaled to the requested size.
#include "content/art/icons.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/art/art_canvas.h"
#include "engine/render/sprite.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Besides the rims, this is the fill of the keyhole in Lock and the mark on the Drum's sign, so
// changing it recolours those too.
const Color kOutline(0.1f, 0.08f, 0.08f);
// Reaches the shapes as their `grow` argument. The dark rings in Lock and Crosshair spell out
// their own margins (4 and 3 units) and don't follow this value.
constexpr float kLine = 4.0f;  // outline width on the 128 grid

// An ArtCanvas addressed in 128-grid units.
class Grid {
  public:
    // One grid unit is size / 128 pixels: at size 64 the factor is 0.5, so the grid's centre (64,
    // 64) lands on pixel (32, 32) and outlines are 2 pixels wide. y grows upwards.
    explicit Grid(int size) : canvas_(size, size), k_(static_cast<float>(size) / 128.0f) {}
    // Drawing straight on the canvas bypasses the scaling, so callers must convert positions with
    // P and lengths with k() themselves.
    ArtCanvas& canvas() { return canvas_; }
    float k() const { return k_; }
    Vector2 P(float x, float y) const { return {x * k_, y * k_}; }
    // Takes two opposite corners, not a corner and a size: 18, 10, 110, 78 is 92 wide and 68 high.
    Rect R(float x0, float y0, float x1, float y1) const {
        return Rect::MinMaxRect(x0 * k_, y0 * k_, x1 * k_, y1 * k_);
    }
    // Outlined shapes: the grown shape in the outline colour, then the shape.
    void Box(float x0, float y0, float x1, float y1, float r, const Paint& paint,
             bool outline = true) {
        // The outline goes first because the shape then covers its middle and leaves just the rim;
        // a translucent paint would let the dark fill show through, so such shapes pass false.
        if (outline)
            canvas_.FillRoundedRect(R(x0, y0, x1, y1), r * k_, Paint::Solid(kOutline), kLine * k_);
        canvas_.FillRoundedRect(R(x0, y0, x1, y1), r * k_, paint);
    }
    void Disc(float x, float y, float r, const Paint& paint, bool outline = true) {
        if (outline) canvas_.FillCircle(P(x, y), r * k_, Paint::Solid(kOutline), kLine * k_);
        canvas_.FillCircle(P(x, y), r * k_, paint);
    }
    // The points are taken by value, so they can be scaled in place, once, for both fills.
    void Poly(std::vector<Vector2> pts, const Paint& paint, bool outline = true) {
        for (Vector2& p : pts) p = p * k_;
        if (outline) canvas_.FillPolygon(pts, Paint::Solid(kOutline), kLine * k_);
        canvas_.FillPolygon(pts, paint);
    }
    void Line(float x0, float y0, float x1, float y1, float w, const Paint& paint,
              bool outline = true) {
        if (outline)
            canvas_.StrokeLine(P(x0, y0), P(x1, y1), w * k_, Paint::Solid(kOutline), kLine * k_);
        canvas_.StrokeLine(P(x0, y0), P(x1, y1), w * k_, paint);
    }
    // Has no outline of its own: an outlined ring needs a wider dark ring drawn beforehand, larger
    // outside and smaller inside.
    void Ring(float x, float y, float outer, float inner, const Paint& paint) {
        canvas_.FillRing(P(x, y), outer * k_, inner * k_, paint);
    }
    // The gradient is fixed to the canvas, not to a shape, so y0 and y1 should match the height of
    // what it fills. Its points are already in pixels.
    Paint Vertical(float y0, Color bottom, float y1, Color top) const {
        return Paint::Linear(P(0, y0), bottom, P(0, y1), top);
    }
    std::shared_ptr<engine::Sprite> Done(const char* name) { return canvas_.ToSprite(name); }

  private:
    ArtCanvas canvas_;
    float k_;
};

// Ten corners in grid units, for Poly to scale, alternating between tip and notch.
std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees, so the first tip points up, and turns 36 degrees a step. In Coin's
        // star, i = 0 gives (64, 88) and i = 1 a notch at about (57.5, 70.9).
        const float a = std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / 5.0f);
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

}  // namespace

std::shared_ptr<engine::Sprite> Icons::Coin(int size) {
    Grid g(size);
    // Radius 56 plus the 4-unit outline reaches 60, inside the grid's half width of 64.
    g.Disc(64, 64, 56, g.Vertical(8, Color::FromHex(0xE09A00), 120, Color::FromHex(0xFFE066)));
    g.Ring(64, 64, 44, 38, Paint::Solid(Color::FromHex(0xB87400)));
    g.Poly(StarPoints(64, 62, 26, 11), Paint::Solid(Color::FromHex(0xFFF2B0)), false);
    return g.Done("Coin");
}

std::shared_ptr<engine::Sprite> Icons::Diamond(int size) {
    Grid g(size);
    g.Poly({{14, 84}, {36, 108}, {92, 108}, {114, 84}, {64, 16}},
           g.Vertical(16, Color::FromHex(0x1478D4), 108, Color::FromHex(0x7FE8FF)));
    // Facets: a bright crown band and a shaded right side.
    g.Poly({{14, 84}, {36, 108}, {92, 108}, {114, 84}}, Paint::Solid(Color::FromHex(0xB8F4FF)),
           false);
    // Partly transparent, so the body's gradient still shows through the shaded half.
    g.Poly({{64, 84}, {114, 84}, {64, 16}}, Paint::Solid(Color(0.05f, 0.35f, 0.7f, 0.55f)), false);
    g.Poly({{40, 84}, {64, 108}, {88, 84}}, Paint::Solid(Color::FromHex(0xE8FCFF)), false);
    return g.Done("Diamond");
}

std::shared_ptr<engine::Sprite> Icons::Lock(int size) {
    Grid g(size);
    // The shackle is a ring whose lower half the body covers.
    g.canvas().FillRing(g.P(64, 70), 34 * g.k(), 20 * g.k(), Paint::Solid(kOutline));
    g.Ring(64, 70, 30, 24, Paint::Solid(Color::FromHex(0xB0B8C4)));
    // Must follow the rings: the body's top at y = 72 hides everything below, leaving an arch of
    // the ring centred at y = 70.
    g.Box(20, 10, 108, 72, 10,
          g.Vertical(10, Color::FromHex(0xD08A10), 72, Color::FromHex(0xFFC83C)));
    g.Disc(64, 46, 9, Paint::Solid(kOutline), false);
    g.Poly({{58, 44}, {70, 44}, {74, 22}, {54, 22}}, Paint::Solid(kOutline), false);
    return g.Done("Lock");
}

std::shared_ptr<engine::Sprite> Icons::Box(int size) {
    Grid g(size);
    g.Box(18, 10, 110, 78, 6,
          g.Vertical(10, Color::FromHex(0x9A4E1A), 78, Color::FromHex(0xD8823A)));
    // The lid starts at 76, two units below the body's top, so no gap opens, and its outline draws
    // the seam.
    g.Box(12, 76, 116, 100, 6,
          g.Vertical(76, Color::FromHex(0xB85E22), 100, Color::FromHex(0xF09A50)));
    // Ribbon and bow.
    g.Box(56, 10, 72, 100, 2, Paint::Solid(Color::FromHex(0xFFD23C)), false);
    // Both loops come before the knot, which overlaps their inner edges.
    g.Disc(50, 108, 10, Paint::Solid(Color::FromHex(0xFFD23C)));
    g.Disc(78, 108, 10, Paint::Solid(Color::FromHex(0xFFD23C)));
    g.Disc(64, 102, 7, Paint::Solid(Color::FromHex(0xE8A800)));
    return g.Done("Box");
}

std::shared_ptr<engine::Sprite> Icons::Bin(int size) {
    Grid g(size);
    // Tapers from 72 units wide at the top to 56 at the bottom; the upright ribs stay inside the
    // narrow end.
    g.Poly({{28, 94}, {100, 94}, {92, 10}, {36, 10}},
           g.Vertical(10, Color::FromHex(0x56606E), 94, Color::FromHex(0x9AA6B6)));
    for (float x : {48.0f, 64.0f, 80.0f})
        g.Line(x, 22, x, 82, 6, Paint::Solid(Color::FromHex(0x3E4652)), false);
    g.Box(18, 94, 110, 108, 5, Paint::Solid(Color::FromHex(0xB8C2CE)));
    g.Box(50, 108, 78, 118, 4, Paint::Solid(Color::FromHex(0xB8C2CE)));
    return g.Done("Bin");
}

std::shared_ptr<engine::Sprite> Icons::Star(int size) {
    Grid g(size);
    g.Poly(StarPoints(64, 60, 58, 24),
           g.Vertical(8, Color::FromHex(0xF0A000), 118, Color::FromHex(0xFFE45C)));
    return g.Done("Star");
}

std::shared_ptr<engine::Sprite> Icons::Arrow(int size) {
    Grid g(size);
    g.Poly({{12, 48}, {68, 48}, {68, 22}, {116, 64}, {68, 106}, {68, 80}, {12, 80}},
           g.Vertical(22, Color::FromHex(0x2FA84A), 106, Color::FromHex(0x8CF07A)));
    return g.Done("Arrow");
}

std::shared_ptr<engine::Sprite> Icons::Target(int size) {
    Grid g(size);
    const Color red = Color::FromHex(0xE02A2A), white = Color::FromHex(0xF8F8F8);
    // Discs go from largest to smallest, each leaving a 12-unit band of the one before; any other
    // order would bury the smaller ones.
    g.Disc(64, 64, 58, Paint::Solid(red));
    g.Disc(64, 64, 46, Paint::Solid(white), false);
    g.Disc(64, 64, 34, Paint::Solid(red), false);
    g.Disc(64, 64, 22, Paint::Solid(white), false);
    g.Disc(64, 64, 10, Paint::Solid(red), false);
    return g.Done("Target");
}

std::shared_ptr<engine::Sprite> Icons::Hostage(int size) {
    Grid g(size);
    const Color skin = Color::FromHex(0xF2C7A0), shirt = Color::FromHex(0x2E9BE6);
    const Color trousers = Color::FromHex(0x34486A), rope = Color::FromHex(0xC89A50);
    g.Box(42, 4, 58, 40, 6, Paint::Solid(trousers));
    g.Box(70, 4, 86, 40, 6, Paint::Solid(trousers));
    // Overlaps the legs by 6 units (34 to 40), so it must be drawn after them to hide their tops.
    g.Box(34, 34, 94, 86, 14, Paint::Solid(shirt));
    g.Disc(64, 104, 18, Paint::Solid(skin));
    // Arms tied behind the back: a rope around the middle.
    g.Box(30, 54, 98, 64, 4, Paint::Solid(rope));
    g.Line(40, 46, 88, 72, 4, Paint::Solid(Color::FromHex(0xA07A38)), false);
    return g.Done("Hostage");
}

std::shared_ptr<engine::Sprite> Icons::Dynamite(int size) {
    Grid g(size);
    // Varies with y alone, so one paint serves all three sticks.
    const Paint stick = g.Vertical(8, Color::FromHex(0xB01818), 92, Color::FromHex(0xF04848));
    // The sticks touch (22 to 50, 50 to 78, 78 to 106); each later outline falls over its
    // neighbour's right edge and separates them.
    for (float x : {22.0f, 50.0f, 78.0f}) g.Box(x, 8, x + 28, 92, 8, stick);
    g.Box(16, 40, 112, 56, 2, Paint::Solid(Color::FromHex(0x2A2A2A)), false);
    g.Line(64, 92, 82, 112, 4, Paint::Solid(Color::FromHex(0x5A4630)));
    // The top tip is at 116 + 12 = 128, the grid's very edge, where an outline would be cut off.
    g.Poly(StarPoints(88, 116, 12, 5), Paint::Solid(Color::FromHex(0xFFD23C)), false);
    return g.Done("Dynamite");
}

std::shared_ptr<engine::Sprite> Icons::Drum(int size) {
    Grid g(size);
    // The gradient runs across the drum rather than up it, which makes the side look round.
    g.Box(
        22, 6, 106, 118, 12,
        Paint::Linear(g.P(22, 0), Color::FromHex(0x9E1C14), g.P(106, 0), Color::FromHex(0xE8493A)));
    // The hoops stick out 2 units past the drum on either side, over its outline.
    for (float y : {36.0f, 84.0f})
        g.Box(20, y, 108, y + 8, 3, Paint::Solid(Color::FromHex(0x6E120C)), false);
    // Hazard sign.
    g.Poly({{64, 76}, {84, 46}, {44, 46}}, Paint::Solid(Color::FromHex(0xFFD23C)));
    g.Line(64, 68, 64, 58, 4, Paint::Solid(kOutline), false);
    g.Disc(64, 52, 2.5f, Paint::Solid(kOutline), false);
    return g.Done("Drum");
}

std::shared_ptr<engine::Sprite> Icons::Crosshair(int size) {
    Grid g(size);
    const Paint white = Paint::Solid(Color::white());
    g.canvas().FillRing(g.P(64, 64), 44 * g.k(), 32 * g.k(), Paint::Solid(kOutline));
    g.Ring(64, 64, 41, 35, white);
    // Only the first entry needs its type spelled out; the list takes its element type from it.
    // The inner ends, 34 units from the centre, overlap the white ring (35 to 41), so ticks and
    // ring join.
    for (auto [x0, y0, x1, y1] : {std::array<float, 4>{64, 4, 64, 30},
                                  {64, 98, 64, 124},
                                  {4, 64, 30, 64},
                                  {98, 64, 124, 64}})
        g.Line(x0, y0, x1, y1, 6, white);
    g.Disc(64, 64, 5, white);
    return g.Done("Crosshair");
}

}  // namespace content
