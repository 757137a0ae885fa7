// Off-screen frames of small canvases checked at known pixels: hierarchy order, tint and canvas
// group alpha, masks, fills, sprites, a mesh graphic with a hole that also filters raycasts (the
// tutorial overlay's shape), and text that draws without being set again while it is unchanged.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/maskable_graphic.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "ui_test_support.h"

namespace engine::uitest {
namespace {

// A full rectangle with a rectangular hole around a target; touches inside the hole pass.
class HoleMask : public MaskableGraphic, public ICanvasRaycastFilter {
  public:
    // Null means no hole: the mesh falls back to the full rectangle and the filter accepts every
    // point. This is a plain field, so assigning it does not rebuild the mesh; the caller has to
    // mark the vertices dirty as well.
    Ref<RectTransform> target;
    // Returning false makes the overlay miss the touch, which lets the raycast reach what lies
    // beneath. The target is read on each call, so a new one counts for touches at once, without a
    // mesh rebuild.
    bool IsRaycastLocationValid(Vector2 p, const Camera* cam) override {
        return !target || !RectTransformUtility::RectangleContainsScreenPoint(target, p, cam);
    }

  protected:
    // Builds the frame as a ring of two triangles per side between an outer and an inner
    // rectangle. Nothing is drawn over the hole, so no mask or blending is needed to show what is
    // under it.
    void OnPopulateMesh(VertexHelper& vh) override {
        if (!target) {
            MaskableGraphic::OnPopulateMesh(vh);
            return;
        }
        // The target's bounds are taken relative to this overlay's transform, the same space as
        // its own rect, so both sets of corners can share one mesh.
        Bounds b = RectTransformUtility::CalculateRelativeRectTransformBounds(transform(), target);
        Rect r = rectTransform()->rect();
        vh.Clear();
        // Points 0 to 3 are the outer corners and 4 to 7 the hole's, both clockwise from the top
        // left. Outer corner i thus pairs with inner corner i + 4, and the triangle table depends
        // on this order.
        Vector2 pts[8] = {{r.xMin(), r.yMax()},   {r.xMax(), r.yMax()},   {r.xMax(), r.yMin()},
                          {r.xMin(), r.yMin()},   {b.min().x, b.max().y}, {b.max().x, b.max().y},
                          {b.max().x, b.min().y}, {b.min().x, b.min().y}};
        for (Vector2 p : pts) {
            UIVertex v;
            v.position = p;
            v.color = color();
            vh.AddVert(v);
        }
        // Each row is one side: top, right, bottom, left. The top, for instance, is 4-0-1 and
        // 4-1-5, from the hole's upper edge out to the overlay's. All eight triangles wind
        // clockwise.
        const int tris[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
        for (const auto& t : tris) vh.AddTriangle(t[0], t[1], t[2]);
    }
};

// Draws a 200 x 400 scene into an off-screen device of the same size, so the tests can use one set
// of numbers for canvas positions and pixels.
class UiRender : public UiScene {
  protected:
    UiRender() : UiScene(200, 400) {}
    void SetUp() override {
        UiScene::SetUp();
        device = RenderDevice::CreateOffscreen(200, 400);
        // A fatal failure here keeps the test body from running, so Draw never dereferences a null
        // device.
        ASSERT_TRUE(device);
    }
    Ref<Image> Fill(const std::string& name, Vector2 centre, Vector2 size, Color c,
                    RectTransform* parent = nullptr) {
        auto image = At(name, centre, size, parent)->gameObject()->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }
    // Renders the whole scene on the first call and answers later calls from that capture, so many
    // pixels can be checked for one frame. After changing the scene a test must call Redraw, or it
    // reads the old picture.
    Color32 Draw(int x, int y) {
        if (!frame) {
            device->BeginFrame(Color::black());
            UIRenderer::Draw(*device);
            frame = device->Capture();
        }
        return frame->GetPixel32(x, y);
    }
    void Redraw() { frame.reset(); }
    // Allows 3 steps per channel for rounding in blending: half of 255 is 127.5, which may land on
    // 127 or 128. Alpha is not compared.
    static void ExpectColour(Color32 got, Color32 want) {
        EXPECT_NEAR(got.r, want.r, 3);
        EXPECT_NEAR(got.g, want.g, 3);
        EXPECT_NEAR(got.b, want.b, 3);
    }

