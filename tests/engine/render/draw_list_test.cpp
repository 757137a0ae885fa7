// Damage of a draw list: a frame redrawn only inside the damage of its list against the last one
// comes out as the whole frame drawn afresh, over a long seeded run of frames that move, recolour,
// add, remove and reorder commands and change textures; an unchanged frame has no damage, and a
// texture changed with Apply or replaced by another one counts as a change; a replay skips only
// what a wholly opaque copy hides.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/render/texture2d.h"

namespace engine {
namespace {

constexpr int kW = 120, kH = 200;
const PixelBox kWhole{0, 0, kW, kH};

// Odd sums of x and y get the first colour, so the corner pixel (0, 0) has the second one. A later
// test relies on this when it paints that corner in a third colour.
std::shared_ptr<Texture2D> Checker(int size, Color32 a, Color32 b) {
    auto t = Texture2D::Create(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel32(x, y, (x + y) % 2 ? a : b);
    return t;
}

// One drawing command as the test describes it; the list is built from these every frame.
struct Item {
    int kind = 0;  // 0 fill, 1 copy, 2 triangle
    // Boxes are given by two corners, the second one exclusive: the default covers x from 0 to 119
    // and y from 0 to 199.
    PixelBox clip = kWhole;
    float x = 0, y = 0, w = 10, h = 10;
    Color32 color{255, 255, 255, 255};
    // An index into the scene's textures. For a triangle it also decides whether a texture is used
    // at all.
    int texture = 0;
};

struct Scene {
    std::vector<std::shared_ptr<Texture2D>> textures;
    std::vector<Item> items;

    // Rebuilds the list from nothing in item order, which is also the painting order. The opaque
    // clear comes first and covers the whole canvas, so a box that is redrawn later does not blend
    // translucent items over pixels of the last frame.
    void Record(DrawList& list) const {
        list.Reset();
        list.Clear(kWhole, 0, 0, kW, kH, {20, 20, 30, 255});
        for (const Item& it : items) {
            const Texture2D& tex = *textures[static_cast<std::size_t>(it.texture)];
            switch (it.kind) {
                case 0:
                    list.Fill(it.clip, it.x, it.y, it.x + it.w, it.y + it.h, it.color);
                    break;
                case 1:
                    // The texture rectangle is measured in texels, so a 7 by 7 texture passes 0,
                    // 7, 7, 0. One axis runs from the far end back to 0, which turns the picture
                    // over.
                    list.Copy(it.clip, tex, it.x, it.y, it.x + it.w, it.y + it.h, 0,
                              static_cast<float>(tex.height()), static_cast<float>(tex.width()), 0,
                              it.color);
                    break;
                default: {
                    // Vertices take colour as fractions, so a byte of 255 becomes 1.0. The colour
                    // is the same at the three corners.
                    auto v = [&](float x, float y, float u, float vv) {
                        return SoftwareRasterizer::Vertex{x,
                                                          y,
                                                          it.color.r / 255.0f,
                                                          it.color.g / 255.0f,
                                                          it.color.b / 255.0f,
                                                          it.color.a / 255.0f,
                                                          u,
                                                          vv};
                    };
                    // Only odd indices use a texture. With the three textures of the test, index 1
                    // gives a textured triangle and 0 and 2 give a plain one. The corner offsets
                    // make the edges slanted, so the damage box also contains pixels the triangle
                    // does not touch.
                    list.Triangle(it.clip, it.texture % 2 ? &tex : nullptr, v(it.x, it.y, 0, 0),
                                  v(it.x + it.w, it.y + it.h * 0.3f, 1, 0),
                                  v(it.x + it.w * 0.2f, it.y + it.h, 0, 1));
                }
            }
        }
    }
};

// The rasterizer draws straight into the pixel vector, so the vector must not be resized and a
// Canvas should not be copied: the copy's rasterizer would still point at the pixels of the first.
struct Canvas {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, 0u);
    SoftwareRasterizer raster;
    Canvas() { raster.SetTarget(pixels.data(), kW, kH, kW); }
};

// Pixels of `box` in which two canvases differ.
int DifferingIn(const Canvas& a, const Canvas& b, const PixelBox& box) {
    int differing = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const auto i = static_cast<std::size_t>(y * kW + x);
            if (a.pixels[i] != b.pixels[i]) ++differing;
        }
    return differing;
}

Item RandomItem(std::mt19937& rng, int textures) {
    std::uniform_int_distribution<int> kind(0, 2), tex(0, textures - 1), byte(0, 255);
    // Positions start at -10 and reach the far edges while sizes go up to 60, so many items hang
    // over a border and test the cutting at the canvas.
    std::uniform_real_distribution<float> px(-10.0f, kW), py(-10.0f, kH), size(1.0f, 60.0f);
    Item it;
    it.kind = kind(rng);
    it.x = px(rng), it.y = py(rng), it.w = size(rng), it.h = size(rng);
    // Two draws in three give an opaque item, the rest a random alpha. Translucent items make a
    // wrong order or a double drawing visible. Braces evaluate their parts from left to right, so
    // the random numbers are consumed in a fixed order.
    it.color = {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
                static_cast<std::uint8_t>(byte(rng)),
                static_cast<std::uint8_t>(byte(rng) % 3 ? 255 : byte(rng))};
    it.texture = tex(rng);
    // About one item in four gets a clip of its own. It is 10 to 69 pixels wide before being cut
    // at the canvas: x0 = 115 with width 10 ends at 120, not 125. As x0 is at most 119, the clip
    // is never empty.
    if (byte(rng) % 4 == 0) {
        const int x0 = byte(rng) % kW, y0 = byte(rng) % kH;
        it.clip = {x0, y0, std::min(kW, x0 + 10 + byte(rng) % 60),
                   std::min(kH, y0 + 10 + byte(rng) % 80)};
    }
    return it;
}

TEST(DrawListDamage, RedrawingTheDamageGivesTheWholeFrameDrawnAfresh) {
    std::mt19937 rng(2024);
    Scene scene;
    scene.textures = {Checker(4, {255, 0, 0, 255}, {0, 255, 0, 128}),
                      Checker(7, {0, 0, 255, 255}, {255, 255, 0, 255}),
                      Checker(16, {255, 255, 255, 60}, {0, 0, 0, 255})};
    for (int i = 0; i < 40; ++i)
        scene.items.push_back(RandomItem(rng, static_cast<int>(scene.textures.size())));

    // The loop keeps one invariant: at the start of a frame, the kept canvas holds the picture of
    // the shown list. The full replay below sets it up for the first frame.
    DrawList shown, next;
    scene.Record(shown);
    Canvas kept;
    shown.Replay(kept.raster, kWhole);
    std::uniform_int_distribution<int> pick(0, 99);
    for (int frame = 0; frame < 300; ++frame) {
        SCOPED_TRACE(frame);
        // A few changes, each of a kind a game frame makes.
        const int changes = pick(rng) % 4;
        // The count runs from 0 to 3, so about a quarter of the frames change nothing and check
        // that the damage is empty.
        for (int c = 0; c < changes; ++c) {
            auto& items = scene.items;
            const std::size_t at = static_cast<std::size_t>(pick(rng)) % items.size();
            switch (pick(rng) % 7) {
                // The step in x is -4 to 4 whole pixels, the one in y half a pixel, so edges also
                // come to lie between pixel rows.
                case 0:
                    items[at].x += static_cast<float>(pick(rng) % 9) - 4.0f;
                    items[at].y += 0.5f;
                    break;
                case 1:
                    items[at].color.r = static_cast<std::uint8_t>(pick(rng));
                    break;
                case 2:
                    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at),
                                 RandomItem(rng, static_cast<int>(scene.textures.size())));
                    break;
                case 3:
                    // Removing stops at five items, so the list never becomes empty and the
                    // remainder by its size above is always defined.
                    if (items.size() > 5)
                        items.erase(items.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                case 4:
                    if (at + 1 < items.size()) std::swap(items[at], items[at + 1]);
                    break;
                case 5: {
                    // New pixels in a texture, shown after Apply.
                    Texture2D& t = *scene.textures[static_cast<std::size_t>(pick(rng)) % 3];
                    t.SetPixel32(pick(rng) % t.width(), pick(rng) % t.height(),
                                 {static_cast<std::uint8_t>(pick(rng)), 9, 9, 255});
                    t.Apply();
                    break;
                }
                default:
                    // A whole random item is made just for its clip. In about three cases of four
                    // that is the full canvas, so clips are lifted as well as set.
                    items[at].clip = RandomItem(rng, 3).clip;
                    break;
            }
        }
        scene.Record(next);
        const std::vector<PixelBox> damage = DrawList::Damage(shown, next);
        // The reverse is not checked: a change may have no effect, such as swapping the last item,
        // which has no successor, or drawing the same colour again.
        if (changes == 0) {
            EXPECT_TRUE(damage.empty());
        }
        EXPECT_LE(static_cast<int>(damage.size()), DrawList::kMaxDamageBoxes);
        // The whole list is replayed for each box, but confined to it. Boxes may overlap, because
        // the clear at the front of the list makes a second drawing give the same pixels.
        for (const PixelBox& box : damage) next.Replay(kept.raster, box.Intersect(kWhole));
        Canvas fresh;
        next.Replay(fresh.raster, kWhole);
        int differing = 0;
        // The comparison covers the 24000 pixels of the canvas, inside and outside the damage, so
        // a box reported too small shows up as well. ASSERT ends the run at the first bad frame,
        // as its wrong pixels would carry over into the following ones.
        for (std::size_t i = 0; i < fresh.pixels.size(); ++i)
            if (fresh.pixels[i] != kept.pixels[i]) ++differing;
        ASSERT_EQ(differing, 0);
        // The new list becomes the shown one, and the old one is reused as the next, which Record
        // empties first.
        std::swap(shown, next);
    }
}

