// BattleUiKit: rectangles, images, labels and buttons with the battle's look.
#include "content/templates/battle_ui_kit.h"

#include <map>
#include <tuple>

#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/localization_manager.h"

namespace content {

using engine::Color;
using engine::Vector2;

// Image, Label and Fill all start from this rectangle, and KeyLabel and Button reach it through
// them. With `anchor` {0, 1}, a size of 100 by 40 and a position of {60, -30}, the centre lies 60
// right of and 30 below the parent's top left corner, so a gap of 10 remains on both sides of that
// corner.
engine::RectTransform* BattleUiKit::Rect(const std::string& name, engine::Transform* parent,
                                         Vector2 size, Vector2 anchor, Vector2 position) {
    // The object is created with a RectTransform as its transform, which the conversion on the
    // next line depends on.
    engine::Ref<engine::GameObject> go =
        engine::GameObject::Create<engine::RectTransform>(name, parent);
    engine::RectTransform* rt = engine::RectTransform::From(go->transform());
    // Both anchors share one point, so the size delta is the whole size and does not stretch with
    // the parent.
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform* BattleUiKit::Fill(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rt = Rect(name, parent, {0, 0});
    // Spreading the anchors to opposite corners replaces the centre point that Rect set and ties
    // the edges to the parent's.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    // Between spread anchors the size delta is added to the parent's size, so zero means an exact
    // fit.
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

engine::Ref<engine::Image> BattleUiKit::Image(const std::string& name, engine::Transform* parent,
                                              std::shared_ptr<engine::Sprite> sprite, Vector2 size,
                                              Vector2 anchor, Vector2 position, Color color,
                                              bool raycast) {
    engine::RectTransform* rt = Rect(name, parent, size, anchor, position);
    engine::Ref<engine::Image> image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

engine::Ref<engine::Text> BattleUiKit::Label(const std::string& name, engine::Transform* parent,
                                             const std::string& text, int fontSize, Vector2 size,
                                             Vector2 anchor, Vector2 position, Color color,
                                             engine::TextAnchor alignment) {
    engine::RectTransform* rt = Rect(name, parent, size, anchor, position);
    engine::Ref<engine::Text> label = rt->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // A label lets the pointer through, so a press on a button's text still reaches the plate.
    label->SetRaycastTarget(false);
    return label;
}

engine::Ref<engine::Text> BattleUiKit::KeyLabel(const std::string& name, engine::Transform* parent,
                                                const std::string& key, int fontSize, Vector2 size,
                                                Vector2 anchor, Vector2 position, Color color) {
    // A key without a text is shown as it is.
    const std::string text = LocalizationManager::Instance().GetText(key).value_or(key);
    return Label(name, parent, text, fontSize, size, anchor, position, color);
}

engine::Ref<engine::Button> BattleUiKit::Button(const std::string& name, engine::Transform* parent,
                                                const std::string& key, Vector2 size,
                                                Vector2 anchor, Vector2 position, Color color) {
    // The colour is already painted into the plate, so the image tint stays white; tinting as well
    // would multiply it twice.
    engine::Ref<engine::Image> plate =
        Image(name, parent, Plate(color), size, anchor, position, Color::white(), true);
    // Slicing stretches the middle of the small square sprite and keeps its rounded corners in
    // shape at other sizes.
    plate->SetType(engine::Image::Type::Sliced);
    engine::Ref<engine::Button> button = plate->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(plate.get());
    // The font size follows the height and is cut to a whole number: 80 gives 33. The label is 24
    // narrower than the plate, leaving 12 on each side.
    if (!key.empty())
        KeyLabel("Label", plate->transform(), key, static_cast<int>(size.y * 0.42f),
                 {size.x - 24, size.y}, {0.5f, 0.5f}, {0, 0}, Color::white());
    return button;
}

std::shared_ptr<engine::Sprite> BattleUiKit::Plate(Color color) {
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Sprite>> cache;
    // A new colour inserts an empty pointer, and the reference lets the assignment below fill that
    // same slot. Keys compare exact floats, so even a tiny difference makes another sprite.
    std::shared_ptr<engine::Sprite>& sprite = cache[{color.r, color.g, color.b, color.a}];
    if (!sprite) {
        // The shade keeps 60 percent of each channel but the full alpha: (0.5, 1, 0) becomes (0.3,
        // 0.6, 0).
        const Color dark(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a);
        // The gradient's end point matches the panel's height of 96, so the two must change
        // together.
        sprite = SpriteArt::RoundedPanel("plate", 96, 96, 28,
                                         Paint::Linear({0, 0}, dark, {0, 96}, color),
                                         Color(0.05f, 0.05f, 0.08f, 0.9f), 4.0f);
    }
    return sprite;
}

}  // namespace content
