// The screens over a running battle: the pause menu with its three switches, the failure
// countdown with the revive offer, the failed screen and the victory screen with its reward rows,
// the advertisement offer and the multiplier roll. Each is a dark veil with its content in the
// middle; the panels animate their parts themselves.
#include <string>

#include "content/art/battle_art.h"
#include "content/art/icons.h"
#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "content/scenes/battle_builder.h"
#include "content/templates/battle_ui_kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/battle/battle_failed_panel.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/countdown_panel.h"
#include "game/battle/pause_panel.h"
#include "game/battle/ui_random_power.h"
#include "game/ui/base_panel.h"

namespace battle_scene {

using content::BattleArt;
using content::BattleUiKit;
using content::Icons;
using content::Paint;
using content::SpriteArt;
using engine::Color;
using engine::Ref;
using engine::Vector2;

namespace {

const Color kVeil(0.0f, 0.0f, 0.0f, 0.627451f);
const Color kGreen = Color::FromHex(0x34B04A);
const Color kOrange = Color::FromHex(0xF08A1E);
const Color kBlue = Color::FromHex(0x2F7FE0);
const Color kGrey = Color::FromHex(0x68707C);

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
}

// A panel object filling the canvas, inactive until its screen opens, with a veil that takes the
// pointer so nothing behind it reacts.
engine::RectTransform* Screen(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = BattleUiKit::Fill(name, parent);
    rect->gameObject()->SetActive(false);
    return rect;
}

Ref<engine::Image> Veil(engine::Transform* parent) {
    engine::RectTransform* rect = BattleUiKit::Fill("Bg", parent);
    Ref<engine::Image> image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetColor(kVeil);
    return image;
}

Ref<engine::CanvasGroup> Group(engine::Transform* on) {
    return on->gameObject()->AddComponent<engine::CanvasGroup>();
}

// A row of the pause menu: its label on the left and a switch on the right.
Ref<engine::Toggle> Switch(engine::Transform* parent, const std::string& name,
                           const std::string& key, float y) {
    BattleUiKit::KeyLabel(name + "Label", parent, key, 48, {420, 90}, {0.5f, 0.5f}, {-140, y});
    Ref<engine::Image> track =
        BattleUiKit::Image(name, parent, BattleUiKit::Plate(kGrey), {180, 84}, {0.5f, 0.5f},
                           {200, y}, Color::white(), true);
    track->SetType(engine::Image::Type::Sliced);
    Ref<engine::Image> on =
        BattleUiKit::Image("On", track->transform(), BattleUiKit::Plate(kGreen), {180, 84});
    on->SetType(engine::Image::Type::Sliced);
    BattleUiKit::KeyLabel("OnText", on->transform(), "UI_开", 40, {180, 84});
    BattleUiKit::KeyLabel("OffText", track->transform(), "UI_关", 40, {180, 84}, {0.5f, 0.5f},
                          {0, 0}, Color(1, 1, 1, 0.8f))
        ->transform()
        ->SetAsFirstSibling();
    Ref<engine::Toggle> toggle = track->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(track.get());
    toggle->SetGraphic(on.get());
    return toggle;
}

void BuildPause(engine::Transform* parent) {
    engine::RectTransform* rect = Screen("PausePanel", parent);
    Veil(rect);
    Ref<engine::Image> content = BattleUiKit::Image(
        "Content", rect, BattleUiKit::Plate(Color(0.16f, 0.18f, 0.24f)), {860, 980});
    content->SetType(engine::Image::Type::Sliced);
    content->SetRaycastTarget(true);
    engine::Transform* c = content->transform();
    BattleUiKit::KeyLabel("Title", c, "UI_暂停", 76, {700, 110}, {0.5f, 0.5f}, {0, 380})
        ->SetFontStyle(engine::Text::FontStyle::Bold);
    Ref<PausePanel> panel = rect->gameObject()->AddComponent<PausePanel>();
    panel->m_PanelContent = c;
    // The menu opens as the battle stops the time scale, and the panel base animates on scaled
    // time, so it appears at once; an entrance would never finish.
    panel->m_LastEasing = PanelEasing::None;
    panel->m_SoundBtn = Switch(c, "SoundBtn", "UI_提示音效", 200);
    panel->m_MusicBtn = Switch(c, "MusicBtn", "UI_背景音乐", 70);
    panel->m_ShockBtn = Switch(c, "ShockBtn", "UI_震动", -60);
    panel->m_CloseBtn =
        BattleUiKit::Button("CloseBtn", c, "UI_返回", {560, 120}, {0.5f, 0.5f}, {0, -230}, kGreen);
    panel->m_QuitStageBtn = BattleUiKit::Button("QuitStageBtn", c, "UI_退出本局", {560, 120},
                                                {0.5f, 0.5f}, {0, -380}, kOrange);
}

void BuildCountdown(engine::Transform* parent) {
    engine::RectTransform* rect = Screen("CountdownPanel", parent);
    Ref<CountdownPanel> panel = rect->gameObject()->AddComponent<CountdownPanel>();
    panel->m_Bg = Veil(rect);
    panel->m_FailTip = BattleUiKit::Label("FailTip", rect, "", 76, {960, 120}, {0.5f, 0.5f},
                                          {0, 520}, Color::FromHex(0xFF5A4A));
    panel->m_FailTip->SetFontStyle(engine::Text::FontStyle::Bold);

    engine::RectTransform* time =
        BattleUiKit::Rect("TimeGroup", rect, {360, 360}, {0.5f, 0.5f}, {0, 150});
    panel->m_TimeRT = time;
    panel->m_TimeGroup = Group(time);
    BattleUiKit::Image(
        "TimeBack", time,
        SpriteArt::Circle("CountdownBack", 256, Paint::Solid(Color(0.1f, 0.1f, 0.14f, 0.9f))),
        {340, 340});
    panel->m_TimeImg = BattleUiKit::Image("TimeImg", time,
                                          SpriteArt::Ring("CountdownRing", 256, 28, Color::white()),
                                          {340, 340}, {0.5f, 0.5f}, {}, Color::FromHex(0xFFC820));
    panel->m_TimeImg->SetType(engine::Image::Type::Filled);
    panel->m_TimeImg->SetFillMethod(engine::Image::FillMethod::Radial360);
    panel->m_TimeNum = BattleUiKit::Label("TimeNum", time, "10", 140, {300, 200});
    panel->m_TimeNum->SetFontStyle(engine::Text::FontStyle::Bold);

    panel->m_AdBtn = BattleUiKit::Button("AdBtn", rect, "UI_免费复活", {600, 140}, {0.5f, 0.5f},
                                         {0, -220}, kGreen);
    BattleUiKit::Image("AdIcon", panel->m_AdBtn->transform(), Icons::Arrow(96), {80, 80},
                       {0.0f, 0.5f}, {20, 0});
    panel->m_AdBtnRT = engine::RectTransform::From(panel->m_AdBtn->transform());
    panel->m_AdGroup = Group(panel->m_AdBtn->transform());
    panel->m_CountdownSound = Clip("countdown_tick");
}

void BuildFailed(engine::Transform* parent) {
    engine::RectTransform* rect = Screen("BattleFailedPanel", parent);
    Ref<BattleFailedPanel> panel = rect->gameObject()->AddComponent<BattleFailedPanel>();
    panel->m_Bg = Veil(rect);
    panel->m_FailedSprite_CH =
        BattleArt::Banner("FailedCH", "失败", Color::FromHex(0x8A8E98), Color::white(), 600, 170);
    panel->m_FailedSprite_EN =
        BattleArt::Banner("FailedEN", "FAILED", Color::FromHex(0x8A8E98), Color::white(), 600, 170);
    panel->m_FailedImg = BattleUiKit::Image("FailedImg", rect, panel->m_FailedSprite_EN, {600, 170},
                                            {0.5f, 0.5f}, {0, 420});
    panel->m_StageNum =
        BattleUiKit::Label("StageNum", rect, "", 64, {800, 100}, {0.5f, 0.5f}, {0, 250});
    panel->m_Tip = BattleUiKit::KeyLabel("Tip", rect, "UI_通过失败提示", 44, {900, 100},
                                         {0.5f, 0.5f}, {0, 60}, Color(1, 1, 1, 0.9f));
    engine::RectTransform* close =
        BattleUiKit::Rect("CloseGroup", rect, {560, 130}, {0.5f, 0.5f}, {0, -260});
    panel->m_CloseGroup = Group(close);
    panel->m_QuitBtn =
        BattleUiKit::Button("QuitBtn", close, "UI_返回", {560, 130}, {0.5f, 0.5f}, {0, 0}, kBlue);
    panel->m_AudioClip = Clip("failure");
}

// A reward row: an icon (the start of its burst) and "+" and the amount.
engine::RectTransform* RewardRow(engine::Transform* parent, const std::string& name,
                                 std::shared_ptr<engine::Sprite> icon, float y,
                                 Ref<engine::Text>& amount, engine::RectTransform*& iconRect) {
    engine::RectTransform* row = BattleUiKit::Rect(name, parent, {560, 110}, {0.5f, 0.5f}, {0, y});
    iconRect =
        BattleUiKit::Image(name + "Img", row, std::move(icon), {100, 100}, {0.5f, 0.5f}, {-150, 0})
            ->rectTransform();
    amount = BattleUiKit::Label(name + "Num", row, "", 64, {360, 100}, {0.5f, 0.5f}, {90, 0},
                                Color::FromHex(0xFFE070), engine::TextAnchor::MiddleLeft);
    amount->SetFontStyle(engine::Text::FontStyle::Bold);
    return row;
}

Ref<UIRandomPower> BuildRoll(engine::Transform* parent) {
    engine::RectTransform* rect =
        BattleUiKit::Rect("UIRandomPower", parent, {760, 420}, {0.5f, 0.5f}, {0, -120});
    Ref<UIRandomPower> roll = rect->gameObject()->AddComponent<UIRandomPower>();
    Ref<engine::Image> window =
        BattleUiKit::Image("Mask", rect, BattleUiKit::Plate(Color(0.12f, 0.14f, 0.2f)), {560, 130},
                           {0.5f, 0.5f}, {0, 110});
    window->SetType(engine::Image::Type::Sliced);
    roll->m_Mask = window->gameObject()->AddComponent<engine::Mask>();
    roll->m_Tip1 = BattleUiKit::Label("Tip1", rect, "", 72, {540, 120}, {0.5f, 0.5f}, {},
                                      Color::FromHex(0xFFE070));
    roll->m_Tip2 = BattleUiKit::Label("Tip2", rect, "", 72, {540, 120}, {0.5f, 0.5f}, {},
                                      Color::FromHex(0xFFE070));
    engine::RectTransform* results =
        BattleUiKit::Rect("Results", rect, {740, 120}, {0.5f, 0.5f}, {0, -70});
    roll->m_LayoutGroup = results->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    roll->m_LayoutGroup->SetSpacing(30);
    roll->m_LayoutGroup->SetChildForceExpandWidth(false);
    roll->m_LayoutGroup->SetChildControlWidth(false);
    engine::RectTransform* goldIcon = nullptr;
    engine::RectTransform* diamondIcon = nullptr;
    roll->m_GoldGroup =
        RewardRow(results, "GoldGroup", Icons::Coin(), 0, roll->m_GoldText, goldIcon);
    roll->m_DiamondGroup =
        RewardRow(results, "DiamondGroup", Icons::Diamond(), 0, roll->m_DiamondText, diamondIcon);
    roll->m_GoldImgRT = goldIcon;
    roll->m_DiamondImgRT = diamondIcon;
    roll->m_GoldGroup->gameObject()->SetActive(false);
    roll->m_DiamondGroup->gameObject()->SetActive(false);
    rect->gameObject()->SetActive(false);
    return roll;
}

void BuildVictory(engine::Transform* parent) {
    engine::RectTransform* rect = Screen("BattleVictoryPanel", parent);
    Ref<BattleVictoryPanel> panel = rect->gameObject()->AddComponent<BattleVictoryPanel>();
    panel->m_Bg = Veil(rect);
    engine::RectTransform* success =
        BattleUiKit::Rect("SuccessImg", rect, {640, 190}, {0.5f, 0.5f}, {0, 560});
    panel->m_SuccessImgRT = success;
    panel->m_VictorySprite_CH =
        BattleArt::Banner("VictoryCH", "胜利", Color::FromHex(0xF0B020), Color::white(), 640, 190);
    panel->m_VictorySprite_EN = BattleArt::Banner("VictoryEN", "VICTORY", Color::FromHex(0xF0B020),
                                                  Color::white(), 640, 190);
    panel->m_VictoryImg =
        BattleUiKit::Image("VictoryImg", success, panel->m_VictorySprite_EN, {640, 190});
    panel->m_StageNum =
        BattleUiKit::Label("StageNum", rect, "", 64, {800, 100}, {0.5f, 0.5f}, {0, 390});
    engine::RectTransform* goldIcon = nullptr;
    engine::RectTransform* diamondIcon = nullptr;
    panel->m_GoldGroupRT =
        RewardRow(rect, "GoldGroup", Icons::Coin(), 240, panel->m_Gold, goldIcon);
    panel->m_DiamondGroupRT =
        RewardRow(rect, "DiamondGroup", Icons::Diamond(), 120, panel->m_Diamond, diamondIcon);
    panel->m_GoldImgRT = goldIcon;
    panel->m_DiamondImgRT = diamondIcon;
    panel->m_UIRandomPower = BuildRoll(rect);
    panel->m_Tip = BattleUiKit::KeyLabel("Tip", rect, "UI_通关成功提示", 44, {900, 90},
                                         {0.5f, 0.5f}, {0, -20}, Color(1, 1, 1, 0.9f));

    engine::RectTransform* ad =
        BattleUiKit::Rect("AdGroup", rect, {640, 150}, {0.5f, 0.5f}, {0, -400});
    panel->m_AdGroupRT = ad;
    panel->m_AdGroup = Group(ad);
    panel->m_AdBtn =
        BattleUiKit::Button("AdBtn", ad, "UI_10倍收益", {640, 150}, {0.5f, 0.5f}, {0, 0}, kGreen);
    BattleUiKit::Image("AdIcon", panel->m_AdBtn->transform(), Icons::Star(96), {84, 84},
                       {0.0f, 0.5f}, {24, 0});
    engine::RectTransform* close =
        BattleUiKit::Rect("CloseGroup", rect, {460, 120}, {0.5f, 0.5f}, {0, -580});
    panel->m_CloseGroup = Group(close);
    panel->m_CloseBtn =
        BattleUiKit::Button("CloseBtn", close, "UI_返回", {460, 120}, {0.5f, 0.5f}, {0, 0}, kGrey);
    panel->m_AudioClip = Clip("victory");
}

}  // namespace

void BuildPanels(engine::Transform* canvas) {
    engine::RectTransform* root = BattleUiKit::Fill("BattlePanels", canvas);
    BuildPause(root);
    BuildCountdown(root);
    BuildFailed(root);
    BuildVictory(root);
}

}  // namespace battle_scene
