// Scene 0, the splash: the maker's logo on its background. LogoZoom lays the logo out, starts the
// native SDK and loads the game scene 3 s later.
#include "content/art/ui_art.h"
#include "content/scenes/scenes.h"
#include "content/scenes/splash_stand_in.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#if __has_include("game/ui/logo_zoom.h")
#include "game/ui/logo_zoom.h"
#define MERGE_RANGE_HAS_LOGO_ZOOM 1
#endif

void BuildSplashScene() {
    using namespace content::ui;
    engine::Ref<engine::GameObject> canvasObject =
        engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    engine::Transform* canvas = canvasObject->transform();

    AddImage(Fill("QuillonBg", canvas), nullptr, engine::Color::white());
    // The logo starts at its portrait size; LogoZoom sizes it again for the screen it finds.
    engine::RectTransform* logo = Place("QuillonLogo", canvas, kCentre, {0, 0}, {360, 252.84f});
    AddImage(logo, content::UiArt::Logo(false));

#ifdef MERGE_RANGE_HAS_LOGO_ZOOM
    engine::Ref<LogoZoom> zoom = engine::GameObject::Create("LogoZoom")->AddComponent<LogoZoom>();
    zoom->darkSp = content::UiArt::Logo(true);
#else
    // LogoZoom is not in the game yet: this stand-in starts the SDK and loads the game scene
    // after 3 s so that the program still reaches the game. Replace it by LogoZoom when it lands.
    engine::GameObject::Create("LogoZoom")->AddComponent<content::SplashStandIn>();
#endif
}
