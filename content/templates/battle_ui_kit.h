// BattleUiKit: the interface pieces the battle's HUD, panels and interface templates are made of:
// rectangles with anchors, images, labels (plain, or translating themselves by a text key) and
// buttons with a label.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace content {

class BattleUiKit {
  public:
    // A rectangle of `size` whose pivot sits at `anchor` of its parent (0..1 on both axes), moved
    // by `position` from there.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
                                       engine::Vector2 position = {});
    // A rectangle filling its parent.
    static engine::RectTransform* Fill(const std::string& name, engine::Transform* parent);
    // An image on a new rectangle; it takes no pointer unless `raycast`.
    static engine::Ref<engine::Image> Image(
        const std::string& name, engine::Transform* parent, std::shared_ptr<engine::Sprite> sprite,
        engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {},
        engine::Color color = engine::Color::white(), bool raycast = false);
    // A label with a fixed text.
    static engine::Ref<engine::Text> Label(
        const std::string& name, engine::Transform* parent, const std::string& text, int fontSize,
        engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f}, engine::Vector2 position = {},
        engine::Color color = engine::Color::white(),
        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
    // A label that shows the text of `key` in the current language and follows its changes.
    static engine::Ref<engine::Text> KeyLabel(const std::string& name, engine::Transform* parent,
                                              const std::string& key, int fontSize,
                                              engine::Vector2 size,
                                              engine::Vector2 anchor = {0.5f, 0.5f},
                                              engine::Vector2 position = {},
                                              engine::Color color = engine::Color::white());
    // A rounded button in `color` with a label by text key (none when empty).
    static engine::Ref<engine::Button> Button(const std::string& name, engine::Transform* parent,
                                              const std::string& key, engine::Vector2 size,
                                              engine::Vector2 anchor, engine::Vector2 position,
                                              engine::Color color);
    // A rounded plate sprite of a colour, shared by every plate of that colour.
    static std::shared_ptr<engine::Sprite> Plate(engine::Color color);
};

}  // namespace content
