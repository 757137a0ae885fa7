// The overlays above the panels: the tutorial's dimming mask with its hole and pointing hand, the
// black screen of the return from a battle, and the toasts, which rise over everything.
#include "content/scenes/main_screen_builder.h"
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/guide/guide_mask.h"
#include "game/ui/tips_manager.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using namespace ui;

void BuildGuide(MainScreen& screen) {
    RectTransform* overlay = Fill("GuideManager", screen.canvas);
    Ref<GuideManager> guide = overlay->gameObject()->AddComponent<GuideManager>();
    RectTransform* maskRect = Fill("GuideMask", overlay);
    Ref<GuideMask> mask = maskRect->gameObject()->AddComponent<GuideMask>();
    mask->SetColor(Color(0, 0, 0, 0.6f));
    mask->SetRaycastTarget(true);
    guide->m_GuideMask = mask;
    RectTransform* hand = Place("HandImg", overlay, kBottomLeft, {540, 1080}, {140, 140},
                                {UiArt::kHandTipX, UiArt::kHandTipY});
    AddImage(hand, UiArt::Hand());
    guide->m_HandeImgRT = hand;
    screen.guide = guide;
}

void BuildBlackMask(MainScreen& screen) {
    screen.blackMask = AddImage(Fill("BlackMask", screen.canvas), nullptr, Color::black(), true);
}

void BuildToasts(MainScreen& screen) {
    // Toasts rise into the clear middle of the showcase, between the boost buttons and the armory
    // button and above the gun's name, so they never hide a label the player is reading.
    RectTransform* container = Place("Tips", screen.canvas, kBottomLeft, {540, 1560}, {10, 10});
    Ref<TipsManager> tips = container->gameObject()->AddComponent<TipsManager>();
    tips->m_TipContainer = container;
    tips->m_TipPrefab = UiTemplates::Tip();
    screen.tips = tips;
}

}  // namespace content::scene
