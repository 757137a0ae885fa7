// The two panels that list every gun through the recycling grid: the gun store, a vertical list
// of rows that slides up from the bottom, and the change-gun carousel, a horizontal strip of cards
// around the centre under the chosen gun's information, that slides in from the right.
#include <string>

#include "content/scenes/main_screen_builder.h"
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/gun_attribute_item.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/ui/ui_warp_content.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using namespace ui;

namespace {

// A scroll view: its own rectangle takes the drags, the viewport holds the content, whose origin
// is the viewport's top-left corner (the grid places its cells from there).
struct ScrollParts {
    RectTransform* view = nullptr;
    Ref<engine::ScrollRect> scroll;
    RectTransform* content = nullptr;
};

ScrollParts MakeScrollView(RectTransform* parent, Vector2 at, Vector2 size, Vector2 viewportSize,
                           bool vertical, Color back) {
    ScrollParts parts;
    parts.view = Place("ScrollView", parent, kCentre, at, size);
    AddImage(parts.view, back.a > 0 ? UiArt::Rounded() : nullptr, back, true);
    parts.scroll = parts.view->gameObject()->AddComponent<engine::ScrollRect>();
    parts.scroll->SetHorizontal(!vertical);
    parts.scroll->SetVertical(vertical);
    parts.scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    parts.scroll->SetInertia(true);
    RectTransform* viewport = Place("Viewport", parts.view, kCentre, {0, 0}, viewportSize);
    parts.scroll->SetViewport(viewport);
    parts.content = Place("Content", viewport, kTopLeft, {0, 0}, viewportSize, kTopLeft);
    parts.scroll->SetContent(parts.content);
    return parts;
}

void BuildStore(MainScreen& screen) {
    PanelFrame frame = MakePanelFrame("GunStorePanel", screen.canvas, {960, 1760}, "UI_商店");
    Ref<GunStorePanel> panel = frame.root->gameObject()->AddComponent<GunStorePanel>();
    panel->m_BlackMask = frame.blackMask;
    panel->m_PanelContent = frame.content;
    panel->m_LastEasing = PanelEasing::BottomSlide;
    panel->m_CloseBtn = frame.close.button;

    const Vector2 row = UiTemplates::kStoreRowSize;
    // The list starts just under the title ribbon.
    ScrollParts list = MakeScrollView(frame.content, {0, -40}, {920, 1600}, {row.x, 1570}, true,
                                      Color::FromHex(0xD8C8A8));
    // The list clips its rows to the viewport.
    RectTransform* viewport = list.scroll->viewport();
    AddImage(viewport, nullptr, Color(1, 1, 1, 0.01f), true);
    viewport->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);

    Ref<UIWarpContent> grid = list.view->gameObject()->AddComponent<UIWarpContent>();
    grid->arrangement = UIWarpContent::Arrangement::Vertical;
    grid->maxPerLine = 1;
    grid->cellWidth = row.x;
    grid->cellHeight = row.y;
    grid->cellHeightSpace = 14;
    grid->viewCount = 9;
    grid->scrollRect = list.scroll;
    grid->content = list.content;
    grid->goItemPrefab = UiTemplates::GunStoreItem();
    panel->m_UIWarpContent = grid;
    panel->m_ScrollView = list.view;

    screen.store = panel;
    frame.root->gameObject()->SetActive(false);
}

