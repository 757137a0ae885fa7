// UI widgets: the small builders every interface template and scene builder uses to place
// rectangles, pictures, labels (self-translating when given a text key), buttons with their press
// scale and click sound, and the frame of a modal panel.
#pragma once

#include <memory>
#include <string>

#include "content/art/ui_art.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/ui/text_anchor.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace content::ui {

// Anchor points of a parent rectangle.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};

// Interface colours shared by the screens.
inline constexpr engine::Color kTextDark = engine::Color(0.16f, 0.11f, 0.07f, 1.0f);
inline constexpr engine::Color kTextLight = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
inline constexpr engine::Color kTextGold = engine::Color(1.0f, 0.86f, 0.3f, 1.0f);
inline constexpr engine::Color kPlate = engine::Color(0.05f, 0.07f, 0.15f, 0.62f);

// A rectangle under `parent`, with every placing value given.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                            engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 pivot, engine::Vector2 anchored, engine::Vector2 size);
// A rectangle of `size` whose pivot (the centre by default) sits `offset` away from the anchor
// point `anchor` of its parent.
engine::RectTransform* Place(const std::string& name, engine::Transform* parent,
                             engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size,
                             engine::Vector2 pivot = kCentre);
// A rectangle that stretches over its parent, `inset` inside every edge.
engine::RectTransform* Fill(const std::string& name, engine::Transform* parent, float inset = 0);

// A picture on the rectangle; a sprite with a nine-slice border draws sliced.
engine::Ref<engine::Image> AddImage(engine::RectTransform* rect,
                                    std::shared_ptr<engine::Sprite> sprite,
                                    engine::Color color = engine::Color::white(),
                                    bool raycast = false);
// A text on the rectangle that never takes touches and overflows rather than cut a long word.
engine::Ref<engine::Text> AddText(engine::RectTransform* rect, const std::string& text,
                                  int fontSize, engine::Color color,
                                  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                                  bool bold = false);
// Makes the text translate itself: it shows the text of `key` in the current language.
void Translate(engine::Text* text, const std::string& key);

// A label in its own rectangle (placed as Place does); with a key it translates itself,
// otherwise it starts with `text`.
struct LabelStyle {
    int fontSize = 40;
    engine::Color color = kTextDark;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    bool bold = false;
    // Long texts break into lines within the rectangle's width instead of running past it.
    bool wrap = false;
};
engine::Ref<engine::Text> Label(const std::string& name, engine::Transform* parent,
                                engine::Vector2 anchor, engine::Vector2 offset,
                                engine::Vector2 size, const LabelStyle& style,
                                const std::string& key = "", const std::string& text = "",
                                engine::Vector2 pivot = kCentre);

// The shared click sound of every button.
std::shared_ptr<engine::AudioClip> ClickSound();

// A button: its face, the button, a press scale and a click sound, and a label filling it.
struct ButtonParts {
    engine::RectTransform* rect = nullptr;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> label;
};
ButtonParts MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 offset, engine::Vector2 size, UiColor color,
                       const std::string& key = "", int fontSize = 44);
// A button that is only a picture (close badges, the settings gear, the level badge).
ButtonParts IconButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 offset, engine::Vector2 size,
                       std::shared_ptr<engine::Sprite> sprite);
// Turns an existing picture into a button with the press scale and the click sound.
engine::Ref<engine::Button> MakeClickable(engine::Image* image);

// The frame of a modal panel: a full-screen root (the panel's object), a dimming mask behind
// that closes the panel when clicked, and the content card with its title ribbon and close badge.
// The caller adds the panel component to `root`, wires it and deactivates the root last.
struct PanelFrame {
    engine::RectTransform* root = nullptr;
    engine::Ref<engine::Button> blackMask;
    engine::RectTransform* content = nullptr;
    engine::Ref<engine::Text> title;
    ButtonParts close;
};
PanelFrame MakePanelFrame(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                          const std::string& titleKey, engine::Vector2 offset = {0, 0});

}  // namespace content::ui
