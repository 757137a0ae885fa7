// The gun store's row template: the gun, its name and level on the left, and on the right the four
// buttons of which the row shows one (gold price, diamond price, not for sale, free by
// advertisement). The recycling grid places rows by their centre.
#include "content/templates/ui_templates.h"
#include "content/templates/ui_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/panels/gun_store_item.h"

namespace content {

namespace {

// A price button: the face, a currency icon at its left and the price beside it.
ui::ButtonParts PriceButton(const std::string& name, engine::Transform* row, UiColor color,
                            std::shared_ptr<engine::Sprite> icon) {
    using namespace ui;
    // No key is passed, so MakeButton makes no label and the price text below takes that place in
    // `parts`.
    ButtonParts parts = MakeButton(name, row, kRight, {-170, 0}, {300, 120}, color);
    // Worked out before `icon` is moved from. In the 300-wide button the icon spans 18 to 82 from
    // the left edge, and the shift of 30 puts the 200-wide price box at 80 to 280; without an icon
    // the price is centred.
    const float shift = icon ? 30.0f : 0.0f;
    if (icon) AddImage(Place("Icon", parts.rect, kLeft, {50, 4}, {64, 64}), std::move(icon));
    parts.label = AddText(Place("Price", parts.rect, kCentre, {shift, 0}, {200, 100}), "", 42,
                          kTextLight, engine::TextAnchor::MiddleCenter, true);
    return parts;
}

}  // namespace

std::shared_ptr<engine::ObjectTemplate> UiTemplates::GunStoreItem() {
    static auto made = engine::ObjectTemplate::Make("GunStoreItem", [] {
        using namespace ui;
        using engine::Color;
        engine::Ref<engine::GameObject> rowObject =
            engine::GameObject::Create<engine::RectTransform>("GunStoreItem");
        auto* row = engine::RectTransform::From(rowObject->transform());
        row->SetAnchorMin(kTopLeft);
        row->SetAnchorMax(kTopLeft);
        row->SetSizeDelta(kStoreRowSize);
        AddImage(row, UiArt::Rounded(), Color::FromHex(0xE9DCC3), true);
        engine::Ref<::GunStoreItem> item = rowObject->AddComponent<::GunStoreItem>();

        // Added before the gun, so that it lies behind it.
        AddImage(Place("GunBack", row, kLeft, {130, 0}, {230, 160}), UiArt::Cell());
        item->m_GunImg = AddImage(Place("GunImg", row, kLeft, {130, 0}, {210, 120}), nullptr);
        item->m_GunImg->SetPreserveAspect(true);
        AddImage(Place("LevelBadge", row, kLeft, {40, 52}, {64, 48}), UiArt::RoundedSmall(),
                 Color::FromHex(0xF2A93B));
        item->m_GunLv = AddText(Place("GunLv", row, kLeft, {40, 52}, {64, 48}), "", 32,
                                Color::FromHex(0x262626), engine::TextAnchor::MiddleCenter, true);
        // The pivot on the left edge makes 262 the point where the name starts. Its box ends at
        // 562, short of the buttons, which begin at 580 in the 900-wide row.
        item->m_GunName = AddText(Place("GunName", row, kLeft, {262, 0}, {300, 150}, {0, 0.5f}), "",
                                  36, kTextDark, engine::TextAnchor::MiddleLeft, true);
        // AddText sets Overflow, so wrapping has to be chosen after it; a long name then breaks
        // into lines instead of running under the buttons.
        item->m_GunName->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);

        // PriceButton gives all four buttons the same place, so they lie on top of each other and
        // only one should be active at a time.
        ButtonParts gold = PriceButton("GoldBtn", row, UiColor::Green, UiArt::Coin());
        item->m_GoldBtn = gold.button;
        item->m_GoldBtnTxt = gold.label;
        ButtonParts diamond = PriceButton("DiamondBtn", row, UiColor::Blue, UiArt::Diamond());
        item->m_DiamondBtn = diamond.button;
        item->m_DiamondBtnTxt = diamond.label;
        ButtonParts notBuy = PriceButton("NotBuyBtn", row, UiColor::Grey, nullptr);
        item->m_NotBuyBtn = notBuy.button;
        item->m_NotBuyBtnTxt = notBuy.label;
        // Smaller than the 42 PriceButton gives; the best-fit minimum of 21 set from that size
        // stays as it was.
        item->m_NotBuyBtnTxt->SetFontSize(34);
        ButtonParts ad = PriceButton("AdBtn", row, UiColor::Purple, UiArt::AdBadge());
        item->m_AdBtn = ad.button;
        // This label is not handed to `item`, unlike the other three: its text comes from the key
        // alone.
        Translate(ad.label, "UI_免费获得");
        return rowObject;
    });
    return made;
}

}  // namespace content
