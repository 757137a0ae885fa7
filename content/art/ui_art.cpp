// UiArt: each sprite is drawn on an ArtCanvas at the size it is usually shown, so that it stays
// sharp, and kept in one shared cache by name.
#include "content/art/ui_art.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "content/art/art_canvas.h"
#include "content/art/icons.h"
#include "content/art/sprite_art.h"
#include "engine/render/sprite.h"

namespace content {

using engine::Color;
using engine::Rect;
using engine::Vector2;

namespace {

// Draws the interface pictures on demand and hands the same sprite to everyone who asks. Each
// public accessor passes Cached a key and a drawing function; on a miss that function paints
// through SpriteArt, Icons, Crate or its own ArtCanvas, and the result stays in the cache.
// Drawings are layered from back to front, usually a shape in this ink first and its coloured face
// over it, so the order of the fill calls matters. Coordinates have y growing upward, which is why
// gradients name their bottom colour first.
const Color kInk(0.1f, 0.08f, 0.08f);

// Corners of a regular star or of a toothed wheel around (cx, cy).
std::vector<Vector2> Spikes(Vector2 c, int points, float outer, float inner, float turn = 0.5f) {
    std::vector<Vector2> pts;
    const float pi = std::numbers::pi_v<float>;
    for (int i = 0; i < points * 2; ++i) {
        // Angles are in half turns: i / points runs from 0 to just under 2, one full circle. With
        // 5 points the corners are 36 degrees apart, and the default turn of 0.5 puts the first
        // outer corner at 90 degrees, straight up.
        const float a = pi * (turn + static_cast<float>(i) / static_cast<float>(points));
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}

Paint Vertical(float y0, Color bottom, float y1, Color top) {
    return Paint::Linear({0, y0}, bottom, {0, y1}, top);
}

// The lighter and the darker end of a button colour.
struct Shade {
    // Shades are built by position, here and in Ribbon, so swapping these two fields would turn
    // the gradients upside down.
    Color dark;
    Color light;
};

// Supplies the colours for both Button and Switch, so a change to green or grey here also
// recolours the switch. A value outside the enum falls back to grey.
Shade ShadeOf(UiColor color) {
    switch (color) {
        case UiColor::Green:
            return {Color::FromHex(0x23A043), Color::FromHex(0x7BE26A)};
        case UiColor::Orange:
            return {Color::FromHex(0xE57A0E), Color::FromHex(0xFFC54A)};
        case UiColor::Blue:
            return {Color::FromHex(0x1F6FD6), Color::FromHex(0x6CC3FF)};
        case UiColor::Red:
            return {Color::FromHex(0xC92A2A), Color::FromHex(0xFF7A6A)};
        case UiColor::Purple:
            return {Color::FromHex(0x7440D0), Color::FromHex(0xC08CFF)};
        case UiColor::Grey:
        default:
            return {Color::FromHex(0x6E747E), Color::FromHex(0xB8BEC8)};
    }
}

// The result is both cache key and sprite name, so it must differ for each colour. A new UiColor
// needs a case here as well as in ShadeOf: without one it would share the grey key, and whichever
// was requested first would supply the picture for both.
const char* NameOf(UiColor color) {
    switch (color) {
        case UiColor::Green:
            return "Button_Green";
        case UiColor::Orange:
            return "Button_Orange";
        case UiColor::Blue:
            return "Button_Blue";
        case UiColor::Red:
            return "Button_Red";
        case UiColor::Purple:
            return "Button_Purple";
        case UiColor::Grey:
        default:
            return "Button_Grey";
    }
}

// The border has to reach past the rounded corners or they would stretch: Button passes 32 for a
// radius of 30, CellBorder 28 for a radius of 26.
std::shared_ptr<engine::Sprite> Sliced(const ArtCanvas& canvas, const char* name, float border) {
    return canvas.ToSprite(name, {border, border, border, border});
}

// A box with a lid, a band and an emblem, in its own colours.
std::shared_ptr<engine::Sprite> Crate(const char* name, Color dark, Color light, Color band,
                                      bool playMark) {
    ArtCanvas c(128, 128);
    const Paint body = Vertical(10, dark, 80, light);
    c.FillRoundedRect(Rect::MinMaxRect(16, 10, 112, 80), 8, Paint::Solid(kInk), 4);
    c.FillRoundedRect(Rect::MinMaxRect(16, 10, 112, 80), 8, body);
    // The lid comes after the body because it overlaps it by 4 pixels (76 to 80) and hides the
    // body's top edge. It also juts out 6 pixels on either side.
    c.FillRoundedRect(Rect::MinMaxRect(10, 76, 118, 104), 8, Paint::Solid(kInk), 4);
    c.FillRoundedRect(Rect::MinMaxRect(10, 76, 118, 104), 8, Vertical(76, dark, 104, light));
    // Painted after body and lid so that one strip runs unbroken over both, from 10 to 104.
    c.FillRoundedRect(Rect::MinMaxRect(56, 10, 72, 104), 2, Paint::Solid(band));
    if (playMark) {
        c.FillCircle({64, 46}, 20, Paint::Solid(kInk), 3);
        c.FillCircle({64, 46}, 20, Paint::Solid(Color::FromHex(0x7440D0)));
        // The corners average to about (63.7, 46), so the triangle looks centred on the disc at
        // (64, 46) although its tip reaches further right than its base does left.
        const Vector2 tri[] = {{57, 34}, {57, 58}, {77, 46}};
        c.FillPolygon(tri, Paint::Solid(Color::white()));
    } else {
        // These discs span 102 to 122 in height, so they rise above the lid's top at 104 and still
        // fit the 128 pixel canvas. The ink disc goes last to cover the gap between them.
        c.FillCircle({48, 112}, 10, Paint::Solid(band));
        c.FillCircle({80, 112}, 10, Paint::Solid(band));
        c.FillCircle({64, 106}, 7, Paint::Solid(kInk));
    }
    return c.ToSprite(name);
}

}  // namespace

std::shared_ptr<engine::Sprite> UiArt::Cached(
    const std::string& key, const std::function<std::shared_ptr<engine::Sprite>()>& make) {
    // One map serves the whole program and keeps a reference to each sprite, so entries last until
    // exit. Keys share a single namespace across all callers, including those outside this class.
    static std::map<std::string, std::shared_ptr<engine::Sprite>> cache;
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    // Runs before anything is inserted, so a make that throws leaves no entry and the next request
    // tries again. A null result, however, is stored and returned from then on. The function is
    // called at once and not kept.
    auto sprite = make();
    cache.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<engine::Sprite> UiArt::Rounded() {
    return Cached("Rounded", [] {
        // White leaves the tint unchanged when the image colour is multiplied in.
        return SpriteArt::RoundedPanel("Rounded", 64, 64, 24, Paint::Solid(Color::white()));
    });
}

std::shared_ptr<engine::Sprite> UiArt::RoundedSmall() {
    return Cached("RoundedSmall", [] {
        return SpriteArt::RoundedPanel("RoundedSmall", 32, 32, 10, Paint::Solid(Color::white()));
    });
}

std::shared_ptr<engine::Sprite> UiArt::Circle() {
    return Cached("Circle",
                  [] { return SpriteArt::Circle("Circle", 96, Paint::Solid(Color::white())); });
}

std::shared_ptr<engine::Sprite> UiArt::Panel() {
    return Cached("Panel", [] {
        return SpriteArt::RoundedPanel(
            "Panel", 128, 128, 40,
            Vertical(0, Color::FromHex(0xF6E7CC), 128, Color::FromHex(0xFFF8EA)),
            Color::FromHex(0x6B3F1D), 6);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Header() {
    return Cached("Header", [] {
        return SpriteArt::RoundedPanel(
            "Header", 96, 96, 30,
            Vertical(0, Color::FromHex(0xE8700C), 96, Color::FromHex(0xFFB640)), kInk, 5);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Button(UiColor color) {
    return Cached(NameOf(color), [color] {
        const Shade s = ShadeOf(color);
        ArtCanvas c(96, 96);
        const Rect whole(0, 0, 96, 96);
        c.FillRoundedRect(whole, 30, Paint::Solid(kInk));
        // A darker lip along the bottom makes the face look raised.
        c.FillRoundedRect(Rect::MinMaxRect(5, 5, 91, 91), 26, Paint::Solid(s.dark));
        // The face starts at 13 while the dark layer below starts at 5, which leaves the lip 8
        // pixels high. The gradient covers the face alone, from 13 to 91.
        c.FillRoundedRect(Rect::MinMaxRect(5, 13, 91, 91), 26, Vertical(13, s.dark, 91, s.light));
        // The shine's rounded ends lie at 16 to 27 and 69 to 80 across, inside the 32 pixel side
        // borders, so they keep their shape when the button is widened.
        c.FillRoundedRect(Rect::MinMaxRect(16, 62, 80, 84), 11,
                          Paint::Solid(Color(1, 1, 1, 0.28f)));
        return Sliced(c, NameOf(color), 32);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Cell() {
    return Cached("Cell", [] {
        return SpriteArt::RoundedPanel(
            "Cell", 96, 96, 26, Vertical(0, Color::FromHex(0xB9C8DC), 96, Color::FromHex(0xE6EEF8)),
            Color::FromHex(0x4A5A78), 4);
    });
}

std::shared_ptr<engine::Sprite> UiArt::CellBorder() {
    return Cached("CellBorder", [] {
        ArtCanvas c(96, 96);
        // The wide stroke must come first: both follow the same outline, so in the other order it
        // would cover the narrow one. Size and radius match Cell, which lets the border lie
        // exactly over a slot.
        c.StrokeRoundedRect(Rect(0, 0, 96, 96), 26, 9, Paint::Solid(Color::FromHex(0xFFD23C)));
        c.StrokeRoundedRect(Rect(0, 0, 96, 96), 26, 3, Paint::Solid(Color::FromHex(0xE07800)));
        return Sliced(c, "CellBorder", 28);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Glow() {
    return Cached("Glow", [] {
        ArtCanvas c(128, 128);
        // Stacked translucent discs give a soft glow that is brightest in the middle.
        for (int i = 0; i < 12; ++i) {
            // The radii shrink from 64, touching the image edge, to 14.5 for the last disc. With
            // ordinary alpha blending the twelve layers at 0.14 build up to about 0.84 opacity in
            // the middle.
            const float r = 64.0f - static_cast<float>(i) * 4.5f;
            c.FillCircle({64, 64}, r, Paint::Solid(Color(1.0f, 0.86f, 0.3f, 0.14f)));
        }
        return c.ToSprite("Glow");
    });
}

std::shared_ptr<engine::Sprite> UiArt::Close() {
    return Cached("Close", [] {
        ArtCanvas c(96, 96);
        c.FillCircle({48, 48}, 44, Paint::Solid(kInk), 4);
        // The gradient ends at 4 and 92, which are 48 - 44 and 48 + 44, so the disc shows the full
        // range of both colours.
        c.FillCircle({48, 48}, 44,
                     Vertical(4, Color::FromHex(0xC92A2A), 92, Color::FromHex(0xFF6A5A)));
        c.StrokeLine({32, 32}, {64, 64}, 10, Paint::Solid(Color::white()));
        c.StrokeLine({32, 64}, {64, 32}, 10, Paint::Solid(Color::white()));
        return c.ToSprite("Close");
    });
}

std::shared_ptr<engine::Sprite> UiArt::AdBadge() {
    return Cached("AdBadge", [] {
        ArtCanvas c(96, 96);
        c.FillRoundedRect(Rect(6, 16, 84, 64), 14, Paint::Solid(kInk), 4);
        c.FillRoundedRect(Rect(6, 16, 84, 64), 14,
                          Vertical(16, Color::FromHex(0x7440D0), 80, Color::FromHex(0xC08CFF)));
        const Vector2 tri[] = {{38, 30}, {38, 66}, {66, 48}};
        c.FillPolygon(tri, Paint::Solid(Color::white()));
        return c.ToSprite("AdBadge");
    });
}

std::shared_ptr<engine::Sprite> UiArt::Gear() {
    return Cached("Gear", [] {
        ArtCanvas c(96, 96);
        // One list of corners serves both the ink and the face, so they line up. A turn of 0
        // points the first of the 8 teeth right, and the rest follow every 45 degrees.
        const auto teeth = Spikes({48, 48}, 8, 44, 34, 0.0f);
        c.FillPolygon(teeth, Paint::Solid(kInk), 4);
        c.FillPolygon(teeth, Vertical(4, Color::FromHex(0x6E747E), 92, Color::FromHex(0xD0D6E0)));
        c.FillCircle({48, 48}, 14, Paint::Solid(kInk));
        return c.ToSprite("Gear");
    });
}

std::shared_ptr<engine::Sprite> UiArt::RedDot() {
    return Cached("RedDot", [] {
        return SpriteArt::Circle("RedDot", 48, Paint::Solid(Color::FromHex(0xFF2E2E)),
                                 Color::white(), 5);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Hand() {
    return Cached("Hand", [] {
        ArtCanvas c(128, 128);
        const Paint skin = Vertical(0, Color::FromHex(0xF0B080), 128, Color::FromHex(0xFFE0C0));
        // The finger points up-left at the sprite's centre, where the hand is placed.
        const Rect finger = Rect::MinMaxRect(52, 40, 74, 118);
        const Rect palm = Rect::MinMaxRect(50, 4, 112, 70);
        // Both ink shapes go down before either skin shape. Finger and palm overlap between 40 and
        // 70, and finishing the finger first would let the palm's ink cut across it. The finger's
        // top middle is (63, 118), which over 128 gives the 0.49 and 0.92 of kHandTipX and
        // kHandTipY, so moving it means changing those too.
        c.FillRoundedRect(finger, 11, Paint::Solid(kInk), 4);
        c.FillRoundedRect(palm, 18, Paint::Solid(kInk), 4);
        c.FillRoundedRect(finger, 11, skin);
        c.FillRoundedRect(palm, 18, skin);
        for (float x : {80.0f, 94.0f})
            c.StrokeLine({x, 50}, {x, 66}, 3, Paint::Solid(Color::FromHex(0xC08050)));
        return c.ToSprite("Hand");
    });
}

std::shared_ptr<engine::Sprite> UiArt::Switch(bool on) {
    return Cached(on ? "SwitchOn" : "SwitchOff", [on] {
        ArtCanvas c(160, 80);
        const Shade s = ShadeOf(on ? UiColor::Green : UiColor::Grey);
        c.FillRoundedRect(Rect(0, 0, 160, 80), 40, Paint::Solid(kInk));
        c.FillRoundedRect(Rect(4, 4, 152, 72), 36, Vertical(4, s.dark, 76, s.light));
        // The ends of the track are half circles of radius 40, centred at 40 and 120, so the knob
        // sits concentric with one end or the other.
        const Vector2 knob(on ? 120.0f : 40.0f, 40.0f);
        c.FillCircle(knob, 30, Paint::Solid(kInk));
        c.FillCircle(knob, 27, Paint::Solid(Color::white()));
        return c.ToSprite(on ? "SwitchOn" : "SwitchOff");
    });
}

std::shared_ptr<engine::Sprite> UiArt::FreeBox() {
    return Cached("FreeBox", [] {
        return Crate("FreeBox", Color::FromHex(0x1F6FD6), Color::FromHex(0x6CC3FF),
                     Color::FromHex(0xFFD23C), false);
    });
}

std::shared_ptr<engine::Sprite> UiArt::AdBox() {
    return Cached("AdBox", [] {
        return Crate("AdBox", Color::FromHex(0xC88A00), Color::FromHex(0xFFD85A),
                     Color::FromHex(0xB02020), true);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Burst() {
    return Cached("Burst", [] {
        ArtCanvas c(256, 256);
        const Vector2 centre(128, 128);
        // The 12 long rays fall every 30 degrees and the 8 short ones every 45, so they coincide
        // only at the four right angles and elsewhere fill in between.
        c.FillPolygon(Spikes(centre, 12, 126, 40), Paint::Solid(Color(1.0f, 0.9f, 0.35f, 0.55f)));
        c.FillPolygon(Spikes(centre, 8, 90, 30, 0.25f),
                      Paint::Solid(Color(1.0f, 1.0f, 0.8f, 0.8f)));
        c.FillCircle(centre, 28, Paint::Solid(Color(1, 1, 1, 0.9f)));
        return c.ToSprite("Burst");
    });
}

std::shared_ptr<engine::Sprite> UiArt::Logo(bool dark) {
    return Cached(dark ? "LogoDark" : "Logo", [dark] {
        // A quill crossing a shield, 1.4238 wide per 1 high.
        ArtCanvas c(570, 400);
        // The flag describes the background, not the logo, so a dark one gets the pale ink.
        const Color ink = dark ? Color::FromHex(0xF4F4F4) : Color::FromHex(0x1C2A44);
        const Color gold = Color::FromHex(0xF2B630);
        const Vector2 shield[] = {{185, 360}, {385, 360}, {385, 200}, {285, 40}, {185, 200}};
        c.FillPolygon(shield, Paint::Solid(ink), 10);
        c.FillPolygon(shield,
                      Vertical(40, Color::FromHex(0x1F6FD6), 360, Color::FromHex(0x6CC3FF)));
        // Drawn after the shield so that the quill crosses in front of it.
        const Vector2 quill[] = {{150, 60}, {170, 40}, {450, 330}, {420, 380}, {360, 340}};
        c.FillPolygon(quill, Paint::Solid(ink), 8);
        c.FillPolygon(quill, Paint::Solid(gold));
        c.StrokeLine({170, 60}, {410, 350}, 6, Paint::Solid(ink));
        return c.ToSprite(dark ? "LogoDark" : "Logo");
    });
}

std::shared_ptr<engine::Sprite> UiArt::Ribbon(bool chinese) {
    const char* name = chinese ? "Ribbon_CH" : "Ribbon_EN";
    return Cached(name, [chinese, name] {
        ArtCanvas c(640, 200);
        const Shade s = chinese ? Shade{Color::FromHex(0xB01818), Color::FromHex(0xF04848)}
                                : Shade{Color::FromHex(0xD08A00), Color::FromHex(0xFFD85A)};
        const Vector2 left[] = {{10, 40}, {130, 40}, {130, 130}, {10, 130}, {50, 85}};
        const Vector2 right[] = {{630, 40}, {510, 40}, {510, 130}, {630, 130}, {590, 85}};
        for (const auto* tail : {left, right}) {
            // Looping over the two arrays reduces them to plain pointers, so the length of 5 is
            // spelled out and must follow any change to the corner lists.
            c.FillPolygon(std::span<const Vector2>(tail, 5), Paint::Solid(kInk), 5);
            c.FillPolygon(std::span<const Vector2>(tail, 5), Paint::Solid(s.dark));
        }
        const Rect band = Rect::MinMaxRect(80, 60, 560, 170);
        // The band goes over the tails and hides their inner ends, which reach 50 pixels under it
        // on each side (80 to 130 on the left).
        c.FillRoundedRect(band, 24, Paint::Solid(kInk), 5);
        c.FillRoundedRect(band, 24, Vertical(60, s.dark, 170, s.light));
        // A star on each tail, clear of the title written over the band.
        for (float x : {48.0f, 592.0f})
            c.FillPolygon(Spikes({x, 85}, 5, 22, 9), Paint::Solid(Color::FromHex(0xFFF4B0)));
        return c.ToSprite(name);
    });
}

std::shared_ptr<engine::Sprite> UiArt::Coin() {
    // The key does not include the size, so each icon here has one fixed size; another size would
    // need its own key.
    return Cached("Coin", [] { return Icons::Coin(96); });
}
std::shared_ptr<engine::Sprite> UiArt::Diamond() {
    return Cached("Diamond", [] { return Icons::Diamond(96); });
}
std::shared_ptr<engine::Sprite> UiArt::Bin() {
    return Cached("Bin", [] { return Icons::Bin(128); });
}
std::shared_ptr<engine::Sprite> UiArt::Lock() {
    return Cached("Lock", [] { return Icons::Lock(96); });
}
std::shared_ptr<engine::Sprite> UiArt::Star() {
    return Cached("Star", [] { return Icons::Star(96); });
}
std::shared_ptr<engine::Sprite> UiArt::Arrow() {
    return Cached("Arrow", [] { return Icons::Arrow(96); });
}

}  // namespace content
