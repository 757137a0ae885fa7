// The coin and diamond templates of the top bar's reward bursts: a picture that takes no touch.
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

// Builds the gold and the diamond template from one recipe: a 72 by 72 rectangle carrying a single
// picture, with raycasts left off by AddImage's default. GoldFly and DiamondFly differ only in the
// name and sprite function they pass, and each keeps its result in a static, so later calls return
// the same template.
std::shared_ptr<engine::ObjectTemplate> FlyingIcon(const char* name,
                                                   std::shared_ptr<engine::Sprite> (*sprite)()) {
    // The lambda keeps the bare `name` pointer, so it must outlive the template; both callers pass
    // string literals.
    return engine::ObjectTemplate::Make(name, [name, sprite] {
        engine::Ref<engine::GameObject> icon =
            engine::GameObject::Create<engine::RectTransform>(name);
        auto* rect = engine::RectTransform::From(icon->transform());
        rect->SetSizeDelta({72, 72});
        ui::AddImage(rect, sprite());
        return icon;
    });
}

}  // namespace

std::shared_ptr<engine::ObjectTemplate> UiTemplates::GoldFly() {
    static auto made = FlyingIcon("GoldFly", &UiArt::Coin);
    return made;
}

std::shared_ptr<engine::ObjectTemplate> UiTemplates::DiamondFly() {
    static auto made = FlyingIcon("DiamondFly", &UiArt::Diamond);
    return made;
}

}  // namespace content
