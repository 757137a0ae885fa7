// The builders of the game scene's main screen. Each builds one part under the canvas, sets the
// editor values of its components and records in MainScreen what the controller and the other
// parts reference. The game scene calls them in drawing order (later parts draw on top).
#pragma once

#include <array>

#include "engine/core/ref.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class GunAttributeItem;

class BuffPanel;
class ChangeFreeGunPanel;
class ChangeGunPanel;
class DiamondSupplyPanel;
class GoldSupplyPanel;
class GunStorePanel;
class GuideManager;
class MainPage;
class PlayerInfo;
class PlayerLvUpPanel;
class SlotController;
class TipsManager;
class TopPanel;
class UnlockGunPanel;

namespace content::scene {

class ShowcaseFit;

struct MainScreen {
    engine::Transform* canvas = nullptr;

    engine::Ref<TopPanel> topPanel;
    engine::Ref<MainPage> mainPage;
    engine::Ref<SlotController> slots;
    engine::Ref<TipsManager> tips;
    engine::Ref<GuideManager> guide;
    engine::Ref<engine::Image> blackMask;
    // Keeps the turntable gun clear of the controls that the builders hand it.
    engine::Ref<ShowcaseFit> showcase;

    engine::Ref<PlayerInfo> playerInfo;
    engine::Ref<BuffPanel> profitQuicken;
    engine::Ref<BuffPanel> doubleProfit;
    engine::Ref<BuffPanel> autoMerge;
    engine::Ref<BuffPanel> gunSupplyBox;
    engine::Ref<GoldSupplyPanel> goldSupply;
    engine::Ref<DiamondSupplyPanel> diamondSupply;
    engine::Ref<PlayerLvUpPanel> levelUp;
    engine::Ref<UnlockGunPanel> unlockGun;
    engine::Ref<GunStorePanel> store;
    engine::Ref<ChangeGunPanel> changeGun;
    engine::Ref<ChangeFreeGunPanel> freeGun;
};

// The five attribute rows of a gun (damage, rate of fire, magazine, accuracy, reload speed) that
// the new-gun panel and the change-gun carousel show: each row's caption, bar back and bar.
struct AttributeRows {
    std::array<engine::Ref<GunAttributeItem>, 5> items;
    std::array<engine::Ref<engine::Text>, 5> captions;
    std::array<engine::RectTransform*, 5> backs{};
};
AttributeRows BuildAttributeRows(engine::RectTransform* parent, float topY, float step);
// Hands the rows to a gun panel; the new-gun panel and the carousel name their fields alike.
template <typename GunPanel>
void AssignAttributeRows(GunPanel& panel, const AttributeRows& rows) {
    for (const auto& item : rows.items) panel.m_GunAttributeItems.push_back(item);
    panel.m_AtkTxt = rows.captions[0];
    panel.m_RateOfFireTxt = rows.captions[1];
    panel.m_CapacityTxt = rows.captions[2];
    panel.m_AccuracyTxt = rows.captions[3];
    panel.m_ChangeSpeedTxt = rows.captions[4];
    panel.m_AtkImgRT = rows.backs[0];
    panel.m_RateOfFireImgRT = rows.backs[1];
    panel.m_CapacityImgRT = rows.backs[2];
    panel.m_AccuracyImgRT = rows.backs[3];
    panel.m_ChangeSpeedImgRT = rows.backs[4];
}

// The idle page: its buttons and labels, the boost indicators, the supply box, the merge grid
// with its bin, drag image, hint hand and experience flight.
void BuildMainPage(MainScreen& screen);
// The bar at the top: level and experience, gold and income, diamonds, and the burst icons.
void BuildTopBar(MainScreen& screen);
// The profile panel with its three switches.
void BuildProfilePanel(MainScreen& screen);
// The four boost offers, the gold and diamond supplies and the level-up reward.
void BuildOfferPanels(MainScreen& screen);
// The gun store and the change-gun carousel.
void BuildGunListPanels(MainScreen& screen);
// The new-gun panel.
void BuildUnlockGunPanel(MainScreen& screen);
// The free-gun overlay that follows a won challenge, over the battle's result screens.
void BuildFreeGunPanel(MainScreen& screen);
// The tutorial overlay with its hole mask and hand.
void BuildGuide(MainScreen& screen);
// The full-screen black of the return from a battle, and the toasts above everything.
void BuildBlackMask(MainScreen& screen);
void BuildToasts(MainScreen& screen);

}  // namespace content::scene
