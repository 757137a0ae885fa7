// The panels that present a gun: the new-gun panel, where two old guns slide together into the
// new one, its attribute bars grow one by one and its diamonds are offered; and the free-gun
// overlay after a won challenge, which reveals the free gun rising one level. The attribute rows
// are shared with the change-gun carousel.
#include <string>

#include "content/scenes/main_screen_builder.h"
#include "content/sounds/sound_library.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/gun_attribute_item.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/ui/effect.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using namespace ui;

// Builds five rows under parent and returns their captions, bar backs and items in parallel
// arrays, so one index reaches the three parts of the same attribute. topY is the centre of the
// first row and each later row sits step lower. A row is step - 8 high, which leaves a gap of 8
// between neighbours.
AttributeRows BuildAttributeRows(RectTransform* parent, float topY, float step) {
    // kKeys and kTypes are paired by position only, so both must be reordered or extended
    // together, along with the loop bound. The fourth key and the fourth enum name are different
    // words, so one can't be derived from the other.
    static const char* const kKeys[5] = {"UI_伤害", "UI_射速", "UI_弹夹容量", "UI_精确度",
                                         "UI_换弹速度"};
    static const GunAttributeType kTypes[5] = {GunAttributeType::伤害, GunAttributeType::射速,
                                               GunAttributeType::弹夹容量, GunAttributeType::精准度,
                                               GunAttributeType::换弹速度};
    AttributeRows rows;
    for (int i = 0; i < 5; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // With topY 210 and step 78 the row centres come out at 210, 132, 54, -24 and -102, each
        // row 70 high.
        RectTransform* row = Place(std::string("Attribute_") + kKeys[i], parent, kCentre,
                                   {0, topY - step * static_cast<float>(i)}, {940, step - 8});
        rows.captions[at] =
            Label("Caption", row, kLeft, {10, 0}, {270, 60},
                  {.fontSize = 31, .alignment = engine::TextAnchor::MiddleLeft, .bold = true},
                  kKeys[i], "", {0, 0.5f});
        // The back has the same start (285), height and left pivot as the bar built below, so a
        // bar as wide as FullWidth covers its back exactly.
        RectTransform* back =
            Place("BarBack", row, kLeft, {285, 0}, {GunAttributeItem::FullWidth, 36}, {0, 0.5f});
        AddImage(back, UiArt::RoundedSmall(), Color(0, 0, 0, 0.2f));
        rows.backs[at] = back;
        // The bar's width is the attribute; it grows from the left end of its back.
        RectTransform* bar = Place("Bar", row, kLeft, {285, 0}, {0, 36}, {0, 0.5f});
        // The bar is built with width 0, so nothing of it shows until its width is set at run
        // time.
        AddImage(bar, UiArt::RoundedSmall(), Color::FromHex(0x3CC45A));
        // The item component sits on the row itself, not on the bar, and reaches the bar and the
        // value text through the handles set here. A row whose handles were left unset would have
        // nothing to resize or write to.
        Ref<GunAttributeItem> item = row->gameObject()->AddComponent<GunAttributeItem>();
        item->m_GunAttributeType = kTypes[i];
        item->m_AttributeBarRT = bar;
        item->m_AttributeNumTxt =
            Label("Value", row, kRight, {-10, 0}, {100, 60},
                  {.fontSize = 34, .alignment = engine::TextAnchor::MiddleRight, .bold = true}, "",
                  "", {1, 0.5f});
        rows.items[at] = item;
    }
    return rows;
}

