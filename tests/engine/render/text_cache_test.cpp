// Text runs are rasterised once and reused; colour changes are free; the least recently used run
// is evicted within a byte budget; any text makes a bounded run; missing CJK fonts warn once and
// Latin still draws.
#include "engine/render/text_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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
    const TextStyle style{16, false};
    // Digits are equally wide, so a budget that holds two of them holds any two.
    TextCache probe(fonts);
    probe.Get("1", style);
    probe.Get("2", style);
    TextCache cache(fonts, probe.bytes());
    auto a = cache.Get("1", style);
    cache.Get("2", style);
    cache.Get("1", style);  // 1 is now the most recent
    cache.Get("3", style);  // evicts 2
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.rasterizeCount(), 3u);
    EXPECT_EQ(cache.Get("1", style), a);
    cache.Get("2", style);
    EXPECT_EQ(cache.rasterizeCount(), 4u);

    // The newest run always stays, even alone over the budget.
    TextCache small(fonts, 10);
    small.Get("wide run of text", style);
    small.Get("another wide run", style);
    EXPECT_EQ(small.size(), 1u);
}

TEST(TextCache, HoldsNoMoreThanItsBudgetHoweverManyTextsPass) {
    // A long session shows ever new amounts; the cache must not grow with them.
    FontLibrary fonts;
    const std::size_t budget = 1024u * 1024u;
    TextCache cache(fonts, budget);
    std::size_t largest = 0;
    for (int i = 0; i < 3000; ++i) {
        cache.Get("Gold " + std::to_string(1000 + i * 7) + "K", {36 + i % 3 * 12, i % 2 == 0});
        largest = std::max(largest, cache.bytes());
    }
    EXPECT_LE(largest, budget);
    EXPECT_GT(cache.size(), 10u) << "the budget still holds a screenful of runs";
}

TEST(FontLibrary, AnyTextMakesABoundedRun) {
    FontLibrary fonts;
    const TextStyle style{60, false};
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"a million digits", std::string(1000000, '7')},
        {"a million Chinese characters",
         [] {
             std::string t;
             for (int i = 0; i < 1000000 / 3; ++i) t += "金";
             return t;
         }()},
        {"a long run cut inside a character", std::string(4095, 'a') + "金币"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextMetrics m = fonts.Measure(c.text, style);
        auto run = fonts.Rasterize(c.text, style);
        ASSERT_TRUE(run);
        EXPECT_LE(run->width(), FontLibrary::kMaxRunWidth);
        EXPECT_EQ(static_cast<float>(run->width()), m.width) << "measure and draw agree";
        EXPECT_GT(run->width(), FontLibrary::kMaxRunWidth / 2) << "the width is used, not lost";
    }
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
