// Text runs are rasterised once and reused; colour changes are free; the least recently used run
// is evicted; missing CJK fonts warn once and Latin still draws.
#include "engine/render/text_cache.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/render/font_library.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

TEST(TextCache, ReusesRasterisedRunsUntilTheTextChanges) {
    FontLibrary fonts;
    TextCache cache(fonts);
    auto device = RenderDevice::CreateOffscreen(200, 100);
    ASSERT_TRUE(device);
    device->SetTextCache(cache);
    const TextStyle style{20, false};
    for (int frame = 0; frame < 5; ++frame) {
        device->BeginFrame();
        device->DrawText("Coins 120", style, {0, 0}, frame % 2 ? Color::red() : Color::white());
        device->DrawText("Level 3", style, {0, 40}, Color::white());
    }
    EXPECT_EQ(cache.rasterizeCount(), 2u);
    device->DrawText("Coins 121", style, {0, 0}, Color::white());
    EXPECT_EQ(cache.rasterizeCount(), 3u);
    // Bold and size are part of the key; measuring a cached run does not rasterise.
    cache.Get("Level 3", {20, true});
    cache.Get("Level 3", {24, false});
    EXPECT_EQ(cache.rasterizeCount(), 5u);
    EXPECT_GT(cache.Measure("Level 3", {20, true}).width, 0.0f);
    EXPECT_EQ(cache.rasterizeCount(), 5u);
    EXPECT_EQ(cache.Get("", style), nullptr);
}

TEST(TextCache, EvictsTheLeastRecentlyUsedRun) {
    FontLibrary fonts;
    TextCache cache(fonts, 2);
    const TextStyle style{16, false};
    auto a = cache.Get("a", style);
    cache.Get("b", style);
    cache.Get("a", style);  // a is now the most recent
    cache.Get("c", style);  // evicts b
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.rasterizeCount(), 3u);
    EXPECT_EQ(cache.Get("a", style), a);
    cache.Get("b", style);
    EXPECT_EQ(cache.rasterizeCount(), 4u);

    // A pixel budget evicts as well, but the newest run always stays.
    TextCache small(fonts, 100, 10);
    small.Get("wide run of text", style);
    small.Get("another wide run", style);
    EXPECT_EQ(small.size(), 1u);
}

TEST(FontLibrary, MeasuresConsistentLines) {
    FontLibrary fonts;
    const TextStyle style{30, false};
    const TextMetrics ab = fonts.Measure("ab", style), abab = fonts.Measure("abab", style);
    EXPECT_GT(abab.width, 1.8f * ab.width);
    EXPECT_LT(abab.width, 2.2f * ab.width);
    // Every run of a style has the same line height, whatever it contains.
    EXPECT_EQ(fonts.Measure("", style).height, ab.height);
    EXPECT_EQ(fonts.Measure("中文", style).height, ab.height);
    EXPECT_GT(fonts.Measure("ab", {30, true}).width, ab.width * 0.99f);
    EXPECT_GT(fonts.Measure("ab", {60, false}).height, 1.8f * ab.height);
    // Glyphs sit on one baseline inside the line box.
    EXPECT_NEAR(ab.ascent + ab.descent, ab.height, ab.height * 0.2f);
    EXPECT_TRUE(fonts.HasCjk()) << "fonts-wqy-microhei is expected on this machine";
    auto run = fonts.Rasterize("中", style);
    ASSERT_TRUE(run);
    int lit = 0;
    for (Color32 p : run->pixels()) lit += p.a > 128;
    EXPECT_GT(lit, 50);
}

TEST(FontLibrary, WithoutCjkLatinDrawsAndOneWarningIsLogged) {
    LogCapture log;
    Debug::SetEchoToStderr(false);
    FontLibrary fonts;
    FontSources noCjk;
    noCjk.useCjk = false;
    fonts.Configure(noCjk);
    const TextStyle style{24, false};
    auto latin = fonts.Rasterize("Merge", style);
    fonts.Rasterize("合成", style);
    fonts.Measure("合成 Merge", style);
    Debug::SetEchoToStderr(true);
    ASSERT_TRUE(latin);
    EXPECT_GT(latin->width(), 30);
    EXPECT_FALSE(fonts.HasCjk());
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("CJK", LogType::Warning));
}

}  // namespace
}  // namespace engine
