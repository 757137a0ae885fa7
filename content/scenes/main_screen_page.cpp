// The idle page of the main screen, laid out on the 1080 × 2160 portrait canvas (y up): the
// showcase of the battle gun under the top bar with the boost indicators, the income multiplier,
// the settings and the supply box; the merge grid in the middle; the bin, quick buy and store
// row; and the start and challenge row at the bottom. The page hides during battles, and the grid
// with it, so the grid's timers stand still while a battle runs.
#include <string>

#include "content/scenes/main_screen_builder.h"
#include "content/scenes/main_screen_showcase.h"
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/panels/buff_item.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_layout_controller.h"
#include "game/main_screen/main_page.h"

namespace content::scene {

using engine::Color;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using namespace ui;

namespace {

// One boost indicator: a button face with the boost's name while it does not run, and its time
// bar with the minutes and seconds left while it runs.
RectTransform* BuildBuffItem(RectTransform* page, BuffItemType type, float y, UiColor color,
                             const std::string& key) {
    ButtonParts face =
        MakeButton("BuffItem_" + key, page, kBottomLeft, {150, y}, {260, 100}, color);
    Ref<BuffItem> item = face.rect->gameObject()->AddComponent<BuffItem>();
    item->m_BuffItemType = type;
    item->m_Button = face.button;
    item->m_Tip = Label("Tip", face.rect, kCentre, {0, 0}, {240, 90},
                        {.fontSize = 32, .color = kTextLight, .bold = true, .wrap = true}, key);

    RectTransform* group = Fill("BarGroup", face.rect);
    item->m_BarGroup = group->gameObject();
    AddImage(Place("BarBack", group, kBottom, {0, 22}, {220, 22}), UiArt::RoundedSmall(),
             Color(0, 0, 0, 0.45f));
    // The bar shrinks from its left end as the time runs out.
    RectTransform* bar = Place("TimeBar", group, kBottomLeft, {20, 22}, {220, 22}, {0, 0.5f});
    AddImage(bar, UiArt::RoundedSmall(), Color::FromHex(0xFFE04A));
    item->m_TimeBarRT = bar;
    item->m_TimeLable = Label("TimeLable", group, kCentre, {0, 14}, {240, 50},
                              {.fontSize = 38, .color = kTextLight, .bold = true});
    group->gameObject()->SetActive(false);
    return face.rect;
}

// The merge grid: the controller on a rectangle across the canvas, the cells' parent filling it.
void BuildGrid(MainScreen& screen, RectTransform* page) {
    RectTransform* plate = Place("GridPlate", page, kBottomLeft, {540, 1010}, {1040, 800});
    AddImage(plate, UiArt::Rounded(), kPlate);
    RectTransform* gridRect = Place("Grid", page, kBottomLeft, {540, 1010}, {1080, 800});
    // The grid's own picture is clear but takes touches, so that a drag that starts between
    // cells still reaches the controller (it ignores it).
    AddImage(gridRect, nullptr, Color::clear(), true);
    screen.slots = gridRect->gameObject()->AddComponent<SlotController>();
    RectTransform* container = Fill("Container", gridRect);
    screen.slots->m_Container = container->gameObject()->AddComponent<SlotLayoutController>();
    screen.slots->m_SlotPrefab = UiTemplates::SlotItem();
}

}  // namespace

void BuildMainPage(MainScreen& screen) {
    RectTransform* page = Fill("MainPage", screen.canvas);
    Ref<MainPage> main = page->gameObject()->AddComponent<MainPage>();
    screen.mainPage = main;

    // The lower half is opaque; the showcase lets the battle gun on its turntable show through.
    AddImage(Place("Backdrop", page, kBottomLeft, {540, 720}, {1080, 1440}), nullptr,
             Color::FromHex(0x22345A));
    AddImage(Place("Showcase", page, kBottomLeft, {540, 1800}, {1080, 720}), nullptr,
             Color(0.13f, 0.2f, 0.35f, 0.45f));

    // Showcase: boosts on the left, settings and the supply box on the right, the gun's name.
    // The turntable gun stays clear of each of them (and of the top bar, built later).
    screen.showcase = page->gameObject()->AddComponent<ShowcaseFit>();
    auto keepClear = [&screen](RectTransform* rt) { screen.showcase->keepClear.push_back(rt); };
    keepClear(BuildBuffItem(page, BuffItemType::加速5倍, 1920, UiColor::Orange, "UI_加速x5"));
    keepClear(BuildBuffItem(page, BuffItemType::双倍收益, 1805, UiColor::Green, "UI_双倍收益"));
    keepClear(BuildBuffItem(page, BuffItemType::自动合成, 1690, UiColor::Blue, "UI_自动合成"));

    RectTransform* income = Place("IncomePlate", page, kBottomLeft, {180, 1565}, {330, 90});
    keepClear(income);
    AddImage(income, UiArt::Rounded(), kPlate);
    Label("IncomeLabel", income, kLeft, {16, 0}, {180, 80},
          {.fontSize = 30,
           .color = kTextLight,
           .alignment = engine::TextAnchor::MiddleLeft,
           .bold = true},
          "UI_收益x", "", {0, 0.5f});
    main->m_ProfitPower = Label("ProfitPower", income, kRight, {-16, 0}, {120, 80},
                                {.fontSize = 40,
                                 .color = kTextGold,
                                 .alignment = engine::TextAnchor::MiddleRight,
                                 .bold = true},
                                "", "", {1, 0.5f});

    ButtonParts setting =
        IconButton("SettingBtn", page, kBottomLeft, {1010, 1925}, {100, 100}, UiArt::Gear());
    main->m_SettingBtn = setting.button;
    keepClear(setting.rect);

    RectTransform* supplyBox = Place("SupplyBox", page, kBottomLeft, {950, 1770}, {170, 170});
    // The box comes and goes; the gun keeps its place clear even while it is hidden.
    keepClear(supplyBox);
    main->m_SupplyBox = supplyBox->gameObject();
    ButtonParts boxButton =
        IconButton("SupplyBoxBtn", supplyBox, kCentre, {0, 10}, {150, 150}, UiArt::AdBox());
    main->m_SupplyBoxBtn = boxButton.button;
    RectTransform* timePlate = Place("TimePlate", supplyBox, kBottom, {0, -10}, {150, 50});
    AddImage(timePlate, UiArt::Rounded(), kPlate);
    main->m_SupplyBoxTime = Label("SupplyBoxTime", timePlate, kCentre, {0, 0}, {150, 50},
                                  {.fontSize = 34, .color = kTextLight, .bold = true});

    ButtonParts armory = MakeButton("ChangeGunBtn", page, kBottomLeft, {930, 1565}, {260, 100},
                                    UiColor::Blue, "UI_枪械库", 38);
    main->m_ChangeGunBtn = armory.button;
    keepClear(armory.rect);
    RectTransform* namePlate = Place("GunNamePlate", page, kBottomLeft, {540, 1475}, {560, 76});
    keepClear(namePlate);
    AddImage(namePlate, UiArt::Rounded(), kPlate);
    main->m_GunName = Label("GunName", namePlate, kCentre, {0, 0}, {540, 70},
                            {.fontSize = 44, .color = kTextLight, .bold = true});

    BuildGrid(screen, page);

    // The bin, quick buy and the store.
    Ref<engine::Image> bin =
        AddImage(Place("RemoveImg", page, kBottomLeft, {150, 505}, {150, 150}), UiArt::Bin());
    bin->SetPreserveAspect(true);
    main->m_RemoveImg = bin;
    screen.slots->m_RemoveImg = bin;

    ButtonParts quickBuy =
        MakeButton("QuickBuyBtn", page, kBottomLeft, {540, 505}, {420, 170}, UiColor::Green);
    main->m_QuickBuyBtn = quickBuy.button;
    main->m_QuickBuyGunImg =
        AddImage(Place("QuickBuyGunImg", quickBuy.rect, kLeft, {110, 8}, {180, 110}), nullptr);
    main->m_QuickBuyGunImg->SetPreserveAspect(true);
    AddImage(Place("Coin", quickBuy.rect, kLeft, {235, 4}, {60, 60}), UiArt::Coin());
    // The price starts right of the coin.
    main->m_QuickBuyGold = Label("QuickBuyGold", quickBuy.rect, kLeft, {340, 4}, {130, 80},
                                 {.fontSize = 44,
                                  .color = kTextLight,
                                  .alignment = engine::TextAnchor::MiddleLeft,
                                  .bold = true});

    ButtonParts store = MakeButton("StoreBtn", page, kBottomLeft, {925, 505}, {190, 150},
                                   UiColor::Orange, "UI_商店", 44);
    main->m_StoreBtn = store.button;
    main->m_GunStoreRedPointImg =
        AddImage(Place("RedPoint", store.rect, kTopRight, {-8, -8}, {46, 46}), UiArt::RedDot());

    // Start and challenge.
    main->m_GameStartBtn = MakeButton("GameStartBtn", page, kBottomLeft, {440, 285}, {400, 170},
                                      UiColor::Orange, "UI_开始游戏", 58)
                               .button;
    RectTransform* stagePlate = Place("StagePlate", page, kBottomLeft, {440, 135}, {300, 70});
    AddImage(stagePlate, UiArt::Rounded(), kPlate);
    main->m_StageTip = Label("StageTip", stagePlate, kCentre, {0, 0}, {300, 70},
                             {.fontSize = 40, .color = kTextLight, .bold = true});

    ButtonParts challenge =
        MakeButton("ChallengeBtn", page, kBottomLeft, {850, 285}, {360, 170}, UiColor::Purple);
    main->m_ChallengeBtn = challenge.button;
    Label("ChallengeTitle", challenge.rect, kCentre, {0, 34}, {340, 60},
          {.fontSize = 40, .color = kTextLight, .bold = true}, "UI_挑战模式");
    main->m_ChallengeTipTxt =
        Label("ChallengeTip", challenge.rect, kCentre, {0, -30}, {330, 80},
              {.fontSize = 28, .color = kTextGold, .bold = true, .wrap = true});
    main->m_ChallengeAdImg = AddImage(
        Place("ChallengeAd", challenge.rect, kCentre, {0, -32}, {70, 70}), UiArt::AdBadge());

    // Drawn over the cells: the merge flight, the drag image over it and the sell hint's hand.
    Ref<engine::Image> fly =
        AddImage(Place("MergeFlyImg", page, kBottomLeft, {540, 1010}, {206, 160}), nullptr);
    fly->SetPreserveAspect(true);
    screen.slots->m_MergeFlyImg = fly;
    fly->gameObject()->SetActive(false);
    Ref<engine::Image> cursor =
        AddImage(Place("CursorImg", page, kBottomLeft, {540, 1010}, {206, 160}), nullptr);
    cursor->SetPreserveAspect(true);
    screen.slots->m_CursorImg = cursor;
    Ref<engine::Image> hand = AddImage(Place("GuideHandImg", page, kBottomLeft, {540, 1010},
                                             {130, 130}, {UiArt::kHandTipX, UiArt::kHandTipY}),
                                       UiArt::Hand());
    screen.slots->m_GuideHandImg = hand;
    cursor->gameObject()->SetActive(false);
    hand->gameObject()->SetActive(false);
}

}  // namespace content::scene
