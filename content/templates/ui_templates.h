// UiTemplates: the object templates of the main screen's interface, each registered under its
// resource path: the toast, the merge grid's cell, a row of the gun store, a cell of the change-gun
// carousel, and the coin and diamond that fly into the top bar.
#pragma once

#include <memory>

#include "engine/core/math/vector2.h"

namespace engine {
class ObjectTemplate;
}

namespace content {

class UiTemplates {
  public:
    static constexpr const char* kTipPath = "UI/Tip";
    static constexpr const char* kSlotItemPath = "UI/SlotItem";
    static constexpr const char* kGunStoreItemPath = "UI/GunStoreItem";
    static constexpr const char* kChangeGunItemPath = "UI/ChangeGunItem";
    static constexpr const char* kGoldFlyPath = "UI/GoldFly";
    static constexpr const char* kDiamondFlyPath = "UI/DiamondFly";

    // Sizes the grids lay their cells out by.
    static constexpr engine::Vector2 kSlotCellSize{220, 220};
    static constexpr engine::Vector2 kStoreRowSize{900, 190};
    static constexpr engine::Vector2 kChangeGunCellSize{260, 300};

    // A toast: a dark rounded plate with a white label, carrying GenericTip.
    static std::shared_ptr<engine::ObjectTemplate> Tip();
    // A grid cell carrying SlotItem: cell > group > icon, the level badge, the box, the border
    // and glow of the hints, the merge burst and the income popup. Its pivot is its top-left.
    static std::shared_ptr<engine::ObjectTemplate> SlotItem();
    // A store row carrying GunStoreItem: the gun, its name and level, and the four buttons.
    static std::shared_ptr<engine::ObjectTemplate> GunStoreItem();
    // A carousel cell carrying ChangeGunItem, with its selected and unselected backgrounds.
    static std::shared_ptr<engine::ObjectTemplate> ChangeGunItem();
    // One coin and one diamond of the top bar's reward bursts.
    static std::shared_ptr<engine::ObjectTemplate> GoldFly();
    static std::shared_ptr<engine::ObjectTemplate> DiamondFly();

    // Registers every template under its path.
    static void Register();
};

}  // namespace content
