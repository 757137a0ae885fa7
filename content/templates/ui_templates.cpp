// UiTemplates: registration of the interface templates under their paths.
#include "content/templates/ui_templates.h"

#include "engine/core/object_template.h"
#include "engine/resources/resources.h"

namespace content {

// Hands each template to Resources under the path constant that names it. A template function not
// called before builds its static here, and later calls return that same template, so the
// registered object is the shared one.
void UiTemplates::Register() {
    using engine::ObjectTemplate;
    using engine::Resources;
    Resources::Register<ObjectTemplate>(kTipPath, Tip());
    Resources::Register<ObjectTemplate>(kSlotItemPath, SlotItem());
    Resources::Register<ObjectTemplate>(kGunStoreItemPath, GunStoreItem());
    Resources::Register<ObjectTemplate>(kChangeGunItemPath, ChangeGunItem());
    Resources::Register<ObjectTemplate>(kGoldFlyPath, GoldFly());
    Resources::Register<ObjectTemplate>(kDiamondFlyPath, DiamondFly());
}

}  // namespace content