// A replay skips what lies under a copy that covers its box with opaque pixels, wholly or in
// part; a box under a copy that lets anything through must come out as drawing every command
// does.
TEST(DrawListReplay, OnlyAWhollyOpaqueCoverHidesWhatLiesUnderIt) {
    auto opaque = Checker(8, {200, 40, 40, 255}, {40, 200, 40, 255});
    auto holed = Checker(8, {200, 40, 40, 255}, {40, 200, 40, 255});
    holed->SetPixel32(3, 4, {0, 0, 0, 100});
    holed->Apply();
    // Opaque only in its left half.
    auto half = Checker(8, {200, 40, 40, 255}, {40, 200, 40, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x) half->SetPixel32(x, y, {0, 0, 0, 0});
    half->Apply();
    struct Case {
        const char* what;
        const Texture2D* texture;
        float u1;  // the right edge of the texels copied
        Color32 tint;
        float width;  // of the copy on the target; 80 is one texel per 10 pixels
    };
    const Case cases[] = {
        {"an opaque texture", opaque.get(), 8, {255, 255, 255, 255}, 80},
        {"one see-through texel", holed.get(), 8, {255, 255, 255, 255}, 80},
        {"the opaque half of a texture", half.get(), 4, {255, 255, 255, 255}, 80},
        {"the whole of that texture", half.get(), 8, {255, 255, 255, 255}, 80},
        {"a translucent tint", opaque.get(), 8, {255, 255, 255, 254}, 80},
        {"scaled and filtered", opaque.get(), 8, {255, 255, 255, 255}, 73.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.Clear(kWhole, 0, 0, kW, kH, {20, 20, 30, 255});
        list.Fill(kWhole, 5, 5, 110, 190, {250, 250, 250, 255});
        list.Copy(kWhole, *c.texture, 10, 20, 10 + c.width, 100, 0, 8, c.u1, 0, c.tint);
        Canvas direct;
        direct.raster.Clear(0, 0, kW, kH, {20, 20, 30, 255});
        direct.raster.Fill(5, 5, 110, 190, {250, 250, 250, 255});
        direct.raster.Copy(*c.texture, 10, 20, 10 + c.width, 100, 0, 8, c.u1, 0, c.tint);
        // A box inside the copy, and one it covers only in part (drawn around the copy).
        for (const PixelBox& box : {PixelBox{15, 30, 60, 90}, PixelBox{0, 10, 120, 150}}) {
            Canvas replayed;
            list.Replay(replayed.raster, box);
            EXPECT_EQ(DifferingIn(replayed, direct, box), 0);
        }
    }
}

// A large face of one opaque colour hides a rectangle inside it; boxes that it covers wholly or in
// part come out as drawing every command does, whatever the face's shape.
TEST(DrawListReplay, ALargeSolidFaceHidesOnlyWhatItDraws) {
    std::mt19937 rng(31);
    std::uniform_real_distribution<float> px(-30.0f, kW + 30.0f), py(-30.0f, kH + 30.0f);
    std::uniform_int_distribution<int> at(0, kH - 1);
    auto corner = [&] {
        return SoftwareRasterizer::Vertex{px(rng), py(rng), 0.2f, 0.7f, 0.4f, 1, 0, 0};
    };
    for (int t = 0; t < 200; ++t) {
        SCOPED_TRACE(t);
        const SoftwareRasterizer::Vertex a = corner(), b = corner(), c = corner();
        DrawList list;
        list.Clear(kWhole, 0, 0, kW, kH, {20, 20, 30, 255});
        list.Fill(kWhole, 5, 5, 110, 190, {250, 250, 250, 255});
        list.Triangle(kWhole, nullptr, a, b, c);
        Canvas direct;
        direct.raster.Clear(0, 0, kW, kH, {20, 20, 30, 255});
        direct.raster.Fill(5, 5, 110, 190, {250, 250, 250, 255});
        direct.raster.Triangle(nullptr, a, b, c);
        const int y0 = at(rng), y1 = std::min(kH, y0 + 1 + at(rng) / 2);
        for (const PixelBox& box : {kWhole, PixelBox{at(rng) % kW, y0, kW, y1}}) {
            Canvas replayed;
            list.Replay(replayed.raster, box);
            EXPECT_EQ(DifferingIn(replayed, direct, box), 0);
        }
    }
}

TEST(DrawListDamage, ChangesOfTexturesCount) {
    auto base = Checker(4, {255, 0, 0, 255}, {0, 0, 255, 255});
    auto copy = [](DrawList& list, const Texture2D& t) {
        list.Reset();
        list.Copy(kWhole, t, 10, 20, 30, 40, 0, 4, 4, 0, {255, 255, 255, 255});
    };
    struct Case {
        const char* what;
        std::function<const Texture2D&()> change;
        bool damaged;
    };
    // Declared outside the cases so that the replacement texture is still alive when the two lists
    // are compared, after the function that made it has returned.
    std::shared_ptr<Texture2D> other;
    // The cases share one texture and depend on their order: the second sets a pixel without
    // applying it, and the third applies that same pending pixel. The last case shows that equal
    // size and pixels are not enough; a different texture object counts as a change.
    const Case cases[] = {
        {"the same texture untouched", [&]() -> const Texture2D& { return *base; }, false},
        {"pixels set without Apply stay unseen",
         [&]() -> const Texture2D& {
             base->SetPixel32(0, 0, {0, 255, 0, 255});
             return *base;
         },
         false},
        {"pixels set and applied",
         [&]() -> const Texture2D& {
             base->Apply();
             return *base;
         },
         true},
        {"another texture of the same size and pixels",
         [&]() -> const Texture2D& {
             other = Checker(4, {255, 0, 0, 255}, {0, 0, 255, 255});
             return *other;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList before, after;
        copy(before, *base);
        // The change happens here, after the first list was recorded and before the second one is,
        // as it would between two frames.
        copy(after, c.change());
        const std::vector<PixelBox> damage = DrawList::Damage(before, after);
        if (c.damaged) {
            ASSERT_EQ(damage.size(), 1u);
            // The damage must be exactly the rectangle of the copy, neither the whole canvas nor a
            // box grown by a margin.
            EXPECT_EQ(damage[0], (PixelBox{10, 20, 30, 40}));
        } else {
            EXPECT_TRUE(damage.empty());
        }
    }
}

}  // namespace
}  // namespace engine
