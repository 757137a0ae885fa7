// BattleArt: every target family has one colour world (enemies red on cream, hostages blue with a
// green rim, walls brick, steel or glass, the drum yellow and black), so a wave reads at a glance.
#include "content/art/battle_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/icons.h"
#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Draws the battle's textures and sprites from code. TargetTexture picks a drawing function by id
// range; that function paints shapes on an ArtCanvas, converts the canvas to a texture and then
// stamps icons onto the texture, since stamping works on textures and not on the canvas. Banner
// follows the same path with a word in place of an icon, while the remaining drawings are finished
// on the canvas alone. Outlined figures are painted twice, first grown in this dark ink and then
// at their own size. Results are not kept here, so each call draws afresh.
const Color kInk(0.1f, 0.08f, 0.08f);

// Blends `source` (straight alpha, sampled bilinearly) into `rect` of `target`, multiplied by
// `tint`. Used to lay icons and words over a drawn background.
void Stamp(engine::Texture2D& target, const engine::Texture2D& source, const Rect& rect,
           Color tint = Color::white()) {
    // The range is cut to the target, so a rectangle that hangs over the edge is drawn in part.
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
    const int x1 = std::min(target.width(), static_cast<int>(std::ceil(rect.x + rect.width)));
    const int y1 = std::min(target.height(), static_cast<int>(std::ceil(rect.y + rect.height)));
    auto sample = [&](float u, float v) {
        // Texel centres lie at half positions, hence the 0.5. In a source 96 wide, u = 0.5 gives
        // 47.5, an equal mix of texels 47 and 48.
        const float fx = u * static_cast<float>(source.width()) - 0.5f;
        const float fy = v * static_cast<float>(source.height()) - 0.5f;
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const float tx = fx - static_cast<float>(ix), ty = fy - static_cast<float>(iy);
        auto at = [&](int x, int y) {
            // Samples half a texel beyond the border repeat the border texel instead of reading
            // outside the source.
            x = std::clamp(x, 0, source.width() - 1);
            y = std::clamp(y, 0, source.height() - 1);
            return source.GetPixel(x, y);
        };
        return Color::Lerp(Color::Lerp(at(ix, iy), at(ix + 1, iy), tx),
                           Color::Lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
    };
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float u = (static_cast<float>(x) + 0.5f - rect.x) / rect.width;
            const float v = (static_cast<float>(y) + 0.5f - rect.y) / rect.height;
            // The range was rounded outwards, so it can hold pixels whose centre is outside the
            // rectangle. With rect.x = 2.7, column 2 has its centre at 2.5 and is skipped.
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            Color s = sample(u, v);
            // The tint scales alpha as well: black at 0.45 turns any source into a faint shadow of
            // its own shape.
            s = Color(s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a);
            if (s.a <= 0.0f) continue;
            const Color d = target.GetPixel(x, y);
            // The same straight-alpha "over" rule as the canvas uses. Both colours are weighted by
            // alpha and divided by the result, so stamping onto a clear area does not darken the
            // source.
            const float a = s.a + d.a * (1.0f - s.a);
            auto mix = [&](float sc, float dc) {
                return a > 0 ? (sc * s.a + dc * d.a * (1.0f - s.a)) / a : 0.0f;
            };
            target.SetPixel(x, y, Color(mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), a));
        }
    }
}

void StampSprite(engine::Texture2D& target, const engine::Sprite& icon, const Rect& rect) {
    // Lays down the icon's whole texture, not a part of it, so the sprite should cover its
    // texture. An icon without a texture leaves the target as it was.
    if (icon.texture()) Stamp(target, *icon.texture(), rect);
}

