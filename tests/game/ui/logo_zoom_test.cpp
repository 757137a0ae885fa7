// Splash screen: the logo is sized from the screen width read at construction, the dark variant
// recolours the background and swaps the sprite, the SDK starts once and the game scene loads
// three seconds after the splash starts.
#include "game/ui/logo_zoom.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_android.h"

using engine::GameObject;
using engine::Ref;

namespace {

class LogoZoomTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::Screen::SetSize(1080, 2160);
        engine::SceneManager::ClearRegistry();
        engine::Application::SetPlatformForTesting(std::nullopt);
        engine::Resources::Clear();
        AdManagerSettings::instance = nullptr;
        engine::JavaBridge::Reset();
    }

    // The splash as the scene builds it: a background, the logo at an arbitrary size and the
    // component, which reads the screen width when it is created.
    void LoadSplash(int screenWidth, int screenHeight, bool dark = false) {
        engine::Screen::SetSize(screenWidth, screenHeight);
        harness.LoadScene([&] {
            Ref<GameObject> canvas = GameObject::Create<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
            bg = GameObject::Create<engine::RectTransform>("QuillonBg", canvas->transform())
                     ->AddComponent<engine::Image>();
            Ref<GameObject> logoObject =
                GameObject::Create<engine::RectTransform>("QuillonLogo", canvas->transform());
            logoRect = static_cast<engine::RectTransform*>(logoObject->transform());
            logoRect->SetSizeDelta({10, 10});
            logoImage = logoObject->AddComponent<engine::Image>();
            zoom = GameObject::Create("LogoZoom")->AddComponent<LogoZoom>();
            zoom->isDark = dark;
            zoom->darkSp = darkSprite;
        });
        harness.Step();
    }

    engine::testing::Harness harness;
    std::shared_ptr<engine::Sprite> darkSprite =
        engine::Sprite::Create(engine::Texture2D::Create(4, 4));
    Ref<LogoZoom> zoom;
    Ref<engine::Image> bg;
    Ref<engine::Image> logoImage;
    engine::RectTransform* logoRect = nullptr;
};

TEST_F(LogoZoomTest, PortraitLogoIsAThirdOfTheWidthAcrossWithTheLogoRatio) {
    // The third is an integer division, so widths that do not divide by 3 round down.
    struct Case {
        int width;
        float logoWidth;
    };
    for (const Case& c :
         {Case{1080, 360}, Case{720, 240}, Case{1242, 414}, Case{1000, 333}, Case{641, 213}}) {
        SCOPED_TRACE(c.width);
        LoadSplash(c.width, c.width * 2);
        EXPECT_EQ(zoom->width, c.width);
        EXPECT_FLOAT_EQ(logoRect->sizeDelta().x, c.logoWidth);
        EXPECT_NEAR(logoRect->sizeDelta().y, c.logoWidth / 1.4238f, 1e-3f);
    }
}

TEST_F(LogoZoomTest, LandscapeLogoIsAFifthOfTheWidthHighAndTurningKeepsTheFirstWidth) {
    LoadSplash(2160, 1080);
    EXPECT_EQ(zoom->orientation, LogoZoom::ScreenOrientation::LandscapeLeft);
    EXPECT_NEAR(logoRect->sizeDelta().x, 432 * 1.4238f, 1e-3f);
    EXPECT_FLOAT_EQ(logoRect->sizeDelta().y, 432);

    // Turned upright: laid out again in the next frame, still from the width read at first.
    engine::Screen::SetSize(1080, 2160);
    harness.Step();
    EXPECT_EQ(zoom->orientation, LogoZoom::ScreenOrientation::Portrait);
    EXPECT_FLOAT_EQ(logoRect->sizeDelta().x, 720);
    EXPECT_NEAR(logoRect->sizeDelta().y, 720 / 1.4238f, 1e-3f);
}

TEST_F(LogoZoomTest, DarkVariantRecoloursTheBackgroundAndSwapsTheLogoSprite) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        LoadSplash(1080, 2160, dark);
        const float want = dark ? 18.0f / 255.0f : 1.0f;
        EXPECT_NEAR(bg->color().r, want, 1e-6f);
        EXPECT_NEAR(bg->color().g, want, 1e-6f);
        EXPECT_NEAR(bg->color().b, want, 1e-6f);
        EXPECT_FLOAT_EQ(bg->color().a, 1.0f);
        EXPECT_EQ(logoImage->sprite() == darkSprite, dark);
    }
}

TEST_F(LogoZoomTest, StartsTheSdkOnceAndLoadsTheGameSceneAfterThreeSeconds) {
    engine::JavaBridge::Reset();
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
    engine::Resources::Register<AdManagerSettings>("AdManagerSettings",
                                                   std::make_shared<AdManagerSettings>());
    AdManagerSettings::instance = nullptr;
    engine::SceneManager::RegisterScene(1, "Game", [] { GameObject::Create("GameRoot"); });

    LoadSplash(1080, 2160);
    const auto sdkStarts = [] {
        return engine::JavaBridge::CallsTo(QuillonMobileAndroid::kSdkClass, "initOrrinAdSdk")
            .size();
    };
    EXPECT_EQ(sdkStarts(), 1u);

    harness.StepSeconds(2.9);
    EXPECT_FALSE(GameObject::Find("GameRoot"));
    EXPECT_TRUE(GameObject::Find("LogoZoom"));

    harness.StepSeconds(0.3);
    EXPECT_TRUE(GameObject::Find("GameRoot"));
    EXPECT_FALSE(GameObject::Find("LogoZoom"));
    EXPECT_EQ(sdkStarts(), 1u);
}

}  // namespace
