// The screens over a running battle: the pause menu with its three switches, the failure
// countdown with the revive offer, the failed screen and the victory screen with its reward rows,
// the advertisement offer and the multiplier roll. The result screens are a dark veil with their
// parts in the middle; the panels fade and pop those parts in themselves.
#include <string>

#include "content/art/battle_art.h"
#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "content/art/ui_art.h"
#include "content/scenes/battle_builder.h"
#include "content/templates/ui_widgets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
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
using content::Paint;
using content::SpriteArt;
using content::UiArt;
using content::UiColor;
using engine::Color;
using engine::Ref;
using engine::Vector2;
namespace ui = content::ui;

namespace {

// The veil the result screens fade in to; the panels take it to 160 of 255.
const Color kVeil(0.0f, 0.0f, 0.0f, 0.627451f);
const Color kGold = ui::kTextGold;

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::Resources::Load<engine::AudioClip>(std::string("Sounds/") + name);
}

// Light text on the veil; long texts (hints and reasons) break into lines.
ui::LabelStyle Light(int size, bool bold = false, bool wrap = false) {
    return {size, ui::kTextLight, engine::TextAnchor::MiddleCenter, bold, wrap};
}

// A screen filling the canvas, inactive until it opens, with a veil that takes the pointer so
// nothing behind it reacts.
engine::RectTransform* Screen(const std::string& name, engine::Transform* parent,
                              Ref<engine::Image>* veil = nullptr) {
    engine::RectTransform* rect = ui::Fill(name, parent);
    Ref<engine::Image> bg = ui::AddImage(ui::Fill("Bg", rect), nullptr, kVeil, true);
    if (veil) *veil = bg;
    rect->gameObject()->SetActive(false);
    return rect;
}

// The advertisement badge at the left end of an offer button, its label moved clear of it.
void AdBadge(const ui::ButtonParts& button) {
    ui::AddImage(ui::Place("AdIcon", button.rect, ui::kLeft, {64, 0}, {88, 88}), UiArt::AdBadge());
    if (button.label) {
        engine::RectTransform* label = engine::RectTransform::From(button.label->transform());
        label->SetOffsetMin({120, label->offsetMin().y});
    }
}

Ref<engine::CanvasGroup> Group(engine::Transform* on) {
    return on->gameObject()->AddComponent<engine::CanvasGroup>();
}

// A row of the pause menu: its label on the left and a switch on the right whose green face shows
// while it is on.
Ref<engine::Toggle> Switch(engine::Transform* parent, const std::string& name,
                           const std::string& key, float y) {
    ui::Label(name + "Label", parent, ui::kCentre, {-130, y}, {440, 90},
              {48, ui::kTextDark, engine::TextAnchor::MiddleLeft, true}, key);
    engine::RectTransform* rect = ui::Place(name, parent, ui::kCentre, {230, y}, {180, 90});
    Ref<engine::Image> off = ui::AddImage(rect, UiArt::Switch(false), Color::white(), true);
    Ref<engine::Image> on = ui::AddImage(ui::Fill("On", rect), UiArt::Switch(true));
    Ref<engine::Toggle> toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(off.get());
    toggle->SetGraphic(on.get());
    return toggle;
}

Ref<PausePanel> BuildPause(engine::Transform* parent) {
    ui::PanelFrame frame = ui::MakePanelFrame("PausePanel", parent, {880, 1040}, "UI_暂停");
    Ref<PausePanel> panel = frame.root->gameObject()->AddComponent<PausePanel>();
    panel->m_PanelContent = frame.content;
    // The menu opens as the battle stops the time scale, and the panel base animates on scaled
    // time, so it appears at once; an entrance would never finish. The dim background does not
    // close it: only resuming or quitting leaves the pause.
    panel->m_LastEasing = PanelEasing::None;
    frame.close.rect->gameObject()->SetActive(false);
    engine::Transform* c = frame.content;
    panel->m_SoundBtn = Switch(c, "SoundBtn", "UI_提示音效", 220);
    panel->m_MusicBtn = Switch(c, "MusicBtn", "UI_背景音乐", 90);
    panel->m_ShockBtn = Switch(c, "ShockBtn", "UI_震动", -40);
    panel->m_CloseBtn = ui::MakeButton("CloseBtn", c, ui::kCentre, {0, -220}, {560, 130},
                                       UiColor::Green, "UI_返回", 52)
                            .button;
    panel->m_QuitStageBtn = ui::MakeButton("QuitStageBtn", c, ui::kCentre, {0, -380}, {560, 130},
                                           UiColor::Orange, "UI_退出本局", 52)
                                .button;
    frame.root->gameObject()->SetActive(false);
    return panel;
}

