// Placeholder art: every picture is drawn (not blank), antialiased, and has the expected colours
// at known points; gun silhouettes differ by type and gun colours by level.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/art/art_canvas.h"
#include "content/art/gun_art.h"
#include "content/art/icons.h"
#include "content/art/sprite_art.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace content {
namespace {

using engine::Color;
using engine::Color32;
using engine::Sprite;

// The pixel at a point given on the 0..1 square of the sprite.
Color32 At(const Sprite& s, float u, float v) {
    // The cast cuts down to a whole pixel, so u and v must stay below 1: on a 128-pixel side 0.5
    // reads pixel 64, but 1.0 would ask for pixel 128, one past the last. Reading the size from
    // the texture lets the same point work at any icon size.
    const auto& t = *s.texture();
    return t.GetPixel32(static_cast<int>(u * static_cast<float>(t.width())),
                        static_cast<int>(v * static_cast<float>(t.height())));
}

// Pixels with alpha 0 go into neither count, so a blank picture leaves both at zero.
struct Coverage {
    int opaque = 0, partial = 0;
};
Coverage Measure(const Sprite& s) {
    Coverage c;
    for (Color32 p : s.texture()->pixels()) {
        if (p.a == 255)
            ++c.opaque;
        else if (p.a > 0)
            ++c.partial;
    }
    return c;
}

// Names the colour test that failed.
using Check = std::function<bool(Color32)>;
// The red, white and gold ranges do not overlap, so a pixel passes one of them at most: green
// below 90 rules out gold, and blue below 120 rules out white. These three ignore alpha;
// Transparent looks at nothing else.
bool Reddish(Color32 p) { return p.r > 180 && p.g < 90 && p.b < 90; }
bool Whitish(Color32 p) { return p.r > 220 && p.g > 220 && p.b > 220; }
bool Goldish(Color32 p) { return p.r > 200 && p.g > 140 && p.b < 120; }
bool Transparent(Color32 p) { return p.a == 0; }

TEST(Icons, DrawnAntialiasedAndColouredWhereExpected) {
    // One point on one icon. An icon with several distinct parts has several rows, and the
    // coverage checks run again for each.
    struct Case {
        const char* name;
        std::shared_ptr<Sprite> sprite;
        float u, v;
        Check check;
    };
    // Offsets written as n / 128 are pixels from the centre of a 128-pixel icon: 0.5 + 16 / 128
    // reads pixel 80, 16 to the right of pixel 64. The crosshair gap goes 20 both across and up,
    // about 28 from the centre, which falls between the dot and the ring at 38 and off both axes.
    const Case cases[] = {
        {"coin rim", Icons::Coin(), 0.5f, 0.1f, Goldish},
        {"coin star", Icons::Coin(), 0.5f, 0.5f,
         [](Color32 p) { return p.r > 240 && p.g > 220 && p.b > 140; }},
        {"coin corner", Icons::Coin(), 0.02f, 0.02f, Transparent},
        {"diamond", Icons::Diamond(), 0.45f, 0.4f,
         [](Color32 p) { return p.b > 180 && p.b > p.r + 60; }},
        {"diamond corner", Icons::Diamond(), 0.05f, 0.05f, Transparent},
        {"lock body", Icons::Lock(), 0.3f, 0.3f, Goldish},
        {"lock shackle hole", Icons::Lock(), 0.5f, 0.62f, Transparent},
        {"box ribbon", Icons::Box(), 0.5f, 0.3f,
         [](Color32 p) { return p.r > 230 && p.g > 180 && p.b < 100; }},
        {"bin body", Icons::Bin(), 0.32f, 0.4f,
         [](Color32 p) { return std::abs(p.r - p.b) < 60 && p.g > 70; }},
        {"star", Icons::Star(), 0.5f, 0.5f, Goldish},
        {"arrow", Icons::Arrow(), 0.4f, 0.5f,
         [](Color32 p) { return p.g > 150 && p.g > p.r + 50; }},
        {"target centre", Icons::Target(), 0.5f, 0.5f, Reddish},
        {"target white ring", Icons::Target(), 0.5f + 16.0f / 128.0f, 0.5f, Whitish},
        {"target red ring", Icons::Target(), 0.5f + 28.0f / 128.0f, 0.5f, Reddish},
        {"hostage head", Icons::Hostage(), 0.5f, 0.81f,
         [](Color32 p) { return p.r > 220 && p.g > 170 && p.b > 130; }},
        {"hostage shirt", Icons::Hostage(), 0.5f, 0.62f,
         [](Color32 p) { return p.b > 200 && p.r < 80; }},
        {"dynamite", Icons::Dynamite(), 0.3f, 0.2f, Reddish},
        {"drum", Icons::Drum(), 0.7f, 0.2f, Reddish},
        {"drum sign", Icons::Drum(), 0.42f, 0.4f,
         [](Color32 p) { return p.r > 230 && p.g > 180 && p.b < 100; }},
        {"crosshair dot", Icons::Crosshair(), 0.5f, 0.5f, Whitish},
        {"crosshair ring", Icons::Crosshair(), 0.5f + 38.0f / 128.0f, 0.5f, Whitish},
        {"crosshair gap", Icons::Crosshair(), 0.5f + 20.0f / 128.0f, 0.5f + 20.0f / 128.0f,
         Transparent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.sprite);
        EXPECT_EQ(c.sprite->texture()->width(), 128);
        const Coverage cov = Measure(*c.sprite);
        // A tenth of the picture is 1638 of its 16384 pixels.
        EXPECT_GT(cov.opaque, 128 * 128 / 10) << "drawn, not blank";
        EXPECT_GT(cov.partial, 40) << "edges are antialiased";
        const Color32 p = At(*c.sprite, c.u, c.v);
        EXPECT_TRUE(c.check(p)) << int(p.r) << "," << int(p.g) << "," << int(p.b) << ","
                                << int(p.a);
    }
    // Sizes scale the drawing.
    auto small = Icons::Star(32);
    EXPECT_EQ(small->texture()->width(), 32);
    EXPECT_TRUE(Goldish(At(*small, 0.5f, 0.5f)));
}

TEST(GunArt, LevelsHaveClearlyDifferentColours) {
    // Channels run from 0 to 1, so no two colours are further apart than about 1.73 and the first
    // pair always replaces this start value.
    float nearest = 10.0f;
    for (int a = 1; a <= 25; ++a)
        for (int b = a + 1; b <= 25; ++b) {
            const Color x = GunArt::LevelColor(a), y = GunArt::LevelColor(b);
            nearest =
                std::min(nearest, std::sqrt((x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) +
                                            (x.b - y.b) * (x.b - y.b)));
        }
    EXPECT_GT(nearest, 0.15f);
    // Levels outside 1 to 25 take the colour of the nearest end.
    EXPECT_EQ(GunArt::LevelColor(0), GunArt::LevelColor(1));
    EXPECT_EQ(GunArt::LevelColor(99), GunArt::LevelColor(25));
}

TEST(GunArt, SilhouettesDifferByTypeAndBodiesShowTheLevelColour) {
    // Entry type - 1 holds that gun's shape, one flag per pixel; the pairs are compared once all
    // six are in.
    std::vector<std::vector<bool>> masks;
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        // The same level for every type, so that its colour is one known value to compare with.
        auto gun = GunArt::Gun(type, 7);
        ASSERT_TRUE(gun);
        EXPECT_EQ(gun->texture()->width(), 256);
        EXPECT_EQ(gun->texture()->height(), 128);
        const Coverage cov = Measure(*gun);
        EXPECT_GT(cov.opaque, 256 * 128 / 8);
        EXPECT_GT(cov.partial, 100);
        // The middle of the body (every gun has one around x 110-130, y 76-80) is near the level
        // colour.
        const Color want = GunArt::LevelColor(7);
        // GetPixel gives channels as fractions, so the 0.2 allowed below is a fifth of the full
        // range and leaves room for shading on the body.
        const Color got = gun->texture()->GetPixel(120, 78);
        EXPECT_NEAR(got.r, want.r, 0.2f);
        EXPECT_NEAR(got.g, want.g, 0.2f);
        EXPECT_NEAR(got.b, want.b, 0.2f);
        std::vector<bool> mask;
        for (Color32 p : gun->texture()->pixels()) mask.push_back(p.a > 128);
        masks.push_back(std::move(mask));
    }
    // Any two types overlap in well under 90 % of their combined shape.
    for (std::size_t a = 0; a < masks.size(); ++a)
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            // Shared pixels over combined pixels: 3000 shared out of 4000 covered by either gun
            // gives 0.75 and passes, while identical shapes give 1.
            int both = 0, either = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            EXPECT_LT(static_cast<float>(both) / static_cast<float>(either), 0.8f)
                << a + 1 << " vs " << b + 1;
        }
    // The same type at another level differs only in colour.
    auto other = GunArt::Gun(4, 20);
    auto same = GunArt::Gun(4, 7);
    EXPECT_NE(other->texture()->GetPixel32(120, 78), same->texture()->GetPixel32(120, 78));
    // Full alpha shows that the differing pixel lies on the gun and not in the empty surroundings.
    EXPECT_EQ(other->texture()->GetPixel32(120, 78).a, 255);
}

