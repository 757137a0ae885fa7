// UI widgets: rectangles, pictures, labels, buttons and panel frames for the builders.
#include "content/templates/ui_widgets.h"

#include <algorithm>

#include "content/sounds/sound_library.h"
#include "content/templates/ui_localized_label.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/services/button_sound.h"
#include "game/ui/button_scale.h"

namespace content::ui {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

// Creates interface objects and puts their components on them. Place and Fill both go through
// Rect, one with a single anchor point, the other with anchors at opposite corners; AddImage and
// AddText then add a component to the rectangle they are given. Label, MakeButton, IconButton and
// MakePanelFrame are combinations of these, with Translate attaching the component that fills a
// text from its key and MakeClickable adding the press behaviour.
RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 pivot, Vector2 anchored, Vector2 size) {
    Ref<GameObject> go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = RectTransform::From(go->transform());
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    return rt;
}

RectTransform* Place(const std::string& name, engine::Transform* parent, Vector2 anchor,
                     Vector2 offset, Vector2 size, Vector2 pivot) {
    return Rect(name, parent, anchor, anchor, pivot, offset, size);
}

RectTransform* Fill(const std::string& name, engine::Transform* parent, float inset) {
    // With anchors at opposite corners the rectangle follows its parent's size, and the two
    // offsets pull its corners inwards. A negative inset makes it larger than the parent, as the
    // slot's border does with -4.
    RectTransform* rt = Rect(name, parent, {0, 0}, {1, 1}, kCentre, {0, 0}, {0, 0});
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    return rt;
}

Ref<engine::Image> AddImage(RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                            Color color, bool raycast) {
    Ref<engine::Image> image = rect->gameObject()->AddComponent<engine::Image>();
    // Read before the sprite is moved away below. A null sprite is allowed and counts as having no
    // border.
    const bool sliced = sprite && sprite->hasBorder();
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// The best-fit minimum uses integer division: a size of 54 may shrink to 27, while sizes under 34
// stop at 16.
Ref<engine::Text> AddText(RectTransform* rect, const std::string& value, int fontSize, Color color,
                          engine::TextAnchor alignment, bool bold) {
    Ref<engine::Text> text = rect->gameObject()->AddComponent<engine::Text>();
    text->SetText(value);
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    if (bold) text->SetFontStyle(engine::Text::FontStyle::Bold);
    text->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    // A translation or a number longer than the box was made for shrinks to fit it, down to half
    // the size (and never below a readable floor).
    text->SetBestFit(true, std::max(16, fontSize / 2));
    text->SetRaycastTarget(false);
    return text;
}

void Translate(engine::Text* text, const std::string& key) {
    // An empty key leaves the text as it was set; Label and MakePanelFrame pass their keys on
    // unchecked and rely on this.
    if (!text || key.empty()) return;
    Ref<LocalizedLabel> label = text->gameObject()->AddComponent<LocalizedLabel>();
    // The key must be in place before the label's Start runs, since that is where it first fills
    // the text.
    label->localization.m_Key = key;
}

Ref<engine::Text> Label(const std::string& name, engine::Transform* parent, Vector2 anchor,
                        Vector2 offset, Vector2 size, const LabelStyle& style,
                        const std::string& key, const std::string& text, Vector2 pivot) {
    RectTransform* rt = Place(name, parent, anchor, offset, size, pivot);
    Ref<engine::Text> label =
        AddText(rt, text, style.fontSize, style.color, style.alignment, style.bold);
    // Has to follow AddText, which sets Overflow.
    if (style.wrap) label->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
    Translate(label, key);
    return label;
}

std::shared_ptr<engine::AudioClip> ClickSound() { return SoundLibrary::Get("button_click"); }

// `image` must not be null, as its object receives the components. Raycasts are switched on here
// because AddImage leaves them off unless asked, and the button needs them to be pressed.
Ref<engine::Button> MakeClickable(engine::Image* image) {
    GameObject* go = image->gameObject();
    image->SetRaycastTarget(true);
    Ref<engine::Button> button = go->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    go->AddComponent<ButtonScale>();
    go->AddComponent<ButtonSound>()->m_ButtonClip = ClickSound();
    return button;
}

ButtonParts MakeButton(const std::string& name, engine::Transform* parent, Vector2 anchor,
                       Vector2 offset, Vector2 size, UiColor color, const std::string& key,
                       int fontSize) {
    ButtonParts parts;
    parts.rect = Place(name, parent, anchor, offset, size);
    parts.image = AddImage(parts.rect, UiArt::Button(color), Color::white(), true);
    parts.button = MakeClickable(parts.image);
    // Without a key `parts.label` stays empty, and a caller wanting a text adds its own, as
    // PriceButton does.
    if (!key.empty()) {
        // The label keeps clear of the button's rounded ends.
        RectTransform* labelRect = Fill("Label", parts.rect, 8);
        // Seven percent of the width, but at least 18: a 300-wide button keeps 21 free on each
        // side, a 200-wide one 18 instead of 14.
        const float sides = std::max(18.0f, size.x * 0.07f);
        labelRect->SetOffsetMin({sides, 8});
        labelRect->SetOffsetMax({-sides, -8});
        parts.label =
            AddText(labelRect, "", fontSize, kTextLight, engine::TextAnchor::MiddleCenter, true);
        Translate(parts.label, key);
    }
    return parts;
}

ButtonParts IconButton(const std::string& name, engine::Transform* parent, Vector2 anchor,
                       Vector2 offset, Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
    ButtonParts parts;
    parts.rect = Place(name, parent, anchor, offset, size);
    parts.image = AddImage(parts.rect, std::move(sprite), Color::white(), true);
    parts.image->SetPreserveAspect(true);
    parts.button = MakeClickable(parts.image);
    return parts;
}

PanelFrame MakePanelFrame(const std::string& name, engine::Transform* parent, Vector2 size,
                          const std::string& titleKey, Vector2 offset) {
    PanelFrame frame;
    frame.root = Fill(name, parent);
    // Made before the content card so that it lies behind it.
    RectTransform* mask = Fill("BlackMask", frame.root);
    AddImage(mask, nullptr, Color(0, 0, 0, 0.62f), true);
    // A plain Button rather than MakeClickable, so the mask neither scales nor clicks when
    // pressed.
    frame.blackMask = mask->gameObject()->AddComponent<engine::Button>();
    frame.blackMask->SetTransition(engine::Selectable::Transition::None);

    frame.content = Place("Content", frame.root, kCentre, offset, size);
    // The card takes raycasts itself, so that a press on it does not land on the mask behind.
    AddImage(frame.content, UiArt::Panel(), Color::white(), true);
    // Centred 10 below the card's top edge and 120 tall, the ribbon stands 50 above the card.
    RectTransform* header = Place("Header", frame.content, kTop, {0, -10}, {size.x * 0.72f, 120});
    AddImage(header, UiArt::Header());
    frame.title = AddText(Fill("Title", header, 6), "", 54, kTextLight,
                          engine::TextAnchor::MiddleCenter, true);
    Translate(frame.title, titleKey);
    // The badge's centre is 20 inside the corner, so its 110 square reaches 35 past the card's top
    // and right edges.
    frame.close =
        IconButton("CloseBtn", frame.content, kTopRight, {-20, -20}, {110, 110}, UiArt::Close());
    return frame;
}

}  // namespace content::ui
