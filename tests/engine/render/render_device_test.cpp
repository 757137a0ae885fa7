// Off-screen frames checked at known pixels: quads with tint and alpha, texture sub-rectangles,
// nine-slices, meshes with vertex colours, masks, text, the y-up convention and PNG output.
#include "engine/render/render_device.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/sdl_window.h"
#include "engine/render/sprite.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

constexpr int kW = 200, kH = 400;

enum class Backend { Offscreen, Window, SdlDrawing };

// A hidden window of the logical size on the dummy video driver.
std::unique_ptr<SdlWindow> HiddenWindow() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowConfig config;
    config.width = kW;
    config.height = kH;
    config.logicalWidth = kW;
    config.logicalHeight = kH;
    config.hidden = true;
    return SdlWindow::Create(config);
}

// Every case runs off-screen (our rasteriser at once), in a window without a GPU (the dummy video
// driver: our rasteriser replays the recorded frame when it is read back) and in a window whose
// renderer draws each call itself, as a GPU does (SDL's software renderer standing in), so all
// three draw the same frame.
class RenderDeviceTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        device = Make();
        ASSERT_TRUE(device);
        device->BeginFrame(Color(0, 0, 0, 1));
    }
    std::unique_ptr<RenderDevice> Make() {
        if (GetParam() == Backend::Offscreen) return RenderDevice::CreateOffscreen(kW, kH);
        if (!window) window = HiddenWindow();
        if (!window) return nullptr;
        if (GetParam() == Backend::Window)
            return RenderDevice::CreateForWindow(window->handle(), kW, kH);
        return RenderDevice::CreateForRenderer(
            SDL_CreateRenderer(window->handle(), -1, SDL_RENDERER_SOFTWARE), kW, kH,
            RenderDevice::RendererUse::SdlDrawing);
    }
    Color32 At(int x, int y) {
        if (!frame) frame = device->Capture();
        return frame->GetPixel32(x, y);
    }
    void Redraw() { frame.reset(); }

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<RenderDevice> device;
    std::shared_ptr<Texture2D> frame;
};

INSTANTIATE_TEST_SUITE_P(Backends, RenderDeviceTest,
                         ::testing::Values(Backend::Offscreen, Backend::Window,
                                           Backend::SdlDrawing),
                         [](const auto& p) {
                             switch (p.param) {
                                 case Backend::Offscreen:
                                     return "Offscreen";
                                 case Backend::Window:
                                     return "Window";
                                 default:
                                     return "SdlDrawing";
                             }
                         });

void ExpectNear(Color32 got, Color32 want, int tolerance = 3) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
}