// A word centred in `rect`, as large as fits.
void StampWord(engine::Texture2D& target, std::string_view word, const Rect& rect, Color ink) {
    if (word.empty()) return;
    engine::FontLibrary& fonts = engine::FontLibrary::Shared();
    std::shared_ptr<engine::Texture2D> glyphs =
        fonts.Rasterize(word, {static_cast<int>(rect.height), true});
    // When the font gives no image the plate simply stays without its word.
    if (!glyphs || glyphs->width() <= 0) return;
    float w = static_cast<float>(glyphs->width()), h = static_cast<float>(glyphs->height());
    // Capped at 1, so a word is shrunk to the width but not enlarged. A 300 pixel word in a 200
    // pixel space gets k = 2/3, and its height shrinks alike.
    const float k = std::min(1.0f, rect.width / w);
    w *= k;
    h *= k;
    const Rect at(rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h);
    // A soft dark shadow first keeps light words readable on light plates.
    Stamp(target, *glyphs, Rect(at.x + 3, at.y - 3, at.width, at.height), Color(0, 0, 0, 0.45f));
    // The word goes on last, over its shadow, which sits 3 pixels right and 3 down because y
    // points up.
    Stamp(target, *glyphs, at, ink);
}

// Scales brightness and leaves alpha alone; k below 1 darkens. Gradients and rims use it to derive
// their second colour from the main one.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A person's silhouette (head and shoulders over a body) centred at x, standing on y0.
void Silhouette(ArtCanvas& c, float cx, float y0, float scale, Color body, float grow = 0) {
    const Paint p = Paint::Solid(body);
    // At scale 1 the body reaches y0 + 100 and the head starts at y0 + 101, so one pixel separates
    // them; an outline pass with grow 3 closes that gap. `grow` is in pixels and does not follow
    // `scale`.
    c.FillRoundedRect(Rect::MinMaxRect(cx - 40 * scale, y0, cx + 40 * scale, y0 + 100 * scale),
                      26 * scale, p, grow);
    c.FillCircle({cx, y0 + 128 * scale}, 27 * scale, p, grow);
}

// A 2:3 ground board: a rimmed plate with a figure.
std::shared_ptr<engine::Texture2D> Board(int id, bool hostage) {
    ArtCanvas c(128, 192);
    Color plate, rim, figure;
    if (hostage) {
        // Blue figures on a pale blue plate with a green "do not shoot" rim.
        const Color hues[] = {Color::FromHex(0x2F7FE0), Color::FromHex(0x3A62C8),
                              Color::FromHex(0x6A4FD0), Color::FromHex(0x1F9AC0)};
        // Ids 101 to 104 map to 0 to 3. The mask keeps the index inside the table, so it must
        // change if the number of hues does.
        figure = hues[(id - 101) & 3];
        plate = Color::FromHex(0xDCEBFF);
        rim = Color::FromHex(0x2DBE5A);
    } else {
        const Color hues[] = {Color::FromHex(0xD8261E), Color::FromHex(0xE65A14),
                              Color::FromHex(0xB0142E), Color::FromHex(0x8E1838),
                              Color::FromHex(0x6E1010)};
        // Ids 201 to 205 map to 0 to 4, and the clamp holds anything else at the nearest end of
        // the table.
        figure = hues[std::clamp(id - 201, 0, 4)];
        plate = Color::FromHex(0xF6EBD2);
        rim = Shade(figure, 0.7f);
    }
    c.FillRoundedRect(Rect(0, 0, 128, 192), 14, Paint::Solid(rim));
    // Inset by 9 pixels, which leaves the rim visible all round. The gradient is darker at the
    // foot and reaches the full plate colour at the top.
    c.FillRoundedRect(Rect(9, 9, 110, 174), 8,
                      Paint::Linear({0, 0}, Shade(plate, 0.9f), {0, 192}, plate));
    // The grown ink figure must come first; the coloured one then leaves a 3 pixel outline.
    Silhouette(c, 64, 12, 1.0f, kInk, 3);
    Silhouette(c, 64, 12, 1.0f, figure);
    // Everything painted on the canvas must be done by now, because the texture is a copy. Later
    // additions are stamped into the texture.
    std::shared_ptr<engine::Texture2D> t = c.ToTexture("TargetTexture_" + std::to_string(id));
    if (hostage) {
        // This rectangle and the enemy's smaller one share the centre (64, 68), which puts the
        // icon on the figure's chest.
        StampSprite(*t, *Icons::Hostage(96), Rect(22, 26, 84, 84));
    } else {
        StampSprite(*t, *Icons::Target(96), Rect(30, 34, 68, 68));
        if (id == 205) {
            // The tough enemy wears armour plates on its shoulders.
            ArtCanvas plates(128, 192);
            // The plates span 14 to 46 and 82 to 114, while the body spans 24 to 104, so each
            // sticks out 10 pixels. Their top is level with the body's top at 112.
            for (float x : {30.0f, 98.0f})
                plates.FillRoundedRect(Rect::MinMaxRect(x - 16, 92, x + 16, 112), 5,
                                       Paint::Solid(Color::FromHex(0x9AA4B0)), 0);
            // The plates need a canvas of their own as the board is already a texture. Both are
            // 128 x 192, so pixels line up one to one and the stamp does not blur.
            Stamp(*t, *plates.ToTexture("plates"), Rect(0, 0, 128, 192));
        }
    }
    return t;
}