Ref<CountdownPanel> BuildCountdown(engine::Transform* parent) {
    Ref<engine::Image> veil;
    engine::RectTransform* rect = Screen("CountdownPanel", parent, &veil);
    Ref<CountdownPanel> panel = rect->gameObject()->AddComponent<CountdownPanel>();
    panel->m_Bg = veil;
    panel->m_FailTip =
        ui::Label("FailTip", rect, ui::kCentre, {0, 520}, {940, 200},
                  {68, Color::FromHex(0xFF5A4A), engine::TextAnchor::MiddleCenter, true, true});

    engine::RectTransform* time = ui::Place("TimeGroup", rect, ui::kCentre, {0, 150}, {360, 360});
    panel->m_TimeRT = time;
    panel->m_TimeGroup = Group(time);
    ui::AddImage(ui::Place("TimeBack", time, ui::kCentre, {}, {340, 340}), UiArt::Circle(),
                 Color(0.1f, 0.1f, 0.14f, 0.9f));
    panel->m_TimeImg = ui::AddImage(ui::Place("TimeImg", time, ui::kCentre, {}, {340, 340}),
                                    SpriteArt::Ring("CountdownRing", 256, 28, Color::white()),
                                    Color::FromHex(0xFFC820));
    panel->m_TimeImg->SetType(engine::Image::Type::Filled);
    panel->m_TimeImg->SetFillMethod(engine::Image::FillMethod::Radial360);
    panel->m_TimeNum =
        ui::Label("TimeNum", time, ui::kCentre, {}, {300, 200}, Light(140, true), "", "10");

    ui::ButtonParts ad = ui::MakeButton("AdBtn", rect, ui::kCentre, {0, -220}, {720, 150},
                                        UiColor::Green, "UI_免费复活", 52);
    AdBadge(ad);
    panel->m_AdBtn = ad.button;
    panel->m_AdBtnRT = ad.rect;
    panel->m_AdGroup = Group(ad.rect);
    panel->m_CountdownSound = Clip("countdown_tick");
    return panel;
}

Ref<BattleFailedPanel> BuildFailed(engine::Transform* parent) {
    Ref<engine::Image> veil;
    engine::RectTransform* rect = Screen("BattleFailedPanel", parent, &veil);
    Ref<BattleFailedPanel> panel = rect->gameObject()->AddComponent<BattleFailedPanel>();
    panel->m_Bg = veil;
    panel->m_FailedSprite_CH =
        BattleArt::Banner("FailedCH", "失败", Color::FromHex(0x8A8E98), Color::white(), 600, 170);
    panel->m_FailedSprite_EN =
        BattleArt::Banner("FailedEN", "FAILED", Color::FromHex(0x8A8E98), Color::white(), 600, 170);
    panel->m_FailedImg = ui::AddImage(
        ui::Place("FailedImg", rect, ui::kCentre, {0, 420}, {600, 170}), panel->m_FailedSprite_EN);
    panel->m_StageNum =
        ui::Label("StageNum", rect, ui::kCentre, {0, 250}, {800, 100}, Light(64, true));
    panel->m_Tip = ui::Label("Tip", rect, ui::kCentre, {0, 40}, {880, 160}, Light(44, false, true),
                             "UI_通过失败提示");
    // The way out stands well below where the countdown's revive button was (its lower edge at
    // -295), so that a tap meant for a revive that has just run out never ends the battle.
    engine::RectTransform* close =
        ui::Place("CloseGroup", rect, ui::kCentre, {0, -560}, {560, 130});
    panel->m_CloseGroup = Group(close);
    panel->m_QuitBtn =
        ui::MakeButton("QuitBtn", close, ui::kCentre, {}, {560, 130}, UiColor::Blue, "UI_返回", 52)
            .button;
    panel->m_AudioClip = Clip("failure");
    return panel;
}

