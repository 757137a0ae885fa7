// LogoZoom: the splash screen's layout, the one SDK start of the run and the delayed load of the
// game scene.
#include "game/ui/logo_zoom.h"

#include "engine/core/math/color.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/audio_manager.h"
#include "game/services/sdk_manager.h"

// Lays out the splash logo, starts the SDK and schedules the change to the game scene. Start finds
// the logo and sizes it, then queues NextScene by the name registered here, so the two strings
// must match. Update sizes the logo again when the screen's shape flips. Both layouts work from
// the width stored at construction.
LogoZoom::LogoZoom() : width(engine::Screen::width()) {
    RegisterInvokable("NextScene", &LogoZoom::NextScene);
}

LogoZoom::ScreenOrientation LogoZoom::CurrentOrientation() {
    return engine::Screen::height() >= engine::Screen::width() ? ScreenOrientation::Portrait
                                                               : ScreenOrientation::LandscapeLeft;
}

void LogoZoom::Start() {
    orientation = CurrentOrientation();
    logo = engine::GameObject::Find("QuillonLogo");
    if (isDark) {
        constexpr float grey = 18.0f / 255.0f;
        if (engine::Ref<engine::GameObject> bg = engine::GameObject::Find("QuillonBg"))
            if (auto image = bg->GetComponent<engine::Image>())
                image->SetColor(engine::Color(grey, grey, grey, 1.0f));
        if (logo)
            if (auto image = logo->GetComponent<engine::Image>()) image->SetSprite(darkSp);
    }
    // Needs the orientation and logo set above.
    Zoom();
    SDKManager::InitializeSDK();
    Invoke("NextScene", 3.0f);
}

void LogoZoom::Update() {
    const ScreenOrientation now = CurrentOrientation();
    // Layout work happens on a change of shape, not every frame.
    if (now == orientation) return;
    orientation = now;
    Zoom();
}

void LogoZoom::Zoom() {
    // A splash without its logo still starts the SDK and moves on to the game.
    if (!logo) return;
    auto* rect = engine::RectTransform::From(logo->transform());
    if (!rect) return;
    if (orientation == ScreenOrientation::Portrait ||
        orientation == ScreenOrientation::PortraitUpsideDown) {
        // Integer division first: a width of 1080 gives 360 across and about 253 high.
        const auto w = static_cast<float>(width / 3);
        rect->SetSizeDelta({w, w / LogoRatio});
    } else {
        // Here the height comes first: a width of 1920 gives 384 high and about 547 across.
        const auto h = static_cast<float>(width / 5);
        rect->SetSizeDelta({h * LogoRatio, h});
    }
}

void LogoZoom::OnAudioResourceLoadFinish() {
    AudioManager::Instance()->PlayMusic(0, 1.0f, true, 0.0f);
}

void LogoZoom::NextScene() { engine::SceneManager::LoadSceneAsync(1); }