// A 2:1 wall face.
std::shared_ptr<engine::Texture2D> Wall(int id) {
    ArtCanvas c(256, 128);
    const std::string name = "TargetTexture_" + std::to_string(id);
    switch (id) {
        case 301:
        case 302: {
            // Bricks in running bond; the hollow wall has dark holes in every brick.
            const Color mortar = id == 301 ? Color::FromHex(0xE8D8B8) : Color::FromHex(0xB8B4AC);
            const Color brick = id == 301 ? Color::FromHex(0xB8622E) : Color::FromHex(0x8C8478);
            c.FillRoundedRect(Rect(0, 0, 256, 128), 0, Paint::Solid(mortar));
            // Four rows of 32 pixels fill the height of 128 exactly.
            for (int row = 0; row < 4; ++row) {
                const float y = static_cast<float>(row) * 32.0f;
                const float shift = (row % 2) ? 32.0f : 0.0f;
                // Odd rows start half a brick to the left, at -32, and hold five bricks. The
                // canvas cuts the first and the last in half, and the two halves add up to one
                // brick.
                for (float x = -shift; x < 256; x += 64) {
                    // A margin of 3 on each side leaves 6 pixels of mortar between neighbours,
                    // both across and up.
                    const Rect r = Rect::MinMaxRect(x + 3, y + 3, x + 61, y + 29);
                    c.FillRoundedRect(
                        r, 3, Paint::Linear({0, y}, Shade(brick, 0.85f), {0, y + 32}, brick));
                    // The holes are 14 pixels either side of the brick's middle at x + 32, drawn
                    // after the brick so they show on top.
                    if (id == 302) {
                        c.FillCircle({x + 18, y + 16}, 7, Paint::Solid(Color::FromHex(0x2A2622)));
                        c.FillCircle({x + 46, y + 16}, 7, Paint::Solid(Color::FromHex(0x2A2622)));
                    }
                }
            }
            return c.ToTexture(name);
        }
        case 303: {
            // Steel plates with rivets and a diagonal brace.
            c.FillRoundedRect(Rect(0, 0, 256, 128), 0,
                              Paint::Linear({0, 0}, Color::FromHex(0x5C6670), {0, 128},
                                            Color::FromHex(0xA8B4C0)));
            // The braces come before the frame and rivets, so their round ends are partly covered
            // where they meet the corners.
            c.StrokeLine({8, 8}, {248, 120}, 14, Paint::Solid(Color::FromHex(0x48525C)));
            c.StrokeLine({8, 120}, {248, 8}, 14, Paint::Solid(Color::FromHex(0x48525C)));
            c.StrokeRoundedRect(Rect(4, 4, 248, 120), 6, 8, Paint::Solid(Color::FromHex(0x3A424A)));
            for (float x : {16.0f, 128.0f, 240.0f})
                for (float y : {16.0f, 112.0f})
                    c.FillCircle({x, y}, 6, Paint::Solid(Color::FromHex(0xD8E0E8)));
            return c.ToTexture(name);
        }
        case 304: {
            // Glass: a pale see-through pane with bright streaks.
            c.FillRoundedRect(Rect(0, 0, 256, 128), 0,
                              Paint::Solid(Color(0.75f, 0.92f, 1.0f, 0.45f)));
            c.StrokeRoundedRect(Rect(2, 2, 252, 124), 4, 6, Paint::Solid(Color(0.5f, 0.8f, 0.95f)));
            // Streaks blend with the pane beneath: alpha becomes 0.7 + 0.45 * 0.3 = 0.835, so even
            // the brightest one stays slightly see-through.
            c.StrokeLine({40, 20}, {90, 108}, 8, Paint::Solid(Color(1, 1, 1, 0.7f)));
            c.StrokeLine({70, 20}, {104, 80}, 4, Paint::Solid(Color(1, 1, 1, 0.6f)));
            c.StrokeLine({170, 24}, {210, 100}, 6, Paint::Solid(Color(1, 1, 1, 0.6f)));
            return c.ToTexture(name);
        }
        default:
            // TargetTexture passes just 301 to 304, so a new wall id needs a case here as well as
            // a wider range there.
            return nullptr;
    }
}

