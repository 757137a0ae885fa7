// The fit of the logical screen into windows of several shapes and the mapping of window points.
#include "engine/render/letterbox.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Letterbox, FitsAndMapsWindowPoints) {
    struct Case {
        int windowW, windowH;
        float scale, offsetX, offsetY;
        Vector2 window, logical;
    };
    const Case cases[] = {
        // Exact half size: no bars.
        {540, 1080, 0.5f, 0, 0, {0, 0}, {0, 2160}},
        {540, 1080, 0.5f, 0, 0, {540, 1080}, {1080, 0}},
        {540, 1080, 0.5f, 0, 0, {270, 540}, {540, 1080}},
        // Square window: bars left and right.
        {1080, 1080, 0.5f, 270, 0, {270, 0}, {0, 2160}},
        {1080, 1080, 0.5f, 270, 0, {540, 540}, {540, 1080}},
        {1080, 1080, 0.5f, 270, 0, {100, 540}, {-340, 1080}},  // in the bar: outside the screen
        // Tall window: bars above and below.
        {1080, 3000, 1.0f, 0, 420, {0, 420}, {0, 2160}},
        {1080, 3000, 1.0f, 0, 420, {1080, 2580}, {1080, 0}},
        // Larger than the logical screen.
        {2160, 4320, 2.0f, 0, 0, {1000, 1000}, {500, 1660}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.windowW << "x" << c.windowH << " at " << c.window.x << "," << c.window.y);
        const Letterbox box = Letterbox::Fit(1080, 2160, c.windowW, c.windowH);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.offsetX, c.offsetX);
        EXPECT_FLOAT_EQ(box.offsetY, c.offsetY);
        const Vector2 logical = box.WindowToLogical(c.window);
        EXPECT_NEAR(logical.x, c.logical.x, 1e-3f);
        EXPECT_NEAR(logical.y, c.logical.y, 1e-3f);
        const Vector2 back = box.LogicalToWindow(logical);
        EXPECT_NEAR(back.x, c.window.x, 1e-3f);
        EXPECT_NEAR(back.y, c.window.y, 1e-3f);
    }
    // A degenerate window still gives a usable mapping.
    EXPECT_GT(Letterbox::Fit(1080, 2160, 0, 0).scale, 0.0f);
}

}  // namespace
}  // namespace engine
