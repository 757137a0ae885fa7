// GunArt: each gun is a list of parts on a 256 × 128 grid (muzzle to the right), drawn twice:
// grown in the outline colour, then in its tone, so the silhouette reads at any size.
#include "content/art/gun_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/art_canvas.h"
#include "engine/render/sprite.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

enum class Tone { Body, Dark, Light, Accent };

struct Part {
    enum Kind { Box, Poly, Disc, Line } kind;
    Tone tone;
    Rect box;                     // Box: the rectangle; Disc: centre in x, y and radius in width
    float radius = 3.0f;          // Box: corner radius; Line: width
    std::vector<Vector2> points;  // Poly corners; Line ends
};

Part B(float x0, float y0, float x1, float y1, Tone t, float r = 3.0f) {
    return {Part::Box, t, Rect::MinMaxRect(x0, y0, x1, y1), r, {}};
}
Part P(std::vector<Vector2> pts, Tone t) { return {Part::Poly, t, {}, 0.0f, std::move(pts)}; }
Part D(float x, float y, float r, Tone t) { return {Part::Disc, t, Rect(x, y, r, 0), 0.0f, {}}; }
Part L(Vector2 a, Vector2 b, float w, Tone t) { return {Part::Line, t, {}, w, {a, b}}; }

using T = Tone;

// The colour scaled towards black, fully opaque.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1.0f}; }

std::vector<Part> Parts(int gunType) {
    switch (gunType) {
        case 2:  // shotgun: long barrel over a tube, pump grip, wooden stock
            return {P({{62, 86}, {62, 60}, {30, 46}, {10, 44}, {10, 66}, {30, 76}}, T::Accent),
                    B(60, 60, 122, 90, T::Body, 5),
                    B(118, 74, 240, 86, T::Body, 2),
                    B(118, 62, 224, 73, T::Dark, 2),
                    B(140, 57, 188, 76, T::Accent, 5),
                    P({{84, 62}, {100, 62}, {94, 34}, {78, 34}}, T::Dark)};
        case 3:  // submachine gun: compact body, straight magazine, wire stock
            return {B(26, 58, 38, 86, T::Dark, 3),
                    B(30, 72, 74, 81, T::Dark, 2),
                    B(70, 62, 180, 94, T::Body, 6),
                    B(178, 72, 216, 84, T::Dark, 2),
                    B(122, 16, 140, 64, T::Dark, 3),
                    P({{82, 64}, {102, 64}, {96, 28}, {76, 28}}, T::Dark),
                    B(160, 94, 170, 100, T::Dark, 1)};
        case 4:  // assault rifle: stock, body, handguard, curved magazine, carry handle
            return {P({{70, 90}, {70, 64}, {26, 54}, {16, 58}, {16, 88}}, T::Body),
                    B(68, 62, 162, 92, T::Body, 5),
                    B(158, 66, 208, 88, T::Dark, 4),
                    B(204, 72, 242, 82, T::Dark, 2),
                    P({{118, 64}, {140, 64}, {150, 20}, {130, 14}}, T::Dark),
                    P({{84, 64}, {102, 64}, {96, 30}, {78, 30}}, T::Dark),
                    B(96, 92, 144, 100, T::Dark, 2)};
        case 5:  // sniper rifle: long thin barrel, scope, bipod
            return {P({{72, 86}, {72, 64}, {42, 52}, {8, 50}, {8, 82}}, T::Body),
                    B(68, 62, 152, 88, T::Body, 5),
                    B(148, 72, 250, 80, T::Dark, 2),
                    B(104, 86, 112, 94, T::Dark, 1),
                    B(138, 86, 146, 94, T::Dark, 1),
                    B(86, 92, 164, 108, T::Dark, 7),
                    D(162, 100, 5, T::Light),
                    P({{84, 64}, {100, 64}, {94, 34}, {78, 34}}, T::Dark),
                    L({204, 72}, {192, 34}, 5, T::Dark),
                    L({204, 72}, {216, 34}, 5, T::Dark)};
        case 6:  // heavy machine gun: big body, vented jacket, ammo box, handle, tripod
            return {B(28, 60, 52, 92, T::Dark, 4),
                    B(48, 56, 152, 100, T::Body, 7),
                    B(148, 64, 228, 90, T::Dark, 5),
                    B(224, 71, 252, 83, T::Dark, 2),
                    D(166, 77, 4, T::Light),
                    D(184, 77, 4, T::Light),
                    D(202, 77, 4, T::Light),
                    B(86, 18, 134, 58, T::Accent, 4),
                    L({82, 100}, {82, 110}, 6, T::Dark),
                    L({128, 100}, {128, 110}, 6, T::Dark),
                    L({82, 110}, {128, 110}, 6, T::Dark),
                    L({196, 64}, {180, 22}, 6, T::Dark),
                    L({196, 64}, {214, 22}, 6, T::Dark)};
        default:  // pistol: slide, frame, slanted grip, trigger guard
            return {B(70, 70, 186, 94, T::Body, 4),
                    B(184, 76, 196, 88, T::Dark, 2),
                    B(176, 94, 184, 99, T::Dark, 1),
                    B(80, 60, 176, 72, T::Dark, 3),
                    P({{82, 66}, {114, 66}, {104, 14}, {72, 14}}, T::Dark),
                    P({{114, 62}, {140, 62}, {140, 44}, {122, 40}}, T::Dark)};
    }
}

}  // namespace