// Needs screen.canvas to exist already. The shared panel frame supplies the mask, content and
// close button, which are copied into the panel's fields; the rest is placed by offsets from the
// centre of the content. The finished panel is published in screen.unlockGun and its root is
// switched off as the last step.
void BuildUnlockGunPanel(MainScreen& screen) {
    PanelFrame frame = MakePanelFrame("UnlockGunPanel", screen.canvas, {980, 1640}, "UI_新解锁");
    Ref<UnlockGunPanel> panel = frame.root->gameObject()->AddComponent<UnlockGunPanel>();
    panel->m_BlackMask = frame.blackMask;
    panel->m_PanelContent = frame.content;
    // This panel is set to Fade, unlike the reward panels, which are set to Zoom.
    panel->m_LastEasing = PanelEasing::Fade;
    panel->m_CloseBtn = frame.close.button;
    RectTransform* content = frame.content;

    AddImage(Place("Glow", content, kCentre, {0, 540}, {560, 340}), UiArt::Glow());
    // The three gun pictures share this helper, so they lie on one line at y 540. They start
    // without a sprite because the guns are not known while the scene is built, and keeping the
    // aspect lets a picture of another shape fit its box undistorted.
    auto gun = [&](const char* name, float x, Vector2 size) {
        Ref<engine::Image> image = AddImage(Place(name, content, kCentre, {x, 540}, size), nullptr);
        image->SetPreserveAspect(true);
        return image;
    };
    // The old guns start at equal distances left and right of x 0, where the new gun stands, so
    // both have the same 300 to travel to meet there.
    panel->m_OldGunLeftImg = gun("OldGunLeftImg", -300, {300, 170});
    panel->m_OldGunRightImg = gun("OldGunRightImg", 300, {300, 170});
    panel->m_GunImg = gun("GunImg", 0, {460, 250});
    RectTransform* burst = Place("MergeEffect", content, kCentre, {0, 540}, {520, 520});
    AddImage(burst, UiArt::Burst());
    panel->m_MergeEffect = burst->gameObject()->AddComponent<Effect>();
    // The burst is centred on the meeting point and stays inactive, so it is not seen before the
    // merge.
    burst->gameObject()->SetActive(false);

    AddImage(Place("LevelBadge", content, kCentre, {-330, 640}, {90, 66}), UiArt::RoundedSmall(),
             Color::FromHex(0xF2A93B));
    // The level number is a sibling of the badge, not its child, and repeats its position and
    // size. Move one and the other must be moved with it.
    panel->m_GunLvTxt = Label("GunLv", content, kCentre, {-330, 640}, {90, 66},
                              {.fontSize = 40, .color = Color::FromHex(0x262626), .bold = true});
    panel->m_GunNameTxt =
        Label("GunName", content, kCentre, {0, 370}, {800, 70}, {.fontSize = 52, .bold = true});
    panel->m_GunTipTxt = Label("GunTip", content, kCentre, {0, 300}, {900, 60},
                               {.fontSize = 34, .color = Color::FromHex(0x8A3A00), .bold = true});

    // The rows take the band between the tip and the diamond plate: the first row's top edge is at
    // 210 + 35 = 245, below the tip's lower edge at 270, and the last row ends at -102 - 35 =
    // -137, above the plate's top at -235.
    AttributeRows rows = BuildAttributeRows(content, 210, 78);
    AssignAttributeRows(*panel, rows);

    RectTransform* offer = Place("DiamondGroup", content, kCentre, {0, -290}, {420, 110});
    AddImage(offer, UiArt::Rounded(), Color::FromHex(0xE9DCC3));
    RectTransform* diamond = Place("DiamondImg", offer, kLeft, {70, 0}, {90, 90});
    AddImage(diamond, UiArt::Diamond());
    panel->m_DiamondImgRT = diamond;
    // The left pivot makes 140 the start of the text. The diamond covers 25 to 115 of the plate,
    // so a growing number runs to the right, away from it.
    panel->m_DiamondTxt =
        Label("DiamondTxt", offer, kLeft, {140, 0}, {260, 80},
              {.fontSize = 52, .alignment = engine::TextAnchor::MiddleLeft, .bold = true}, "", "",
              {0, 0.5f});
    panel->m_DiamondGroupRt = offer;

    // The button is made without a caption so that the label can be placed separately, shifted 44
    // to the right to make room for the badge.
    ButtonParts ad = MakeButton("AdBtn", content, kCentre, {0, -480}, {440, 150}, UiColor::Purple);
    AddImage(Place("Badge", ad.rect, kLeft, {64, 0}, {84, 84}), UiArt::AdBadge());
    Label("Label", ad.rect, kCentre, {44, 0}, {320, 120},
          {.fontSize = 42, .color = kTextLight, .bold = true}, "UI_领取钻石");
    panel->m_AdBtn = ad.button;
    panel->m_AudioClip = SoundLibrary::Get("new_gun");

    screen.unlockGun = panel;
    frame.root->gameObject()->SetActive(false);
}

