// The profile panel: the level badge and experience bar, gold, diamonds, the income per second and
// the gold earned in all, and the switches for sound effects, music and vibration. It zooms in.
#include <string>

#include "content/scenes/main_screen_builder.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/main_screen/profile/player_info.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using namespace ui;

namespace {

// A row with an optional icon, a caption and a value on the right.
Ref<engine::Text> ValueRow(RectTransform* content, const std::string& name, float y,
                           std::shared_ptr<engine::Sprite> icon, const std::string& key) {
    // The caller picks y as the row's centre, so the step between rows has to exceed the height of
    // 92: the four value rows stand 105 apart, from 240 down to -75, which leaves gaps of 13.
    RectTransform* row = Place(name, content, kCentre, {0, y}, {780, 92});
    AddImage(row, UiArt::Rounded(), Color::FromHex(0xE9DCC3));
    // The icon is centred 56 from the row's left edge and covers 23 to 89, while a caption starts
    // at 30, so a row has room for only one of them. The callers pass an icon with an empty key,
    // or a null icon with a key.
    if (icon) AddImage(Place("Icon", row, kLeft, {56, 0}, {66, 66}), std::move(icon));
    if (!key.empty())
        Label("Caption", row, kLeft, {30, 0}, {360, 80},
              {.fontSize = 38, .alignment = engine::TextAnchor::MiddleLeft, .bold = true}, key, "",
              {0, 0.5f});
    // A pivot x of 1 pins the label's right end 30 inside the row, so a longer number grows to the
    // left. The text starts empty, and the label is returned for the panel to fill.
    return Label("Value", row, kRight, {-30, 0}, {420, 80},
                 {.fontSize = 42, .alignment = engine::TextAnchor::MiddleRight, .bold = true}, "",
                 "", {1, 0.5f});
}

// A switch row: the caption and a toggle whose check graphic is the "on" face over the "off" one.
Ref<engine::Toggle> SwitchRow(RectTransform* content, const std::string& name, float y,
                              const std::string& key) {
    RectTransform* row = Place(name, content, kCentre, {0, y}, {780, 100});
    Label("Caption", row, kLeft, {30, 0}, {460, 80},
          {.fontSize = 40, .alignment = engine::TextAnchor::MiddleLeft, .bold = true}, key, "",
          {0, 0.5f});
    RectTransform* face = Place("Toggle", row, kRight, {-110, 0}, {160, 80});
    Ref<engine::Image> off = AddImage(face, UiArt::Switch(false), Color::white(), true);
    Ref<engine::Toggle> toggle = face->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(off);
    // As a child of the off face, this image is drawn over it and covers it fully. The toggle
    // shows its graphic only while it is on, so the off face needs no switching of its own.
    Ref<engine::Image> on = AddImage(Fill("On", face), UiArt::Switch(true));
    toggle->SetGraphic(on);
    return toggle;
}

}  // namespace

void BuildProfilePanel(MainScreen& screen) {
    PanelFrame frame = MakePanelFrame("PlayerInfo", screen.canvas, {900, 1300}, "UI_个人信息");
    Ref<PlayerInfo> panel = frame.root->gameObject()->AddComponent<PlayerInfo>();
    panel->m_BlackMask = frame.blackMask;
    panel->m_PanelContent = frame.content;
    panel->m_LastEasing = PanelEasing::Zoom;
    panel->m_CloseBtn = frame.close.button;
    // Everything below hangs from the rectangle the panel also holds as m_PanelContent, so
    // whatever is done to that rectangle carries all the rows along.
    RectTransform* content = frame.content;

    RectTransform* badge = Place("LevelBadge", content, kCentre, {-300, 400}, {150, 150});
    AddImage(badge, UiArt::Circle(), Color::FromHex(0x2F7FE0));
    panel->m_PlayerLv = Label("PlayerLv", badge, kCentre, {0, 0}, {140, 120},
                              {.fontSize = 60, .color = kTextLight, .bold = true});
    AddImage(Place("ExpBack", content, kCentre, {90, 420}, {480, 40}), UiArt::RoundedSmall(),
             Color(0, 0, 0, 0.45f));
    // The back is centred at 90 and 480 wide, so its left end is at 90 - 240 = -150. The bar
    // starts there with its pivot on the left edge, and keeps that end fixed when it is narrowed.
    RectTransform* exp = Place("ExpBar", content, kCentre, {-150, 420}, {480, 40}, {0, 0.5f});
    AddImage(exp, UiArt::RoundedSmall(), Color::FromHex(0x2FB8F0));
    panel->m_PlayerExpBar = exp;
    panel->m_PlayerExpLabel =
        Label("ExpLabel", content, kCentre, {90, 360}, {480, 60}, {.fontSize = 36, .bold = true});

    panel->m_PlayerGold = ValueRow(content, "GoldRow", 240, UiArt::Coin(), "");
    panel->m_PlayerDiamond = ValueRow(content, "DiamondRow", 135, UiArt::Diamond(), "");
    panel->m_Profit = ValueRow(content, "ProfitRow", 30, nullptr, "UI_每秒收益");
    panel->m_AllProfit = ValueRow(content, "AllProfitRow", -75, nullptr, "UI_累计收益");

    // Switch rows are 100 high and stand 120 apart, leaving gaps of 20.
    panel->m_SoundBtn = SwitchRow(content, "SoundRow", -220, "UI_提示音效");
    panel->m_MusicBtn = SwitchRow(content, "MusicRow", -340, "UI_背景音乐");
    panel->m_ShockBtn = SwitchRow(content, "ShockRow", -460, "UI_震动");

    screen.playerInfo = panel;
    frame.root->gameObject()->SetActive(false);
}

}  // namespace content::scene