// The gold and the diamond reward rows: an icon each (the start of its burst) and "+" and the
// amount.
struct RewardRows {
    engine::RectTransform* gold = nullptr;
    engine::RectTransform* diamond = nullptr;
    engine::RectTransform* goldIcon = nullptr;
    engine::RectTransform* diamondIcon = nullptr;
    Ref<engine::Text> goldText;
    Ref<engine::Text> diamondText;
};

RewardRows MakeRewardRows(engine::Transform* parent, float goldY, float diamondY) {
    RewardRows rows;
    auto row = [&](const std::string& name, std::shared_ptr<engine::Sprite> icon, float y,
                   engine::RectTransform*& iconRect, Ref<engine::Text>& amount) {
        engine::RectTransform* r = ui::Place(name, parent, ui::kCentre, {0, y}, {560, 110});
        iconRect = ui::Place(name + "Img", r, ui::kCentre, {-150, 0}, {100, 100});
        ui::AddImage(iconRect, std::move(icon));
        amount = ui::Label(name + "Num", r, ui::kCentre, {90, 0}, {360, 100},
                           {64, kGold, engine::TextAnchor::MiddleLeft, true});
        return r;
    };
    rows.gold = row("GoldGroup", UiArt::Coin(), goldY, rows.goldIcon, rows.goldText);
    rows.diamond =
        row("DiamondGroup", UiArt::Diamond(), diamondY, rows.diamondIcon, rows.diamondText);
    return rows;
}

Ref<UIRandomPower> BuildRoll(engine::Transform* parent) {
    engine::RectTransform* rect =
        ui::Place("UIRandomPower", parent, ui::kCentre, {0, -170}, {760, 420});
    Ref<UIRandomPower> roll = rect->gameObject()->AddComponent<UIRandomPower>();
    engine::RectTransform* window = ui::Place("Mask", rect, ui::kCentre, {0, 110}, {560, 130});
    ui::AddImage(window, UiArt::Rounded(), Color(0.12f, 0.14f, 0.2f));
    roll->m_Mask = window->gameObject()->AddComponent<engine::Mask>();
    roll->m_Tip1 = ui::Label("Tip1", rect, ui::kCentre, {}, {540, 120},
                             {72, kGold, engine::TextAnchor::MiddleCenter, true});
    roll->m_Tip2 = ui::Label("Tip2", rect, ui::kCentre, {}, {540, 120},
                             {72, kGold, engine::TextAnchor::MiddleCenter, true});
    // The result rows stand side by side, each as wide as its icon and amount, and the pair is
    // centred: a stage that pays gold and diamonds shows both amounts in full.
    engine::RectTransform* results = ui::Place("Results", rect, ui::kCentre, {0, -70}, {1040, 120});
    roll->m_LayoutGroup = results->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    roll->m_LayoutGroup->SetSpacing(60);
    roll->m_LayoutGroup->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    roll->m_LayoutGroup->SetChildForceExpandWidth(false);
    roll->m_LayoutGroup->SetChildControlWidth(true);
    roll->m_LayoutGroup->SetChildControlHeight(false);
    const RewardRows rows = MakeRewardRows(results, 0, 0);
    for (engine::RectTransform* row : {rows.gold, rows.diamond}) {
        auto fit = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        fit->SetSpacing(16);
        fit->SetChildAlignment(engine::TextAnchor::MiddleLeft);
        fit->SetChildForceExpandWidth(false);
        fit->SetChildControlWidth(true);
        fit->SetChildControlHeight(false);
    }
    for (engine::RectTransform* icon : {rows.goldIcon, rows.diamondIcon}) {
        auto size = icon->gameObject()->AddComponent<engine::LayoutElement>();
        size->SetMinWidth(100);
        size->SetPreferredWidth(100);
    }
    roll->m_GoldGroup = rows.gold;
    roll->m_DiamondGroup = rows.diamond;
    roll->m_GoldText = rows.goldText;
    roll->m_DiamondText = rows.diamondText;
    roll->m_GoldImgRT = rows.goldIcon;
    roll->m_DiamondImgRT = rows.diamondIcon;
    roll->m_GoldGroup->gameObject()->SetActive(false);
    roll->m_DiamondGroup->gameObject()->SetActive(false);
    rect->gameObject()->SetActive(false);
    return roll;
}