    std::unique_ptr<RenderDevice> device;
    // Null means the next Draw has to render.
    std::shared_ptr<Texture2D> frame;
};

// Names the pixel in a failure message.
#define Expect(got, ...)                \
    do {                                \
        SCOPED_TRACE(#got);             \
        ExpectColour(got, __VA_ARGS__); \
    } while (0)

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255},
    kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

TEST_F(UiRender, LaterSiblingsDrawOnTopAndGroupsFadeTheirSubtree) {
    Fill("Red", {60, 100}, {60, 60}, Color::red());
    // Red spans x 30 to 90 and green 60 to 120, so x = 40 is red alone and x = 80 lies in the
    // overlap.
    Fill("Green", {90, 100}, {60, 60}, Color::green());
    RectTransform* panel = Box("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Fill("White", {100, 300}, {40, 40}, Color::white(), panel);
    auto group = panel->gameObject()->AddComponent<CanvasGroup>();
    // White at half alpha over the black clear colour gives about 128 per channel, though the
    // image's own colour stays opaque.
    group->SetAlpha(0.5f);
    Expect(Draw(40, 100), kRed);
    Expect(Draw(80, 100), kGreen);  // the overlap shows the later sibling
    Expect(Draw(100, 300), Color32{128, 128, 128, 255});
    Expect(Draw(5, 5), kBlack);
    Redraw();
    panel->gameObject()->SetActive(false);
    Expect(Draw(100, 300), kBlack);
}

TEST_F(UiRender, AMaskClipsItsSubtreeToItsRectangle) {
    RectTransform* window = At("Window", {100, 200}, {40, 40});
    window->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    window->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    // The content spans x 20 to 180 and y 120 to 280, the window x 80 to 120 and y 180 to 220. The
    // two black pixels checked below are inside the content, so only clipping can account for
    // them.
    Fill("Content", {100, 200}, {160, 160}, Color::blue(), window);
    Expect(Draw(100, 200), kBlue);
    Expect(Draw(119, 219), kBlue);
    Expect(Draw(125, 200), kBlack);
    Expect(Draw(100, 160), kBlack);
}

TEST_F(UiRender, FillsSpritesAndNativeSize) {
    auto bar = Fill("Bar", {100, 50}, {100, 20}, Color::green());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    // The bar spans x 50 to 150, so 0.3 fills 50 to 80 from the left; from the right it fills 120
    // to 150.
    bar->SetFillAmount(0.3f);
    Expect(Draw(55, 50), kGreen);
    Expect(Draw(85, 50), kBlack);

    Redraw();
    bar->SetFillOrigin(Image::Right);
    Expect(Draw(145, 50), kGreen);
    Expect(Draw(115, 50), kBlack);

    // A quarter turn clockwise from the top fills the upper-right quarter.
    Redraw();
    auto ring = Fill("Ring", {100, 200}, {80, 80}, Color::white());
    ring->SetType(Image::Type::Filled);
    ring->SetFillOrigin(Image::Origin360Top);
    ring->SetFillAmount(0.25f);
    Expect(Draw(120, 220), kWhite);
    Expect(Draw(80, 220), kBlack);
    Expect(Draw(120, 180), kBlack);
    Redraw();
    // Three quarters clockwise leave just the upper-left quarter empty, which is why (80, 220)
    // stays black.
    ring->SetFillAmount(0.75f);
    Expect(Draw(120, 180), kWhite);
    Expect(Draw(80, 180), kWhite);
    Expect(Draw(80, 220), kBlack);

    // A two-colour sprite drawn at its own size, tinted.
    Redraw();
    ring->gameObject()->SetActive(false);
    auto tex = Texture2D::Create(20, 10);
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 10; ++y)
            tex->SetPixel32(x, y, x < 10 ? kWhite : Color32{0, 0, 255, 255});
    }
    auto icon = Fill("Icon", {100, 300}, {5, 5}, Color(1, 0, 0, 1));
    icon->SetSprite(Sprite::Create(tex));
    // Replaces the 5 x 5 size with the sprite's 20 x 10. The icon then spans x 90 to 110, with the
    // colour change at 100, and x = 112 is just outside.
    icon->SetNativeSize();
    EXPECT_EQ(icon->rectTransform()->rect().size(), Vector2(20, 10));
    Expect(Draw(95, 300), kRed);     // white tinted red
    // Tinting multiplies channel by channel: blue (0, 0, 1) times red (1, 0, 0) is black.
    Expect(Draw(105, 300), kBlack);  // blue tinted red
    Expect(Draw(112, 300), kBlack);
}

TEST_F(UiRender, AMeshGraphicWithAHoleDrawsTheFrameAndPassesTouchesInTheHole) {
    Fill("Button", {100, 200}, {40, 40}, Color::green());
    RectTransform* overlayRect =
        Box("Overlay", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto overlay = overlayRect->gameObject()->AddComponent<HoleMask>();
    overlay->SetColor(Color::blue());
    // Without a target the overlay covers everything and takes every touch.
    Expect(Draw(100, 200), kBlue);
    // The overlay is the later sibling, so it is the front hit while its filter accepts the point.
    EXPECT_EQ(eventSystem->RaycastAll({100, 200}).front().gameObject->name(), "Overlay");

    overlay->target = static_cast<RectTransform*>(canvasRect()->Find("Button"));
    // Without this the mesh built for no target could stay in use and still cover the button.
    overlay->SetVerticesDirty();
    Redraw();
    Expect(Draw(100, 200), kGreen);
    Expect(Draw(70, 200), kBlue);
    Expect(Draw(100, 350), kBlue);
    EXPECT_EQ(eventSystem->RaycastAll({100, 200}).front().gameObject->name(), "Button");
    EXPECT_EQ(eventSystem->RaycastAll({100, 350}).front().gameObject->name(), "Overlay");
}

TEST_F(UiRender, TextDrawsInItsRectangleAndIsNotSetAgainWhileUnchanged) {
    RectTransform* rt = At("Label", {100, 200}, {180, 60});
    auto text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("<b>888</b>");
    // Counts bright pixels in a half-open box. The first box below is exactly the label's
    // rectangle, x 10 to 190 and y 170 to 230.
    auto countLit = [&](int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int x = x0; x < x1; ++x) {
            for (int y = y0; y < y1; ++y) lit += Draw(x, y).r > 128;
        }
        return lit;
    };
    int inside = countLit(10, 170, 190, 230);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(countLit(0, 0, 200, 150), 0);
    // Both counters are read after a frame has been drawn, so they already include the first
    // layout and rasterising; any growth in the loop would be repeated work.
    int layouts = text->layoutCount();
    std::uint64_t rasterised = TextCache::Shared().rasterizeCount();
    for (int i = 0; i < 3; ++i) {
        Redraw();
        // Reading one pixel is enough to render the full frame again.
        Draw(0, 0);
    }
    EXPECT_EQ(text->layoutCount(), layouts);
    EXPECT_EQ(TextCache::Shared().rasterizeCount(), rasterised);
    // Bold and size come from the markup: a bigger size lights more pixels.
    text->SetText("<size=50>888</size>");
    Redraw();
    // The box is 20 taller at both top and bottom than the first, leaving room for the larger
    // glyphs.
    EXPECT_GT(countLit(10, 150, 190, 250), inside);
}

TEST_F(UiRender, AShadowOrAnOutlineDrawsBehindTheTextInItsColour) {
    // White letters on black; the effect is drawn in pure blue, so its pixels are told apart.
    RectTransform* rt = At("Label", {100, 200}, {180, 60});
    auto text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::white());
    text->SetText("<b>888</b>");
    struct Counts {
        int blue = 0, white = 0, blueLeft = 0, blueRight = 0;
    };
    // Forces a new frame on each call, so a change to the text or effect needs no separate Redraw.
    auto count = [&] {
        Redraw();
        Counts c;
        for (int x = 0; x < 200; ++x)
            for (int y = 150; y < 250; ++y) {
                const Color32 p = Draw(x, y);
                // Soft edges of white on black have equal red and blue, so they can't pass as
                // effect pixels. Mixed white and blue edges may fall between the thresholds and
                // count as neither.
                if (p.b > 128 && p.r < 60) {
                    ++c.blue;
                    (x < 100 ? c.blueLeft : c.blueRight) += 1;
                }
                c.white += p.r > 200 && p.b > 200;
            }
        return c;
    };
    const Counts plain = count();
    EXPECT_EQ(plain.blue, 0);

