// The reward panels: the four boost offers, the gold and diamond supplies and the level-up reward.
// Each is a card over a dimming mask with its title, a picture of what it gives, its text and the
// buttons that pay for it (a rewarded advertisement, or 20 diamonds). They all zoom in.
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
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/diamond_supply_panel.h"
#include "game/economy/panels/gold_supply_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using namespace ui;

namespace {

// Shared by the reward cards, whose half width is 430. Two buttons 360 wide at x -200 and 200
// reach out to -380 and 380, which leaves 50 at each side and 40 between them.
constexpr Vector2 kOfferSize{860, 980};

// The picture of an offer: a glowing disc with an icon and an optional figure on it.
void Emblem(RectTransform* content, std::shared_ptr<engine::Sprite> icon,
            const std::string& figure) {
    RectTransform* emblem = Place("Emblem", content, kCentre, {0, 170}, {300, 300});
    AddImage(emblem, UiArt::Glow());
    // The icon is 200 wide on a disc of 300, so a rim of 50 of the glow stays visible around it.
    AddImage(Place("Icon", emblem, kCentre, {0, 0}, {200, 200}), std::move(icon));
    // An empty figure adds no label at all. Otherwise the figure goes in as literal text with an
    // empty key, because "x5" is not a text key.
    if (!figure.empty())
        Label("Figure", emblem, kCentre, {70, -80}, {200, 100},
              {.fontSize = 72, .color = Color::FromHex(0xC92A2A), .bold = true}, "", figure);
}

// The advertisement button: purple, the play badge and its caption.
ButtonParts AdButton(RectTransform* content, Vector2 at, const std::string& key) {
    // The face is made without a caption, and the label built below is stored in ad.label so the
    // returned parts are complete. On the 360 wide face the badge covers 20 to 100 and the label
    // 105 to 355.
    ButtonParts ad = MakeButton("AdBtn", content, kCentre, at, {360, 140}, UiColor::Purple);
    AddImage(Place("Badge", ad.rect, kLeft, {60, 0}, {80, 80}), UiArt::AdBadge());
    // The label takes the part of the face right of the badge.
    ad.label = Label("Label", ad.rect, kCentre, {50, 0}, {250, 120},
                     {.fontSize = 40, .color = kTextLight, .bold = true}, key);
    return ad;
}

// The diamond button: blue, a diamond and the price.
ButtonParts DiamondButton(RectTransform* content, Vector2 at, int price) {
    ButtonParts buy = MakeButton("DiamondBtn", content, kCentre, at, {360, 140}, UiColor::Blue);
    AddImage(Place("Diamond", buy.rect, kLeft, {70, 0}, {76, 76}), UiArt::Diamond());
    // The price is a number, so it is passed as literal text and not as a key. Its box covers 120
    // to 320 of the face, clear of the diamond, which ends at 108.
    buy.label =
        Label("Price", buy.rect, kCentre, {40, 0}, {200, 120},
              {.fontSize = 52, .color = kTextLight, .bold = true}, "", std::to_string(price));
    return buy;
}

// Does the part the reward panels have in common: frame, component, mask, content, easing and
// close button. TPanel must have these four fields. The frame is handed back through the reference
// because the caller still needs its content to fill the card and its root to hide it; the panel
// is still active on return, so hiding it is the caller's last step.
template <typename TPanel>
Ref<TPanel> OfferPanel(MainScreen& screen, const std::string& name, const std::string& titleKey,
                       PanelFrame& frame) {
    frame = MakePanelFrame(name, screen.canvas, kOfferSize, titleKey);
    Ref<TPanel> panel = frame.root->gameObject()->template AddComponent<TPanel>();
    panel->m_BlackMask = frame.blackMask;
    panel->m_PanelContent = frame.content;
    panel->m_LastEasing = PanelEasing::Zoom;
    panel->m_CloseBtn = frame.close.button;
    return panel;
}

// Used by the boost panels. The text covers y 10 down to -130, between the emblem, which ends at
// 20, and the buttons, which begin at -250; a longer text wraps within that box.
void Tip(RectTransform* content, const std::string& key) {
    Label("Tip", content, kCentre, {0, -60}, {740, 140},
          {.fontSize = 40, .bold = true, .wrap = true}, key);
}

// The boosts differ only in type, texts, icon and figure, so one builder serves them. Both ways to
// pay sit side by side, the advertisement on the left.
Ref<BuffPanel> BuildBuffPanel(MainScreen& screen, BuffItemType type, const std::string& name,
                              const std::string& titleKey, const std::string& tipKey,
                              std::shared_ptr<engine::Sprite> icon, const std::string& figure) {
    PanelFrame frame;
    Ref<BuffPanel> panel = OfferPanel<BuffPanel>(screen, name, titleKey, frame);
    panel->m_BuffType = type;
    Emblem(frame.content, std::move(icon), figure);
    Tip(frame.content, tipKey);
    panel->m_AdBtn = AdButton(frame.content, {-200, -320}, "UI_免费获得").button;
    // The label takes its price from the panel's own constant, so a change to DiamondPrice shows
    // on the button without an edit here.
    panel->m_DiamondBtn = DiamondButton(frame.content, {200, -320}, BuffPanel::DiamondPrice).button;
    frame.root->gameObject()->SetActive(false);
    return panel;
}

// A reward figure: an icon (the start of its burst) and "X n" beside it.
Ref<engine::Text> Reward(RectTransform* parent, const std::string& name, Vector2 at,
                         std::shared_ptr<engine::Sprite> icon, RectTransform*& iconRect) {
    // iconRect is an output: the caller receives the icon's rectangle through it, while the return
    // value is the text.
    iconRect = Place(name + "Img", parent, kCentre, at, {90, 90});
    AddImage(iconRect, std::move(icon));
    // The text starts 60 right of the icon's centre, 15 past its edge. For an icon at x 80 it runs
    // from 140 to 380, exactly to the right end of a row 760 wide, so a larger offset would push
    // it over the edge.
    return Label(name + "Text", parent, kCentre, {at.x + 60, at.y}, {240, 80},
                 {.fontSize = 48, .alignment = engine::TextAnchor::MiddleLeft, .bold = true}, "",
                 "", {0, 0.5f});
}

// Shows the reached level on a star and two reward rows, plain and doubled, both filled through
// Reward. Unlike the boost panels it has a single button, the advertisement, centred under the
// doubled row.
void BuildLevelUpPanel(MainScreen& screen) {
    PanelFrame frame;
    Ref<PlayerLvUpPanel> panel =
        OfferPanel<PlayerLvUpPanel>(screen, "PlayerLvUpPanel", "UI_等级提升至", frame);
    RectTransform* content = frame.content;
    RectTransform* badge = Place("LevelBadge", content, kCentre, {0, 240}, {220, 220});
    AddImage(badge, UiArt::Glow());
    AddImage(Place("Star", badge, kCentre, {0, 0}, {190, 190}), UiArt::Star());
    // The number is a child of the badge, added after the star and 6 below its centre, so it moves
    // with the badge.
    panel->m_PlayerLv = Label("PlayerLv", badge, kCentre, {0, -6}, {180, 120},
                              {.fontSize = 72, .color = Color::FromHex(0x8A3A00), .bold = true});

    RectTransform* first = Place("Rewards", content, kCentre, {0, 50}, {760, 110});
    AddImage(first, UiArt::Rounded(), Color::FromHex(0xE9DCC3));
    RectTransform* goldImg = nullptr;
    RectTransform* diamondImg = nullptr;
    panel->m_GoldText = Reward(first, "Gold", {-300, 0}, UiArt::Coin(), goldImg);
    panel->m_DiamondText = Reward(first, "Diamond", {80, 0}, UiArt::Diamond(), diamondImg);
    // The two rectangle pointers are reused for the doubled row, so they must be stored here,
    // before the next Reward calls overwrite them. Otherwise the plain rewards would burst from
    // the doubled icons.
    panel->m_GoldImgRT = goldImg;
    panel->m_DiamondImgRT = diamondImg;

    Label("DoubleTitle", content, kCentre, {0, -50}, {700, 70},
          {.fontSize = 40, .color = Color::FromHex(0xC92A2A), .bold = true}, "UI_双倍奖励");
    RectTransform* second = Place("DoubleRewards", content, kCentre, {0, -150}, {760, 110});
    AddImage(second, UiArt::Rounded(), Color::FromHex(0xF8D9A0));
    panel->m_DoubleGoldText = Reward(second, "DoubleGold", {-300, 0}, UiArt::Coin(), goldImg);
    panel->m_DoubleDiamondText =
        Reward(second, "DoubleDiamond", {80, 0}, UiArt::Diamond(), diamondImg);
    panel->m_DoubleGoldImgRT = goldImg;
    panel->m_DoubleDiamondImgRT = diamondImg;

    // The offer doubles this level's reward: it reads like the other free offers, not like the
    // double-income boost.
    ButtonParts ad = AdButton(content, {0, -330}, "UI_免费获得");
    panel->m_AdBtn = ad.button;
    // The group sits on the button's root and so covers its face, badge and caption, letting the
    // whole button fade as one.
    panel->m_AdCanvasGroup = ad.rect->gameObject()->AddComponent<engine::CanvasGroup>();
    panel->m_AudioClip = SoundLibrary::Get("level_up");
    screen.levelUp = panel;
    frame.root->gameObject()->SetActive(false);
}

}  // namespace