Ref<BattleVictoryPanel> BuildVictory(engine::Transform* parent) {
    Ref<engine::Image> veil;
    engine::RectTransform* rect = Screen("BattleVictoryPanel", parent, &veil);
    Ref<BattleVictoryPanel> panel = rect->gameObject()->AddComponent<BattleVictoryPanel>();
    panel->m_Bg = veil;
    engine::RectTransform* success =
        ui::Place("SuccessImg", rect, ui::kCentre, {0, 560}, {640, 190});
    panel->m_SuccessImgRT = success;
    panel->m_VictorySprite_CH =
        BattleArt::Banner("VictoryCH", "胜利", Color::FromHex(0xF0B020), Color::white(), 640, 190);
    panel->m_VictorySprite_EN = BattleArt::Banner("VictoryEN", "VICTORY", Color::FromHex(0xF0B020),
                                                  Color::white(), 640, 190);
    panel->m_VictoryImg = ui::AddImage(
        ui::Place("VictoryImg", success, ui::kCentre, {}, {640, 190}), panel->m_VictorySprite_EN);
    panel->m_StageNum =
        ui::Label("StageNum", rect, ui::kCentre, {0, 390}, {800, 100}, Light(64, true));
    const RewardRows rows = MakeRewardRows(rect, 240, 120);
    panel->m_GoldGroupRT = rows.gold;
    panel->m_DiamondGroupRT = rows.diamond;
    panel->m_Gold = rows.goldText;
    panel->m_Diamond = rows.diamondText;
    panel->m_GoldImgRT = rows.goldIcon;
    panel->m_DiamondImgRT = rows.diamondIcon;
    panel->m_UIRandomPower = BuildRoll(rect);
    // The hint stands clear above the roll's window, which rises a little as it shows its result.
    panel->m_Tip = ui::Label("Tip", rect, ui::kCentre, {0, 0}, {880, 120}, Light(40, false, true),
                             "UI_通关成功提示");

    engine::RectTransform* ad = ui::Place("AdGroup", rect, ui::kCentre, {0, -400}, {760, 150});
    panel->m_AdGroupRT = ad;
    panel->m_AdGroup = Group(ad);
    ui::ButtonParts adButton =
        ui::MakeButton("AdBtn", ad, ui::kCentre, {}, {760, 150}, UiColor::Green, "UI_10倍收益", 48);
    AdBadge(adButton);
    // The roll pays three to ten times the stage's reward, so the offer reads "up to" above its
    // "10 times income".
    engine::RectTransform* offer = engine::RectTransform::From(adButton.label->transform());
    offer->SetOffsetMax({offer->offsetMax().x, -58});
    ui::Label("UpTo", adButton.rect, ui::kCentre, {60, 40}, {500, 48}, Light(34, true),
              "UI_最高可得");
    panel->m_AdBtn = adButton.button;
    engine::RectTransform* close =
        ui::Place("CloseGroup", rect, ui::kCentre, {0, -580}, {460, 120});
    panel->m_CloseGroup = Group(close);
    panel->m_CloseBtn =
        ui::MakeButton("CloseBtn", close, ui::kCentre, {}, {460, 120}, UiColor::Grey, "UI_返回", 48)
            .button;
    panel->m_AudioClip = Clip("victory");
    return panel;
}

}  // namespace

BattlePanels BuildPanels(engine::Transform* canvas) {
    engine::RectTransform* root = ui::Fill("BattlePanels", canvas);
    BattlePanels panels;
    panels.pause = BuildPause(root);
    panels.countdown = BuildCountdown(root);
    panels.failed = BuildFailed(root);
    panels.victory = BuildVictory(root);
    return panels;
}

}  // namespace battle_scene