// The oil drum: yellow and black hazard stripes with the drum icon.
std::shared_ptr<engine::Texture2D> Drum(int id) {
    ArtCanvas c(128, 128);
    c.FillRoundedRect(Rect(0, 0, 128, 128), 10, Paint::Solid(Color::FromHex(0xFFC820)));
    // Each band is 16 wide, repeats every 32 and leans 45 degrees, moving 128 across over the full
    // height. Starting at -128 brings in the bands that enter from the left side; without them the
    // upper left half would be plain yellow.
    for (float x = -128; x < 128; x += 32) {
        const Vector2 band[] = {{x, 0}, {x + 16, 0}, {x + 144, 128}, {x + 128, 128}};
        c.FillPolygon(band, Paint::Solid(Color::FromHex(0x1E1E1E)));
    }
    // Clears a disc of the stripes so the icon has an even background. Its radius of 44 is a
    // little more than half the icon's 80 pixels.
    c.FillCircle({64, 64}, 44, Paint::Solid(Color::FromHex(0xFFC820)));
    std::shared_ptr<engine::Texture2D> t = c.ToTexture("TargetTexture_" + std::to_string(id));
    StampSprite(*t, *Icons::Drum(80), Rect(24, 24, 80, 80));
    return t;
}

// A flying target: a round plate, red rings for enemies, a blue disc with the figure for
// hostages, a purple crossed disc for obstacles.
std::shared_ptr<engine::Texture2D> Flyer(int id) {
    ArtCanvas c(128, 128);
    const int family = id / 100;  // 11 hostage, 12 enemy, 13 obstacle
    // The last two digits count from 1: 1103 gives family 11 and n = 2. The clamp keeps n inside
    // the three-colour tables.
    const int n = std::clamp(id % 100 - 1, 0, 2);
    Color disc;
    if (family == 11) {
        const Color hues[] = {Color::FromHex(0x2F7FE0), Color::FromHex(0x3A62C8),
                              Color::FromHex(0x1F9AC0)};
        disc = hues[n];
    } else if (family == 12) {
        const Color hues[] = {Color::FromHex(0xFF8A1E), Color::FromHex(0xF05A1E),
                              Color::FromHex(0xE0301E)};
        disc = hues[n];
    } else if (family == 13) {
        // Obstacles have two colours, so every n above 0 shares the second.
        disc = n == 0 ? Color::FromHex(0x7A4AB0) : Color::FromHex(0x9A5AC8);
    } else {
        return nullptr;
    }
    // The larger disc shows as a 6 pixel rim around the one of radius 56. Hostages get the green
    // that their ground boards also use.
    c.FillCircle({64, 64}, 62, Paint::Solid(family == 11 ? Color::FromHex(0x2DBE5A) : kInk));
    c.FillCircle({64, 64}, 56, Paint::Solid(disc));
    // The cross is a canvas shape and goes on before the conversion, while the icons below are
    // stamped after it.
    if (family == 13) {
        c.StrokeLine({30, 30}, {98, 98}, 16, Paint::Solid(Color::FromHex(0xF0E8FF)));
        c.StrokeLine({30, 98}, {98, 30}, 16, Paint::Solid(Color::FromHex(0xF0E8FF)));
    }
    std::shared_ptr<engine::Texture2D> t = c.ToTexture("TargetTexture_" + std::to_string(id));
    if (family == 11) StampSprite(*t, *Icons::Hostage(96), Rect(22, 22, 84, 84));
    if (family == 12) StampSprite(*t, *Icons::Target(96), Rect(20, 20, 88, 88));
    return t;
}

}  // namespace

