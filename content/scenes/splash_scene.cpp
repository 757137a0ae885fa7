// Scene 0, the splash: the maker's logo on its background. LogoZoom lays the logo out, starts the
// native SDK and loads the game scene 3 s later.
#include "content/art/ui_art.h"
#include "content/scenes/scenes.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/logo_zoom.h"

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

    engine::Ref<LogoZoom> zoom = engine::GameObject::Create("LogoZoom")->AddComponent<LogoZoom>();
    zoom->darkSp = content::UiArt::Logo(true);
}