void BuildChangeGun(MainScreen& screen) {
    PanelFrame frame =
        MakePanelFrame("ChangeGunPanel", screen.canvas, {980, 1720}, "UI_枪械库", {0, -60});
    Ref<ChangeGunPanel> panel = frame.root->gameObject()->AddComponent<ChangeGunPanel>();
    panel->m_BlackMask = frame.blackMask;
    panel->m_PanelContent = frame.content;
    panel->m_LastEasing = PanelEasing::RightSlide;
    panel->m_CloseBtn = frame.close.button;
    RectTransform* content = frame.content;

    // The information area of the gun nearest the centre.
    AddImage(Place("GunBack", content, kCentre, {0, 540}, {520, 300}), UiArt::Glow());
    panel->m_GunImg = AddImage(Place("GunImg", content, kCentre, {0, 540}, {440, 240}), nullptr);
    panel->m_GunImg->SetPreserveAspect(true);
    AddImage(Place("LevelBadge", content, kCentre, {-300, 620}, {90, 66}), UiArt::RoundedSmall(),
             Color::FromHex(0xF2A93B));
    panel->m_GunLvTxt = Label("GunLv", content, kCentre, {-300, 620}, {90, 66},
                              {.fontSize = 40, .color = Color::FromHex(0x262626), .bold = true});
    panel->m_GunNameTxt =
        Label("GunName", content, kCentre, {0, 385}, {800, 70}, {.fontSize = 50, .bold = true});
    panel->m_GunTipTxt = Label("GunTip", content, kCentre, {0, 322}, {900, 60},
                               {.fontSize = 34, .color = Color::FromHex(0x8A3A00), .bold = true});
    AttributeRows rows = BuildAttributeRows(content, 240, 76);
    AssignAttributeRows(*panel, rows);

    // The carousel: one cell wide viewport at the centre, so that the content's rest positions
    // put a cell exactly on the centre and its neighbours show on both sides, as far as the strip
    // reaches: the view clips the cards at the strip's ends, inside the panel.
    const Vector2 cell = UiTemplates::kChangeGunCellSize;
    RectTransform* strip = Place("Strip", content, kCentre, {0, -330}, {920, 360});
    AddImage(strip, UiArt::Rounded(), Color::FromHex(0xD8C8A8));
    ScrollParts carousel =
        MakeScrollView(content, {0, -330}, {920, 360}, cell, false, Color::clear());
    carousel.view->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    // A wheel notch turns the carousel by one card, so that a card rests on the centre after
    // each notch as after a swipe.
    carousel.scroll->SetScrollSensitivity(cell.x);
    RectTransform* barTrack = Place("Scrollbar", content, kCentre, {0, -535}, {700, 24});
    AddImage(barTrack, UiArt::RoundedSmall(), Color(0, 0, 0, 0.25f), true);
    RectTransform* handle = Fill("Handle", barTrack);
    AddImage(handle, UiArt::RoundedSmall(), Color::FromHex(0xE57A0E), true);
    Ref<engine::Scrollbar> scrollbar = barTrack->gameObject()->AddComponent<engine::Scrollbar>();
    scrollbar->SetHandleRect(handle);
    scrollbar->SetDirection(engine::Scrollbar::Direction::LeftToRight);
    carousel.scroll->SetHorizontalScrollbar(scrollbar);

    Ref<UIWarpContent> grid = carousel.view->gameObject()->AddComponent<UIWarpContent>();
    grid->arrangement = UIWarpContent::Arrangement::Horizontal;
    grid->maxPerLine = 1;
    grid->cellWidth = cell.x;
    grid->cellHeight = cell.y;
    grid->viewCount = 6;
    // Two lines before the centred one stay alive, so that the cards left of the centre show.
    grid->m_OffsetHorizontalNum = 2;
    grid->scrollRect = carousel.scroll;
    grid->content = carousel.content;
    grid->goItemPrefab = UiTemplates::ChangeGunItem();
    panel->m_UIWarpContent = grid;
    panel->m_ScrollView = carousel.scroll;

    RectTransform* left = Place("LeftArrow", carousel.view, kLeft, {40, 0}, {80, 80});
    AddImage(left, UiArt::Arrow());
    left->SetLocalScale({-1, 1, 1});
    RectTransform* right = Place("RightArrow", carousel.view, kRight, {-40, 0}, {80, 80});
    AddImage(right, UiArt::Arrow());
    panel->m_LeftArrowRT = left;
    panel->m_RightArrowRT = right;

    panel->m_SelectBtn = MakeButton("SelectBtn", content, kCentre, {0, -680}, {440, 150},
                                    UiColor::Green, "UI_使用枪械", 52)
                             .button;
    screen.changeGun = panel;
    frame.root->gameObject()->SetActive(false);
}

}  // namespace

void BuildGunListPanels(MainScreen& screen) {
    BuildStore(screen);
    BuildChangeGun(screen);
}

}  // namespace content::scene