TEST(SpriteArt, PanelsRingsAndGradients) {
    const Color green = Color::FromHex(0x30A040), black(0.1f, 0.1f, 0.1f);
    auto panel = SpriteArt::RoundedPanel("panel", 64, 48, 16, Paint::Solid(green), black, 3);
    // One more than the corner radius of 16.
    EXPECT_FLOAT_EQ(panel->border().x, 17.0f);
    EXPECT_TRUE(panel->hasBorder());
    EXPECT_EQ(panel->texture()->GetPixel32(0, 0).a, 0) << "rounded corner";
    EXPECT_EQ(panel->texture()->GetPixel32(32, 24), green.To32());
    // Row 1 lies within the 3-pixel outline. The outline's green is about 26 and the fill's is
    // 160, so 60 tells them apart.
    const Color32 edge = panel->texture()->GetPixel32(32, 1);
    EXPECT_LT(edge.g, 60) << "outline";

    auto ring = SpriteArt::Ring("ring", 100, 10, Color::white());
    // The three points lie in the hole, on the band and outside the circle: row 94 is about 44
    // from the centre, between the inner radius 40 and the outer 50, and (1, 1) is about 69 away.
    EXPECT_EQ(ring->texture()->GetPixel32(50, 50).a, 0);
    EXPECT_EQ(ring->texture()->GetPixel32(50, 94).a, 255);
    EXPECT_EQ(ring->texture()->GetPixel32(1, 1).a, 0);

    auto grad = SpriteArt::VerticalGradient("bg", 4, 100, Color::blue(), Color::red());
    EXPECT_GT(grad->texture()->GetPixel32(2, 0).b, 245);
    EXPECT_GT(grad->texture()->GetPixel32(2, 99).r, 245);
    // One row changes a channel by about 2.5, so a tolerance of 6 allows the midpoint to be some
    // two rows off.
    const Color32 mid = grad->texture()->GetPixel32(2, 50);
    EXPECT_NEAR(mid.r, 128, 6);
    EXPECT_NEAR(mid.b, 128, 6);
}

TEST(ArtCanvas, TransparentEdgesCarryTheShapesColour) {
    // Filtering a sprite mixes its edge with the transparent pixels beside it; those must hold
    // the shape's colour, not black, or every edge gets a dark fringe.
    ArtCanvas canvas(16, 16);
    // The square covers pixels 4 to 11 with sharp corners on whole pixels, so column 3 is wholly
    // outside yet touches the shape.
    canvas.FillRoundedRect(engine::Rect(4, 4, 8, 8), 0, Paint::Solid(Color::red()));
    auto texture = canvas.ToTexture("red");
    const Color32 beside = texture->GetPixel32(3, 8);
    EXPECT_EQ(beside.a, 0);
    EXPECT_EQ(beside.r, 255);
    EXPECT_EQ(texture->GetPixel32(8, 8), (Color32{255, 0, 0, 255}));
    // Four pixels away diagonally, the colour has not spread and the pixel stays all zero.
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace content