    // A shadow moved right shows on the letters' right-hand edges only; the letters stay on top.
    auto shadow = rt->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectColor(Color(0, 0, 1, 1));
    shadow->SetEffectDistance({3, 0});
    const Counts shadowed = count();
    EXPECT_GT(shadowed.blue, 20);
    EXPECT_NEAR(shadowed.white, plain.white, plain.white / 10);

    // An outline rims every side, so it shows more of its colour than the one-sided shadow.
    Object::Destroy(shadow.get());
    // Runs a frame between destroying the shadow and adding the outline, so the shadow's blue is
    // not mixed into the outline's count.
    harness.Step();
    auto outline = rt->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor(Color(0, 0, 1, 1));
    outline->SetEffectDistance({2, 2});
    const Counts outlined = count();
    EXPECT_GT(outlined.blue, shadowed.blue);
    // The halves meet at x = 100, the centre of the label, so blue has to appear on both sides of
    // the text.
    EXPECT_GT(outlined.blueLeft, 10);
    EXPECT_GT(outlined.blueRight, 10);

    // A disabled effect draws nothing; a faded text fades its effect with it.
    outline->SetEnabled(false);
    EXPECT_EQ(count().blue, 0);
    outline->SetEnabled(true);
    // The effect's own colour keeps alpha 1, so zero blue shows that the text's alpha is applied
    // to it too.
    text->SetColor(Color(1, 1, 1, 0));
    const Counts faded = count();
    EXPECT_EQ(faded.blue, 0);
    EXPECT_EQ(faded.white, 0);
}

}  // namespace
}  // namespace engine::uitest
