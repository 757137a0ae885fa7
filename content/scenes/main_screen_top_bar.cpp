// The top bar: the player's level badge (it opens the profile) with the experience bar, gold with
// the income per second, and diamonds. The reward bursts and the merge's experience flight end
// here, so their icons live in the bar, above its labels.
#include "content/scenes/main_screen_builder.h"
#include "content/scenes/main_screen_showcase.h"
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/slot_controller.h"
#include "game/economy/top_panel.h"
#include "game/ui/effect.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using namespace ui;

void BuildTopBar(MainScreen& screen) {
    // The anchor is the middle of the canvas's top edge, and 85 is half the height of 170, so the
    // bar touches the top edge exactly. A new height needs a new offset.
    RectTransform* bar = Place("TopPanel", screen.canvas, kTop, {0, -85}, {1080, 170});
    // The showcase component is created by BuildMainPage, so that has to run first. Otherwise this
    // is skipped without a sign and the turntable gun is not kept clear of the bar.
    if (screen.showcase) screen.showcase->keepClear.push_back(bar);
    Ref<TopPanel> top = bar->gameObject()->AddComponent<TopPanel>();
    screen.topPanel = top;
    AddImage(Fill("Back", bar), nullptr, Color(0.05f, 0.07f, 0.15f, 0.88f));

    ButtonParts badge =
        IconButton("PlayerInfoBtn", bar, kLeft, {95, 0}, {136, 136}, UiArt::Circle());
    badge.image->SetColor(Color::FromHex(0x2F7FE0));
    top->m_PlayerInfoBtn = badge.button;
    // Siblings are drawn in the order they are added, so the star has to come before the level
    // label to stay behind the number.
    AddImage(Place("Star", badge.rect, kCentre, {0, 0}, {120, 120}), UiArt::Star(),
             Color(1, 1, 1, 0.45f));
    top->m_UserLevel = Label("UserLevel", badge.rect, kCentre, {0, 0}, {120, 100},
                             {.fontSize = 54, .color = kTextLight, .bold = true});

    // The back is centred at 300 and 250 wide, so its left end is at 300 - 125 = 175, which is
    // where the experience bar below has its pivot. Move or resize both together.
    AddImage(Place("ExpBack", bar, kLeft, {300, 0}, {250, 34}), UiArt::RoundedSmall(),
             Color(0, 0, 0, 0.6f));
    // The bar grows from its left end with the experience.
    Ref<engine::Image> exp = AddImage(Place("ExpBar", bar, kLeft, {175, 0}, {250, 34}, {0, 0.5f}),
                                      UiArt::RoundedSmall(), Color::FromHex(0x4ED8FF));
    top->m_UserExpBar = exp;

    RectTransform* goldIcon = Place("GoldImg", bar, kLeft, {480, 22}, {70, 70});
    AddImage(goldIcon, UiArt::Coin());
    top->m_GoldImgRT = goldIcon;
    // The coin covers 445 to 515 and both gold texts start at 530. They end at 790, just before
    // the diamond icon's left edge at 795, so widening them would run into it.
    top->m_Gold = Label("Gold", bar, kLeft, {530, 22}, {260, 60},
                        {.fontSize = 48,
                         .color = kTextLight,
                         .alignment = engine::TextAnchor::MiddleLeft,
                         .bold = true},
                        "", "", {0, 0.5f});
    top->m_Profit = Label("Profit", bar, kLeft, {530, -36}, {260, 50},
                          {.fontSize = 34,
                           .color = kTextGold,
                           .alignment = engine::TextAnchor::MiddleLeft,
                           .bold = true},
                          "", "", {0, 0.5f});

    RectTransform* diamondIcon = Place("DiamondImg", bar, kLeft, {830, 0}, {70, 70});
    AddImage(diamondIcon, UiArt::Diamond());
    top->m_DiamondImgRt = diamondIcon;
    top->m_Diamond = Label("Diamond", bar, kLeft, {880, 0}, {190, 60},
                           {.fontSize = 48,
                            .color = kTextLight,
                            .alignment = engine::TextAnchor::MiddleLeft,
                            .bold = true},
                           "", "", {0, 0.5f});

    // The flights: reward icons, then the merge's experience star and its burst at the badge.
    RectTransform* flying = Fill("FlyingIcons", bar);
    // The parent of the flying icons is filled in after the labels, so that icons placed under it
    // are drawn above them.
    top->m_ObjParent = flying;
    top->m_GoldObj = UiTemplates::GoldFly();
    top->m_DiamondObj = UiTemplates::DiamondFly();

    // Both effects rest at x 95, the centre of the level badge, so the star's resting place is
    // also where the burst shows.
    RectTransform* expFly = Place("AddExpFly", bar, kLeft, {95, 0}, {70, 70});
    AddImage(expFly, UiArt::Star(), Color::FromHex(0x8FF0FF));
    RectTransform* expBurst = Place("AddExpBomb", bar, kLeft, {95, 0}, {220, 220});
    AddImage(expBurst, UiArt::Burst());
    expBurst->gameObject()->AddComponent<Effect>();
    // The merge effects belong to the grid's controller, though they live in this bar.
    // BuildMainPage creates that controller, so it must run before this function, or the links
    // stay unset.
    if (screen.slots) {
        screen.slots->m_AddExpFlyEffect = expFly;
        screen.slots->m_AddExpBombEffect = expBurst;
    }
    // Both start hidden, and nothing here shows them again; that is left to whoever holds the
    // links.
    expFly->gameObject()->SetActive(false);
    expBurst->gameObject()->SetActive(false);
}

}  // namespace content::scene
