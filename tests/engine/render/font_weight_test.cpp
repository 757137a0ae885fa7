// Bold Chinese keeps its strokes apart at every size the interface sets text in: the enclosed
// counters of dense characters (the boxes of 量, 置 and 目) stay open in bold as in the regular
// weight, whichever CJK fonts are installed; Latin bold stays heavier than Latin regular.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

// The enclosed background regions of a rasterised run: counters that no stroke has filled in.
// Anything inked at all counts as stroke, so a counter closed by thickened strokes disappears.
int Counters(const Texture2D& t) {
    const int w = t.width(), h = t.height();
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
    auto clear = [&](int x, int y) { return t.GetPixel32(x, y).a < 40; };
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<std::pair<int, int>> stack;
    int counters = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!clear(x, y) || seen[index(x, y)]) continue;
            bool open = false;
            seen[index(x, y)] = 1;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                open = open || cx == 0 || cy == 0 || cx == w - 1 || cy == h - 1;
                const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto& s : steps) {
                    const int nx = cx + s[0], ny = cy + s[1];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    if (seen[index(nx, ny)] || !clear(nx, ny)) continue;
                    seen[index(nx, ny)] = 1;
                    stack.push_back({nx, ny});
                }
            }
            if (!open) ++counters;
        }
    return counters;
}

int Ink(const Texture2D& t) {
    int ink = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) ink += t.GetPixel32(x, y).a;
    return ink;
}

TEST(FontWeight, BoldChineseKeepsEveryCounterOfTheRegularWeightAtEverySizeUsed) {
    FontLibrary fonts;
    if (!fonts.HasCjk()) GTEST_SKIP() << "no CJK font installed";
    // 背 of 背景音乐 and the boxes of 量, 置 and 目 are where thickened strokes close up first.
    int counted = 0;
    for (const char* glyph : {"背", "量", "置", "目", "面"}) {
        for (int size = 20; size <= 80; size += 2) {
            SCOPED_TRACE(std::string(glyph) + " at " + std::to_string(size));
            auto regular = fonts.Rasterize(glyph, {size, false});
            auto bold = fonts.Rasterize(glyph, {size, true});
            ASSERT_TRUE(regular && bold);
            const int open = Counters(*regular);
            EXPECT_GE(Counters(*bold), open);
            counted += open;
        }
    }
    // The probe sees the counters at all (several per character and size).
    EXPECT_GT(counted, 5 * 31 * 2);
    // Latin bold is still bold.
    auto regular = fonts.Rasterize("Stage 12", {30, false});
    auto bold = fonts.Rasterize("Stage 12", {30, true});
    ASSERT_TRUE(regular && bold);
    EXPECT_GT(Ink(*bold), Ink(*regular) * 11 / 10);
}

}  // namespace
}  // namespace engine
