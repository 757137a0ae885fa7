// The toast template: a rounded plate that rises from the toast container with its text.
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/generic_tip.h"

namespace content {

// Builds the toast once and returns the same template on later calls. The plate is drawn on the
// root itself, 500 by 96, and the label fills it 12 inside each edge, leaving 476 by 72 for the
// text. The label starts empty and is handed to GenericTip through m_Text; neither it nor the
// plate takes raycasts.
std::shared_ptr<engine::ObjectTemplate> UiTemplates::Tip() {
    static auto made = engine::ObjectTemplate::Make("Tip", [] {
        using namespace ui;
        engine::Ref<engine::GameObject> tip =
            engine::GameObject::Create<engine::RectTransform>("Tip");
        auto* rect = engine::RectTransform::From(tip->transform());
        rect->SetSizeDelta({500, 96});
        AddImage(rect, UiArt::Rounded(), engine::Color(0.05f, 0.05f, 0.1f, 0.85f));
        engine::Ref<engine::Text> text =
            AddText(Fill("Text", rect, 12), "", 42, kTextLight, engine::TextAnchor::MiddleCenter);
        tip->AddComponent<GenericTip>()->m_Text = text;
        return tip;
    });
    return made;
}

}  // namespace content