// Returns null for an id outside these ranges, so callers must be ready for that. The ranges match
// the colour tables in the functions they lead to: an id of 105 let through to Board would wrap
// round and repeat the first hostage colour.
std::shared_ptr<engine::Texture2D> BattleArt::TargetTexture(int textureId) {
    if (textureId >= 101 && textureId <= 104) return Board(textureId, true);
    if (textureId >= 201 && textureId <= 205) return Board(textureId, false);
    if (textureId >= 301 && textureId <= 304) return Wall(textureId);
    if (textureId == 401) return Drum(textureId);
    if ((textureId >= 1101 && textureId <= 1103) || (textureId >= 1201 && textureId <= 1203) ||
        (textureId >= 1301 && textureId <= 1302))
        return Flyer(textureId);
    return nullptr;
}

std::shared_ptr<engine::Sprite> BattleArt::Cartridge(std::string_view calibre) {
    // Width and height of the case and the bullet on a 64 × 128 image, by calibre.
    struct Round {
        std::string_view name;
        // In pixels. Case and tip together must not exceed 121, as the case starts at 4 and the
        // outline adds 3: the tallest entry gives 4 + 80 + 40 + 3 = 127 of 128. A tip height of 0
        // means no bullet is drawn.
        float caseWidth, caseHeight, tipHeight;
        Color caseColor, tipColor;
    };
    static const Round rounds[] = {
        {"12", 40, 92, 0, Color::FromHex(0xD8322A), Color::FromHex(0xD8A848)},
        {"556", 22, 70, 40, Color::FromHex(0xD8A848), Color::FromHex(0xB86A38)},
        {"762", 28, 72, 40, Color::FromHex(0xC89838), Color::FromHex(0xB05A30)},
        {"9", 26, 46, 26, Color::FromHex(0xE0B850), Color::FromHex(0xB87040)},
        {"45", 32, 44, 26, Color::FromHex(0xE0B850), Color::FromHex(0x9A9AA2)},
        {"5", 34, 80, 40, Color::FromHex(0xC8A040), Color::FromHex(0x505860)},
    };
    // Kept when no entry has exactly the requested name, so an unknown calibre still gets a plain
    // round. The sprite's name uses the requested text either way.
    Round r = {"", 26, 60, 30, Color::FromHex(0xD8A848), Color::FromHex(0xB86A38)};
    for (const Round& known : rounds)
        if (known.name == calibre) r = known;
    ArtCanvas c(64, 128);
    // Centred on the middle of the 64 pixel image: a case 22 wide runs from 21 to 43.
    const float x0 = 32 - r.caseWidth * 0.5f, x1 = 32 + r.caseWidth * 0.5f;
    const float y0 = 4, y1 = y0 + r.caseHeight;
    const Paint outline = Paint::Solid(kInk);
    if (r.tipHeight > 0) {
        // The tip begins 2 pixels below the top of the case, so no gap shows at the joint. It
        // narrows slightly up to half its height and then runs to a point at the centre.
        const Vector2 tip[] = {{x0 + 2, y1 - 2},
                               {x1 - 2, y1 - 2},
                               {x1 - 4, y1 + r.tipHeight * 0.5f},
                               {32, y1 + r.tipHeight},
                               {x0 + 4, y1 + r.tipHeight * 0.5f}};
        c.FillPolygon(tip, outline, 3);
        c.FillPolygon(tip, Paint::Linear({x0, 0}, Shade(r.tipColor, 0.75f), {x1, 0}, r.tipColor));
    }
    const Rect body = Rect::MinMaxRect(x0, y0, x1, y1);
    // Drawn after the tip so that the case and its outline cover the tip's lower edge.
    c.FillRoundedRect(body, 3, outline, 3);
    c.FillRoundedRect(body, 3,
                      Paint::Linear({x0, 0}, Shade(r.caseColor, 0.7f), {x1, 0}, r.caseColor));
    // The brass rim at the base; a shotgun shell has a tall brass head.
    const float rim = calibre == "12" ? 22.0f : 6.0f;
    // One pixel wider than the case on each side, so the rim stands out from the body.
    c.FillRoundedRect(Rect::MinMaxRect(x0 - 1, y0, x1 + 1, y0 + rim), 2,
                      Paint::Solid(Color::FromHex(0xE8C860)));
    // A light streak near the left side, starting 4 pixels above the rim and ending 6 below the
    // top of the case. Being translucent, it lets the case colour through.
    c.StrokeLine({x0 + 5, y0 + rim + 4}, {x0 + 5, y1 - 6}, 3, Paint::Solid(Color(1, 1, 1, 0.45f)));
    return c.ToSprite("bullet_" + std::string(calibre));
}

