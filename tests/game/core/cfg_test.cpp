// Cfg's screen measures and canvas conversions on the screens the game meets, and that the
// measures stay as they were taken when the screen changes later.
#include "game/core/cfg.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"

using engine::Vector3;

namespace {

// Cfg keeps its measures in static state that the whole test program shares. Each test picks its
// screen through UseScreen, and TearDown puts the 1080x2160 design screen back, so a test that
// follows does not inherit an odd size.
class CfgTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Screen::SetSize(1080, 2160);
        Cfg::Init();
    }
    // The size must be set before Init, because Init is where Cfg takes its measures. In the other
    // order Cfg would still describe the previous screen.
    static void UseScreen(int w, int h) {
        engine::Screen::SetSize(w, h);
        Cfg::Init();
    }
};

// Compares axis by axis, so a failure shows which one is off, and allows the few units in the last
// place that float scaling can cost.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

}  // namespace

TEST_F(CfgTest, ConversionsMapCanvasToScreenAndBack) {
    struct Case {
        int w, h;
        // The scaler is the design size over the screen size: for 720x1280 it is 1080/720 = 1.5
        // and 2160/1280 = 1.6875. Canvas positions count from the centre and screen positions from
        // the left bottom corner, so canvas (-270, 540) becomes (-270 + 540) / 1.5 = 180 and (540
        // + 1080) / 1.6875 = 960. Each row is checked in both directions.
        Vector3 scaler;
        Vector3 canvas;
        Vector3 screen;
    };
    const Case cases[] = {
        {1080, 2160, {1.0f, 1.0f, 0.0f}, {0, 0, 0}, {540, 1080, 0}},
        {1080, 2160, {1.0f, 1.0f, 0.0f}, {-540, -1080, 0}, {0, 0, 0}},
        {720, 1280, {1.5f, 1.6875f, 0.0f}, {540, 1080, 0}, {720, 1280, 0}},
        {720, 1280, {1.5f, 1.6875f, 0.0f}, {-270, 540, 0}, {180, 960, 0}},
        {1080, 1920, {1.0f, 1.125f, 0.0f}, {0, 0, 0}, {540, 960, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        UseScreen(c.w, c.h);
        ExpectVector(Cfg::CanvasToScreenScaler(), c.scaler);
        ExpectVector(Cfg::screenCenter(),
                     {static_cast<float>(c.w) * 0.5f, static_cast<float>(c.h) * 0.5f, 0.0f});
        ExpectVector(Cfg::CanvasPositionToScreenPosition(c.canvas), c.screen);
        ExpectVector(Cfg::ScreenPositionToCanvasPosition(c.screen), c.canvas);
    }
}

// A depth of 7 goes in and exactly 0 must come out, in both directions, so these conversions
// cannot carry a z value through a round trip.
TEST_F(CfgTest, ConversionsDropTheDepth) {
    UseScreen(720, 1280);
    EXPECT_EQ(Cfg::CanvasPositionToScreenPosition({0, 0, 7}).z, 0.0f);
    EXPECT_EQ(Cfg::ScreenPositionToCanvasPosition({0, 0, 7}).z, 0.0f);
}

TEST_F(CfgTest, ScreenRatesFollowTheScreen) {
    struct Case {
        int w, h;
        // The rate is width over height, and the pixel width is that rate times the design height
        // of 2160: 720/1280 = 0.5625 gives 1215.
        float rate, widthPixel;
        // At least as tall for its width as the 1:2 design: the camera and the canvas scaler
        // then adapt to the width.
        bool atLeastAsTallAsTheDesign;
    };
    const Case cases[] = {
        {1080, 1920, 0.5625f, 1215.0f, false},
        {1080, 2160, 0.5f, 1080.0f, true},
        {720, 1280, 0.5625f, 1215.0f, false},
        {1125, 2436, 0.46182266f, 997.53694f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        UseScreen(c.w, c.h);
        EXPECT_EQ(Cfg::curScreenWidth(), c.w);
        EXPECT_EQ(Cfg::curScreenHeight(), c.h);
        EXPECT_FLOAT_EQ(Cfg::ScreenRate(), c.rate);
        EXPECT_FLOAT_EQ(Cfg::curScreenWidthPixel(), c.widthPixel);
        // The design screen itself has a rate of 0.5 and must count as tall enough, so the
        // comparison has to include equality.
        EXPECT_EQ(Cfg::DevelopRate >= Cfg::ScreenRate(), c.atLeastAsTallAsTheDesign);
    }
}

TEST_F(CfgTest, MeasuresAreNotUpdatedWhenTheScreenChangesLater) {
    UseScreen(720, 1280);
    // SetSize is called directly here, not through UseScreen, so that Init does not run. Had the
    // measures followed the screen, the canvas corner below would map to (1080, 1920).
    engine::Screen::SetSize(1080, 1920);
    EXPECT_EQ(Cfg::curScreenWidth(), 720);
    EXPECT_EQ(Cfg::curScreenHeight(), 1280);
    ExpectVector(Cfg::CanvasPositionToScreenPosition({540, 1080, 0}), {720, 1280, 0});
}

TEST_F(CfgTest, TheDesignCanvasCornersAreTheScreensCornersOnEveryScreen) {
    // The shapes lie on both sides of the design, from 1125x2436 (about 0.46) to 1536x2048 (0.75),
    // so the corners fit only if width and height are scaled independently.
    const int screens[][2] = {{1080, 2160}, {720, 1280}, {1125, 2436}, {1536, 2048}};
    for (const auto& screen : screens) {
        const int w = screen[0];
        const int h = screen[1];
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        UseScreen(w, h);
        ExpectVector(Cfg::CanvasPositionToScreenPosition(Cfg::CanvasRightTop),
                     {static_cast<float>(w), static_cast<float>(h), 0});
        ExpectVector(Cfg::CanvasPositionToScreenPosition(Cfg::CanvasLeftBottom), {0, 0, 0});
        // Subtracting the two converted corners cancels the offset of the centre and leaves the
        // span, which must be the full design canvas whatever the screen.
        ExpectVector(
            Cfg::ScreenPositionToCanvasPosition({static_cast<float>(w), static_cast<float>(h), 0}) -
                Cfg::ScreenPositionToCanvasPosition({0, 0, 0}),
            {1080, 2160, 0});
    }
}