// Fills the seven panel handles of the screen. Each panel is left inactive, so none is showing
// when this returns. The canvas must exist before the call.
void BuildOfferPanels(MainScreen& screen) {
    screen.profitQuicken = BuildBuffPanel(screen, BuffItemType::加速5倍, "ProfitQuicken",
                                          "UI_加速x5", "UI_5倍加速_tips", UiArt::Star(), "x5");
    screen.doubleProfit = BuildBuffPanel(screen, BuffItemType::双倍收益, "DoubleProfit",
                                         "UI_双倍收益", "UI_2倍奖励_tips", UiArt::Coin(), "x2");
    // Automatic merging has no multiplier to show, so its figure is empty and the emblem is the
    // arrow alone.
    screen.autoMerge = BuildBuffPanel(screen, BuffItemType::自动合成, "AutoMerge", "UI_自动合成",
                                      "UI_自动合成_tips", UiArt::Arrow(), "");
    screen.gunSupplyBox = BuildBuffPanel(screen, BuffItemType::武器补给, "GunSupplyBox",
                                         "UI_武器补给", "UI_武器补给说明", UiArt::AdBox(), "x4");

    {
        // The block keeps this frame local, so the diamond panel below starts with a fresh one
        // under the same name.
        PanelFrame frame;
        Ref<GoldSupplyPanel> gold =
            OfferPanel<GoldSupplyPanel>(screen, "GoldSupplyPanel", "UI_现金补给", frame);
        Emblem(frame.content, UiArt::Coin(), "");
        // The amount is left empty here, to be written at run time. It takes y 65 down to -25,
        // which is why the tip is placed by hand at -90: the shared Tip starts at 10 and would run
        // into the number.
        gold->m_GoldNumTxt =
            Label("GoldNum", frame.content, kCentre, {0, 20}, {700, 90},
                  {.fontSize = 64, .color = Color::FromHex(0xC07000), .bold = true});
        Label("Tip", frame.content, kCentre, {0, -90}, {740, 110},
              {.fontSize = 38, .bold = true, .wrap = true}, "UI_现金补给_tips");
        gold->m_AdBtn = AdButton(frame.content, {-200, -320}, "UI_免费获得").button;
        gold->m_DiamondBtn =
            DiamondButton(frame.content, {200, -320}, GoldSupplyPanel::DiamondPrice).button;
        screen.goldSupply = gold;
        frame.root->gameObject()->SetActive(false);
    }
    {
        PanelFrame frame;
        Ref<DiamondSupplyPanel> diamond =
            OfferPanel<DiamondSupplyPanel>(screen, "DiamondSupplyPanel", "UI_金条补给", frame);
        Emblem(frame.content, UiArt::Diamond(), "");
        diamond->m_DiamondNumTxt =
            Label("DiamondNum", frame.content, kCentre, {0, 20}, {700, 90},
                  {.fontSize = 64, .color = Color::FromHex(0x1F6FD6), .bold = true});
        Label("Tip", frame.content, kCentre, {0, -90}, {740, 110},
              {.fontSize = 38, .bold = true, .wrap = true}, "UI_金条补给_tips");
        // This supply can't be bought with diamonds, so it has no second button and the
        // advertisement stands in the centre, not at -200.
        diamond->m_AdBtn = AdButton(frame.content, {0, -320}, "UI_领取钻石").button;
        screen.diamondSupply = diamond;
        frame.root->gameObject()->SetActive(false);
    }
    BuildLevelUpPanel(screen);
}

}  // namespace content::scene