std::shared_ptr<engine::Sprite> BattleArt::Banner(const std::string& name, std::string_view word,
                                                  Color plate, Color ink, int width, int height) {
    ArtCanvas c(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    c.FillRoundedRect(Rect(0, 0, w, h), h * 0.3f, Paint::Solid(Shade(plate, 0.55f)));
    // The inner radius is 4 less than the outer, matching the inset, so the dark rim keeps its
    // width round the corners: at height 100 the radii are 30 and 26. On a very low plate the
    // value falls below 0 and the canvas treats it as 0.
    c.FillRoundedRect(Rect(4, 4, w - 8, h - 8), h * 0.3f - 4,
                      Paint::Linear({0, 0}, Shade(plate, 0.8f), {0, h}, plate));
    std::shared_ptr<engine::Texture2D> t = c.ToTexture(name);
    // The margins follow the height: a 400 x 100 banner leaves 340 x 72 for the word, clear of the
    // rounded ends.
    StampWord(*t, word, Rect(h * 0.3f, h * 0.14f, w - h * 0.6f, h * 0.72f), ink);
    return engine::Sprite::Create(t);
}

std::shared_ptr<engine::Sprite> BattleArt::PauseIcon(int size) {
    ArtCanvas c(size, size);
    // The shapes are laid out on a 128 pixel square and scaled by k, so a size of 64 halves every
    // measure.
    const float k = static_cast<float>(size) / 128.0f;
    c.FillCircle({64 * k, 64 * k}, 60 * k, Paint::Solid(Color(0.08f, 0.1f, 0.14f, 0.75f)));
    // Shares the disc's outer radius, so the white ring covers the disc's edge and reaches 7 units
    // inwards.
    c.FillRing({64 * k, 64 * k}, 60 * k, 53 * k, Paint::Solid(Color::white()));
    // Each bar is 18 wide, from 37 to 55 and from 73 to 91, which leaves a gap of the same width
    // around the centre at 64.
    for (float x : {46.0f, 82.0f})
        c.FillRoundedRect(Rect::MinMaxRect((x - 9) * k, 36 * k, (x + 9) * k, 92 * k), 4 * k,
                          Paint::Solid(Color::white()));
    return c.ToSprite("PauseIcon");
}

std::shared_ptr<engine::Texture2D> BattleArt::BulletHole() {
    ArtCanvas c(64, 64);
    std::vector<Vector2> rim;
    for (int i = 0; i < 12; ++i) {
        // The step is a twelfth of a full turn, 30 degrees, so twelve corners close the shape.
        const float a = static_cast<float>(i) * 0.5235988f;
        // Alternating the radius makes a ragged star. The longest point reaches 32 + 27 = 59,
        // inside the 64 pixel image.
        const float r = (i % 2) ? 20.0f : 27.0f;
        rim.push_back({32 + r * std::cos(a), 32 + r * std::sin(a)});
    }
    c.FillPolygon(rim, Paint::Solid(Color(0.3f, 0.27f, 0.24f, 0.9f)));
    // Radius 13 stays within the star's inner corners at 20, so a paler broken edge remains
    // visible all round the hole.
    c.FillCircle({32, 32}, 13, Paint::Solid(Color(0.05f, 0.04f, 0.04f, 1.0f)));
    return c.ToTexture("BulletHole");
}

std::shared_ptr<engine::Texture2D> BattleArt::Puff() {
    ArtCanvas c(32, 32);
    for (int i = 0; i < 8; ++i) {
        const float r = 15.0f - static_cast<float>(i) * 1.8f;
        // The discs shrink from radius 15 to 2.4 and their alphas build up where they overlap. The
        // outermost band has 0.18 and the centre 1 - 0.82^8, about 0.8, which gives a soft edge
        // without a gradient paint.
        c.FillCircle({16, 16}, r, Paint::Solid(Color(1, 1, 1, 0.18f)));
    }
    return c.ToTexture("Puff");
}

std::shared_ptr<engine::Texture2D> BattleArt::Hills(int seed) {
    const int w = 512, h = 128;
    ArtCanvas c(w, h);
    // Each ridge is a sum of a few slow waves; the far one is paler, as haze makes distance.
    auto ridge = [&](float base, float amplitude, float phase, Color top, Color foot) {
        // The outline starts at the bottom left corner and later ends at the bottom right, so the
        // polygon's closing edge runs along the ground.
        std::vector<Vector2> pts{{0, 0}};
        for (int x = 0; x <= w; x += 8) {
            // One full turn across the image; the factors 2, 5 and 11 below are therefore the
            // number of waves across it.
            const float t = static_cast<float>(x) / static_cast<float>(w) * 6.2831853f;
            // Each stretch falls to the plain at both ends, so neighbours overlap without a
            // cut where one ends.
            const float envelope = std::sin(t * 0.5f);
            // The three weights add up to 1, so the height stays between base - amplitude and base
            // + amplitude before the envelope. The far ridge peaks at no more than 116 of 128
            // pixels. Keep the base above the amplitude, or valleys would drop below the ground
            // line.
            const float y =
                envelope * (base + amplitude * (0.55f * std::sin(t * 2.0f + phase) +
                                                0.3f * std::sin(t * 5.0f + phase * 1.7f) +
                                                0.15f * std::sin(t * 11.0f + phase * 0.6f)));
            pts.push_back({static_cast<float>(x), y});
        }
        pts.push_back({static_cast<float>(w), 0});
        // The gradient ends at the greatest height a ridge can reach, so lower crests do not quite
        // get the full top colour.
        c.FillPolygon(pts, Paint::Linear({0, 0}, foot, {0, base + amplitude}, top));
    };
    // The seed only shifts the waves and nothing here is random, so a given seed gives the same
    // hills each time.
    const float phase = static_cast<float>(seed) * 1.37f;
    // The far ridge must be painted first, as the near one covers its lower part. The near ridge's
    // extra phase of 2.1 keeps the two crests from rising and falling together.
    ridge(80, 36, phase, Color::FromHex(0xA9B9C6), Color::FromHex(0x98AAB8));
    ridge(58, 24, phase + 2.1f, Color::FromHex(0x8C9A72), Color::FromHex(0x6E7C58));
    return c.ToTexture("Hills" + std::to_string(seed));
}

}  // namespace content