// Names the pixel in the failure message.
#define EXPECT_PIXEL(got, ...)        \
    do {                              \
        SCOPED_TRACE(#got);           \
        ExpectNear(got, __VA_ARGS__); \
    } while (0)

std::shared_ptr<Texture2D> Solid(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(c);
    return t;
}

TEST_P(RenderDeviceTest, QuadsWithTintAlphaAndSubRects) {
    device->FillRect(Rect(10, 10, 50, 50), Color::red());
    // White texture tinted green at half alpha over the red square.
    auto white = Solid(4, 4, {255, 255, 255, 255});
    device->DrawTexture(white.get(), Rect(30, 10, 60, 50), Rect(0, 0, 1, 1), Color(0, 1, 0, 0.5f));
    // Left half red, right half blue; only the right half is drawn.
    auto halves = Texture2D::Create(2, 1);
    halves->filterMode = FilterMode::Point;
    halves->SetPixel32(0, 0, {255, 0, 0, 255});
    halves->SetPixel32(1, 0, {0, 0, 255, 255});
    auto sprite = Sprite::Create(halves);
    device->DrawSprite(*sprite, Rect(100, 200, 40, 40), Color::white(), Rect(0.5f, 0, 0.5f, 1));

    EXPECT_PIXEL(At(20, 30), {255, 0, 0, 255});
    EXPECT_PIXEL(At(45, 30), {128, 128, 0, 255}, 4);
    EXPECT_PIXEL(At(80, 30), {0, 128, 0, 255}, 4);
    EXPECT_PIXEL(At(101, 201), {0, 0, 255, 255});
    EXPECT_PIXEL(At(138, 238), {0, 0, 255, 255});
    EXPECT_PIXEL(At(150, 300), {0, 0, 0, 255});
}

TEST_P(RenderDeviceTest, YGrowsUpwardsInFramesAndFiles) {
    device->FillRect(Rect(0, 0, 20, 20), Color::red());
    EXPECT_EQ(At(5, 5).r, 255);
    EXPECT_EQ(At(5, kH - 5).r, 0);
    // One file per process and backend: test cases may run in parallel.
    const auto path = std::filesystem::temp_directory_path() /
                      ("merge_range_render_test_" + std::to_string(getpid()) + "_" +
                       std::to_string(static_cast<int>(GetParam())) + ".png");
    ASSERT_TRUE(device->SavePng(path.string()));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(rgba);
    EXPECT_EQ(rgba->w, kW);
    EXPECT_EQ(rgba->h, kH);
    // In the file the bottom-left square sits in the last rows.
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    EXPECT_EQ(bytes[(kH - 5) * rgba->pitch + 5 * 4], 255);
    EXPECT_EQ(bytes[5 * rgba->pitch + 5 * 4], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    std::filesystem::remove(path);
}

TEST_P(RenderDeviceTest, NineSliceKeepsCornersAndStretchesTheRest) {
    // 9 x 9 texture, 3-pixel border: red corners, green edges, blue centre.
    auto tex = Texture2D::Create(9, 9);
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool edgeX = x < 3 || x >= 6, edgeY = y < 3 || y >= 6;
            tex->SetPixel32(x, y,
                            edgeX && edgeY   ? Color32{255, 0, 0, 255}
                            : edgeX || edgeY ? Color32{0, 255, 0, 255}
                                             : Color32{0, 0, 255, 255});
        }
    auto sprite = Sprite::Create(tex, Rect(0, 0, 9, 9), {0.5f, 0.5f}, 100.0f, {3, 3, 3, 3});
    device->DrawSliced(*sprite, Rect(10, 10, 90, 60), Color::white(), true, 2.0f);
    // Borders are 6 pixels on screen at borderScale 2.
    EXPECT_PIXEL(At(12, 12), {255, 0, 0, 255});
    EXPECT_PIXEL(At(97, 67), {255, 0, 0, 255});
    EXPECT_PIXEL(At(12, 40), {0, 255, 0, 255});
    EXPECT_PIXEL(At(55, 12), {0, 255, 0, 255});
    EXPECT_PIXEL(At(55, 40), {0, 0, 255, 255});
    EXPECT_PIXEL(At(18, 40), {0, 0, 255, 255});
    EXPECT_PIXEL(At(5, 5), {0, 0, 0, 255});

    // Without the centre, the middle shows what lies below; a rectangle smaller than the borders
    // shrinks them and stays inside its bounds.
    device->BeginFrame(Color::black());
    Redraw();
    device->DrawSliced(*sprite, Rect(10, 10, 90, 60), Color::white(), false, 2.0f);
    device->DrawSliced(*sprite, Rect(150, 10, 8, 8), Color::white(), true, 2.0f);
    EXPECT_PIXEL(At(55, 40), {0, 0, 0, 255});
    EXPECT_PIXEL(At(12, 40), {0, 255, 0, 255});
    EXPECT_PIXEL(At(151, 11), {255, 0, 0, 255});
    EXPECT_PIXEL(At(159, 11), {0, 0, 0, 255});
}

TEST_P(RenderDeviceTest, MeshTriangleWithVertexColours) {
    const UIVertex v[3] = {
        {{0, 0}, Color::red(), {}}, {{0, 150}, Color::blue(), {}}, {{150, 0}, Color::green(), {}}};
    const int idx[] = {0, 1, 2, 0, 1, 99};  // the second triangle is out of range and dropped
    device->DrawMesh(nullptr, v, idx);
    Color32 nearRed = At(3, 3), nearBlue = At(3, 140), nearGreen = At(140, 3);
    EXPECT_GT(nearRed.r, 200);
    EXPECT_GT(nearBlue.b, 200);
    EXPECT_GT(nearGreen.g, 200);
    EXPECT_LT(nearRed.g + nearRed.b, 60);
    // Beyond the hypotenuse nothing is drawn.
    EXPECT_PIXEL(At(100, 100), {0, 0, 0, 255});
    EXPECT_EQ(device->drawCalls(), 1);
}

TEST_P(RenderDeviceTest, RotatedTexturedQuadGoesThroughTriangles) {
    // A diamond: the square (60, 60)-(140, 140) turned by 45 degrees, in a red texture at half
    // alpha over a white background.
    device->FillRect(Rect(0, 0, kW, kH), Color::white());
    auto red = Solid(8, 8, {255, 0, 0, 255});
    const Vector2 corners[4] = {{100, 43}, {43, 100}, {100, 157}, {157, 100}};
    device->DrawQuad(red.get(), corners, Rect(0, 0, 1, 1), Color(1, 1, 1, 0.5f));
    EXPECT_PIXEL(At(100, 100), {255, 128, 128, 255}, 4);
    EXPECT_PIXEL(At(100, 50), {255, 128, 128, 255}, 4);
    // The bounding box's corners stay white.
    EXPECT_PIXEL(At(50, 50), {255, 255, 255, 255});
    EXPECT_PIXEL(At(150, 150), {255, 255, 255, 255});
    // The diagonal shared by the two triangles (x = 100) is blended once, not twice.
    for (int y = 50; y < 150; y += 7) {
        SCOPED_TRACE(y);
        EXPECT_PIXEL(At(100, y), {255, 128, 128, 255}, 4);
    }
}

TEST(RenderDeviceLetterbox, OffscreenOutputOfAnotherShapeIsLetterboxed) {
    // A 100 x 200 logical screen in a 300 x 300 output: scale 1.5, bars left and right.
    auto device = RenderDevice::CreateOffscreen(100, 200, 300, 300);
    ASSERT_TRUE(device);
    device->BeginFrame(Color::blue());
    EXPECT_FLOAT_EQ(device->letterbox().scale, 1.5f);
    device->FillRect(Rect(0, 0, 50, 100), Color::red());
    device->FillRect(Rect(-100, -100, 400, 110), Color::green());  // spills past the screen
    auto shot = device->Capture();
    ASSERT_EQ(shot->width(), 150);
    ASSERT_EQ(shot->height(), 300);
    EXPECT_PIXEL(shot->GetPixel32(10, 100), {255, 0, 0, 255});
    EXPECT_PIXEL(shot->GetPixel32(140, 290), {0, 0, 255, 255});
    EXPECT_PIXEL(shot->GetPixel32(10, 10), {0, 255, 0, 255});
}

TEST_P(RenderDeviceTest, ClipStackLimitsDrawing) {
    device->PushClipRect(Rect(0, 0, 50, 50));
    device->PushClipRect(Rect(25, 25, 100, 100));  // intersected: 25..50
    device->FillRect(Rect(0, 0, kW, kH), Color::green());
    device->PopClipRect();
    device->FillRect(Rect(0, 0, 20, 20), Color::blue());
    device->PushClipRect(Rect(300, 300, 10, 10));  // off the screen: nothing shows
    device->FillRect(Rect(0, 0, kW, kH), Color::red());
    device->PopClipRect();
    device->PopClipRect();
    device->PopClipRect();  // one pop too many is ignored
    EXPECT_EQ(device->clipDepth(), 0);
    EXPECT_PIXEL(At(30, 30), {0, 255, 0, 255});
    EXPECT_PIXEL(At(10, 30), {0, 0, 0, 255});
    EXPECT_PIXEL(At(10, 10), {0, 0, 255, 255});
    EXPECT_PIXEL(At(60, 60), {0, 0, 0, 255});
}

TEST_P(RenderDeviceTest, TexturesUploadOnceAndAgainAfterApply) {
    if (GetParam() != Backend::SdlDrawing) GTEST_SKIP() << "our rasteriser reads pixels directly";
    auto tex = Solid(2, 2, {255, 0, 0, 255});
    device->DrawTexture(tex.get(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white());
    device->DrawTexture(tex.get(), Rect(20, 0, 10, 10), Rect(0, 0, 1, 1), Color::white());
    const auto uploads = device->uploads();
    tex->Fill({0, 0, 255, 255});
    device->DrawTexture(tex.get(), Rect(40, 0, 10, 10), Rect(0, 0, 1, 1), Color::white());
    EXPECT_EQ(device->uploads(), uploads) << "no upload without Apply";
    tex->Apply();
    device->DrawTexture(tex.get(), Rect(60, 0, 10, 10), Rect(0, 0, 1, 1), Color::white());
    EXPECT_EQ(device->uploads(), uploads + 1);
    EXPECT_PIXEL(At(5, 5), {255, 0, 0, 255});
    EXPECT_PIXEL(At(65, 5), {0, 0, 255, 255});
    // A texture outliving its device is safe, and a new device uploads it afresh.
    device.reset();
    device = Make();
    device->BeginFrame();
    Redraw();
    device->DrawTexture(tex.get(), Rect(0, 0, 10, 10), Rect(0, 0, 1, 1), Color::white());
    EXPECT_PIXEL(At(5, 5), {0, 0, 255, 255});
}

TEST_P(RenderDeviceTest, TextDrawsInsideItsLineBox) {
    const TextStyle style{32, false};
    const std::string text = "Merge 中文";
    const TextMetrics m = device->MeasureText(text, style);
    ASSERT_GT(m.width, 60.0f);
    EXPECT_GE(m.height, 32.0f);
    device->DrawText(text, style, {10, 100}, Color(1, 1, 0.5f, 1));
    int lit = 0, litCjk = 0, outside = 0;
    const int cjkStart = 10 + static_cast<int>(device->MeasureText("Merge ", style).width);
    for (int y = 90; y < 150; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool inBox = x >= 10 && x < 10 + static_cast<int>(m.width) && y >= 100 &&
                               y < 100 + static_cast<int>(m.height);
            const Color32 c = At(x, y);
            if (c.r > 128) {
                if (inBox)
                    ++lit;
                else
                    ++outside;
                if (inBox && x >= cjkStart) ++litCjk;
                EXPECT_LE(c.b, c.r) << "tinted, not white";
            }
        }
    EXPECT_GT(lit, 150);
    EXPECT_GT(litCjk, 60) << "the Chinese glyphs were drawn";
    EXPECT_EQ(outside, 0);
}

// A window without a GPU, shown through SDL's software renderer on a surface: each frame is drawn
// again only where it changed and presented only when something did, and what reaches the
// surface is, pixel for pixel, what the off-screen device draws.
TEST(RasterisedWindow, RedrawsAndPresentsOnlyWhatChanged) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(surface);
    auto window = RenderDevice::CreateForRenderer(SDL_CreateSoftwareRenderer(surface), kW, kH);
    auto offscreen = RenderDevice::CreateOffscreen(kW, kH);
    ASSERT_TRUE(window && offscreen);
    ASSERT_TRUE(window->isRasterisedWindow());
    auto tex = Solid(4, 4, {0, 0, 255, 255});
    auto draw = [&](RenderDevice& d, float x, Color tint) {
        d.BeginFrame(Color(0, 0, 0, 1));
        d.FillRect(Rect(0, 0, kW, kH / 2), Color(1, 0, 0, 0.5f));
        d.DrawTexture(tex.get(), Rect(x, 300, 20, 20), Rect(0, 0, 1, 1), tint);
        d.Present();
    };
    struct Step {
        const char* what;
        float x;
        Color tint;
        bool applyTexture;
        long long redrawn;
        bool presented;
    };
    const Step steps[] = {
        {"the first frame is drawn whole", 10, Color::white(), false, kW * kH, true},
        {"the same frame again draws nothing", 10, Color::white(), false, 0, false},
        {"a moved square draws where it was and where it is", 50, Color::white(), false, 800, true},
        {"a new tint draws the square alone", 50, Color(1, 1, 1, 0.5f), false, 400, true},
        {"a texture applied with new pixels draws where it is used", 50, Color(1, 1, 1, 0.5f), true,
         400, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.applyTexture) {
            tex->Fill({0, 255, 0, 255});
            tex->Apply();
        }
        const std::uint64_t presents = window->presents();
        draw(*window, step.x, step.tint);
        draw(*offscreen, step.x, step.tint);
        EXPECT_EQ(window->lastRedrawnPixels(), step.redrawn);
        EXPECT_EQ(window->presents(), presents + (step.presented ? 1 : 0));
        // The surface holds the frame in its own layout (0x00RRGGBB, rows from the top).
        auto want = offscreen->Capture();
        int differing = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const Color32 c = want->GetPixel32(x, kH - 1 - y);
                const std::uint32_t got = static_cast<const std::uint32_t*>(
                    surface->pixels)[y * (surface->pitch / 4) + x];
                const std::uint32_t expected =
                    (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
                if ((got & 0xFFFFFFu) != expected) ++differing;
            }
        EXPECT_EQ(differing, 0);
    }
    window.reset();
    SDL_FreeSurface(surface);
}

// On the dummy video driver nobody sees the window: frames are recorded but drawn only when they
// are read back.
TEST(RasterisedWindow, OnTheDummyDriverFramesAreDrawnOnlyWhenReadBack) {
    auto window = HiddenWindow();
    ASSERT_TRUE(window);
    auto device = RenderDevice::CreateForWindow(window->handle(), kW, kH);
    ASSERT_TRUE(device && device->isRasterisedWindow());
    for (int frame = 0; frame < 3; ++frame) {
        device->BeginFrame(Color(0, 0, 0, 1));
        device->FillRect(Rect(0, 0, 40, 40), Color(0, 1, 0, 1));
        device->Present();
    }
    EXPECT_EQ(device->presents(), 0u);
    EXPECT_EQ(device->lastRedrawnPixels(), 0);
    auto shot = device->Capture();
    ASSERT_TRUE(shot);
    EXPECT_PIXEL(shot->GetPixel32(20, 20), {0, 255, 0, 255});
    EXPECT_PIXEL(shot->GetPixel32(60, 60), {0, 0, 0, 255});
    EXPECT_EQ(device->lastRedrawnPixels(), kW * kH);
}

}  // namespace
}  // namespace engine
