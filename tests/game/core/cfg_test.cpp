// Cfg's screen measures and canvas conversions on the screens the game meets, and that the
// measures stay as they were taken when the screen changes later.
#include "game/core/cfg.h"

#include <gtest/gtest.h>

#include "engine/platform/screen.h"

using engine::Vector3;

namespace {

class CfgTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Screen::SetSize(1080, 2160);
        Cfg::Init();
    }
    static void UseScreen(int w, int h) {
        engine::Screen::SetSize(w, h);
        Cfg::Init();
    }
};

void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

}  // namespace

TEST_F(CfgTest, ConversionsMapCanvasToScreenAndBack) {
    struct Case {
        int w, h;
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

TEST_F(CfgTest, ConversionsDropTheDepth) {
    UseScreen(720, 1280);
    EXPECT_EQ(Cfg::CanvasPositionToScreenPosition({0, 0, 7}).z, 0.0f);
    EXPECT_EQ(Cfg::ScreenPositionToCanvasPosition({0, 0, 7}).z, 0.0f);
}

TEST_F(CfgTest, ScreenRatesFollowTheScreen) {
    struct Case {
        int w, h;
        float rate, widthPixel;
    };
    const Case cases[] = {
        {1080, 1920, 0.5625f, 1215.0f},
        {1080, 2160, 0.5f, 1080.0f},
        {720, 1280, 0.5625f, 1215.0f},
        {1125, 2436, 1125.0f / 2436.0f, 2160.0f * 1125.0f / 2436.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        UseScreen(c.w, c.h);
        EXPECT_EQ(Cfg::curScreenWidth(), c.w);
        EXPECT_EQ(Cfg::curScreenHeight(), c.h);
        EXPECT_FLOAT_EQ(Cfg::ScreenRate(), c.rate);
        EXPECT_FLOAT_EQ(Cfg::curScreenWidthPixel(), c.widthPixel);
    }
    EXPECT_FLOAT_EQ(Cfg::DevelopRate, 0.5f);
}

TEST_F(CfgTest, MeasuresAreNotUpdatedWhenTheScreenChangesLater) {
    UseScreen(720, 1280);
    engine::Screen::SetSize(1080, 1920);
    EXPECT_EQ(Cfg::curScreenWidth(), 720);
    EXPECT_EQ(Cfg::curScreenHeight(), 1280);
    ExpectVector(Cfg::CanvasPositionToScreenPosition({540, 1080, 0}), {720, 1280, 0});
}

TEST_F(CfgTest, CanvasCornersAreHalfTheResolution) {
    ExpectVector(Cfg::CanvasRightTop, Cfg::CanvasResolution * 0.5f);
    ExpectVector(Cfg::CanvasLeftBottom, Cfg::CanvasResolution * -0.5f);
    EXPECT_EQ(Cfg::CanvasResolution.x, Cfg::DevelopWidth);
    EXPECT_EQ(Cfg::CanvasResolution.y, Cfg::DevelopHeigh);
}