Color GunArt::LevelColor(int level) {
    level = std::clamp(level, 1, 25);
    // Hues a golden angle apart, so neighbouring levels differ most; each block of eight levels
    // has its own saturation and brightness, so the few levels that land on similar hues (8, 13
    // or 21 apart) still differ clearly.
    const float hue = std::fmod(static_cast<float>(level - 1) * 137.508f + 10.0f, 360.0f) / 60.0f;
    static constexpr float kTiers[4][2] = {
        {0.80f, 0.95f}, {0.50f, 1.00f}, {0.90f, 0.68f}, {0.95f, 1.0f}};
    const float s = kTiers[(level - 1) / 8][0], v = kTiers[(level - 1) / 8][1];
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

std::shared_ptr<engine::Sprite> GunArt::Gun(int gunType, int level, int width) {
    width = std::max(32, width);
    const int height = width / 2;
    const float k = static_cast<float>(width) / 256.0f;
    ArtCanvas canvas(width, height);
    const Color body = LevelColor(level);
    const Color dark = Color::Lerp(Shade(body, 0.5f), Color(0.2f, 0.2f, 0.22f), 0.35f);
    const Color light = Color::Lerp(body, Color::white(), 0.5f);
    const Color accent = Color::Lerp(body, Color(0.45f, 0.28f, 0.15f), 0.55f);
    const Color outline(0.08f, 0.08f, 0.1f);
    auto toneColor = [&](Tone t) {
        switch (t) {
            case Tone::Dark:
                return dark;
            case Tone::Light:
                return light;
            case Tone::Accent:
                return accent;
            default:
                return body;
        }
    };
    const std::vector<Part> parts = Parts(gunType);
    auto draw = [&](const Part& part, const Paint& paint, float grow) {
        switch (part.kind) {
            case Part::Box:
                canvas.FillRoundedRect(
                    Rect(part.box.x * k, part.box.y * k, part.box.width * k, part.box.height * k),
                    part.radius * k, paint, grow);
                break;
            case Part::Poly: {
                std::vector<Vector2> pts;
                for (Vector2 p : part.points) pts.push_back(p * k);
                canvas.FillPolygon(pts, paint, grow);
                break;
            }
            case Part::Disc:
                canvas.FillCircle(Vector2(part.box.x, part.box.y) * k, part.box.width * k, paint,
                                  grow);
                break;
            case Part::Line:
                canvas.StrokeLine(part.points[0] * k, part.points[1] * k, part.radius * k, paint,
                                  grow);
                break;
        }
    };
    const float outlineWidth = std::max(1.5f, 3.0f * k);
    for (const Part& part : parts) draw(part, Paint::Solid(outline), outlineWidth);
    for (const Part& part : parts) {
        // Body parts get a light top edge, so the shape reads as solid rather than flat.
        if (part.tone == Tone::Body && part.kind == Part::Box) {
            const float y0 = part.box.yMin() * k, y1 = part.box.yMax() * k;
            draw(
                part,
                Paint::Linear({0, y0}, Shade(body, 0.85f), {0, y1}, Color::Lerp(body, light, 0.6f)),
                0);
        } else {
            draw(part, Paint::Solid(toneColor(part.tone)), 0);
        }
    }
    return canvas.ToSprite("Gun_type" + std::to_string(gunType) + "_level" + std::to_string(level));
}

}  // namespace content