// This overlay does without the shared panel frame: it has its own full-screen background and no
// corner close button, so the quit button is the one way out that is built here.
void BuildFreeGunPanel(MainScreen& screen) {
    RectTransform* root = Fill("ChangeFreeGunPanel", screen.canvas);
    Ref<ChangeFreeGunPanel> panel = root->gameObject()->AddComponent<ChangeFreeGunPanel>();
    // The background takes every touch, so nothing under the overlay can be pressed.
    panel->m_Bg = AddImage(Fill("Bg", root), nullptr, Color(0, 0, 0, 0.627451f), true);

    // Both ribbon pictures are kept on the panel so that either is at hand at run time; the image
    // itself starts with the EN one.
    panel->m_VictorySprite_CH = UiArt::Ribbon(true);
    panel->m_VictorySprite_EN = UiArt::Ribbon(false);
    panel->m_VictoryImg = AddImage(Place("VictoryImg", root, kCentre, {0, 620}, {640, 200}),
                                   panel->m_VictorySprite_EN);
    panel->m_TitleTxt = Label("TitleTxt", root, kCentre, {0, 640}, {460, 90},
                              {.fontSize = 56, .color = kTextLight, .bold = true}, "UI_挑战模式");
    panel->m_Tip = Label("Tip", root, kCentre, {0, 430}, {960, 80},
                         {.fontSize = 46, .color = kTextGold, .bold = true}, "UI_量产提升");

    RectTransform* info = Place("GunInfoGroup", root, kCentre, {0, 120}, {700, 520});
    // One canvas group covers the glow, gun, badge and both labels, so they can be faded together
    // by a single value. The quit button has a group of its own below, which lets it appear at a
    // different moment.
    panel->m_GunInfoGroup = info->gameObject()->AddComponent<engine::CanvasGroup>();
    AddImage(Place("Glow", info, kCentre, {0, 50}, {640, 420}), UiArt::Glow());
    panel->m_GunImg = AddImage(Place("GunImg", info, kCentre, {0, 50}, {500, 280}), nullptr);
    panel->m_GunImg->SetPreserveAspect(true);
    AddImage(Place("LevelBadge", info, kCentre, {-260, 180}, {100, 72}), UiArt::RoundedSmall(),
             Color::FromHex(0xF2A93B));
    panel->m_GunLvTxt = Label("GunLv", info, kCentre, {-260, 180}, {100, 72},
                              {.fontSize = 44, .color = Color::FromHex(0x262626), .bold = true});
    panel->m_GunNameTxt = Label("GunName", info, kCentre, {0, -180}, {700, 80},
                                {.fontSize = 52, .color = kTextLight, .bold = true});

    RectTransform* close = Place("CloseGroup", root, kCentre, {0, -420}, {500, 180});
    panel->m_CloseGroup = close->gameObject()->AddComponent<engine::CanvasGroup>();
    // The caption is part of the button, so fading m_CloseGroup takes both along.
    panel->m_QuitBtn =
        MakeButton("QuitBtn", close, kCentre, {0, 0}, {460, 160}, UiColor::Green, "UI_确定量产", 52)
            .button;
    panel->m_AudioClip = SoundLibrary::Get("free_gun");

    screen.freeGun = panel;
    // Hidden only after the fields are filled and the panel is stored in screen.freeGun, the
    // handle through which it can be reached later.
    root->gameObject()->SetActive(false);
}

}  // namespace content::scene
