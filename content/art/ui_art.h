// UiArt: the interface's placeholder art, drawn in code once and shared: nine-sliced panels,
// buttons and plates, grid cell parts, small badges (close, advertisement, gear, red dot), the
// tutorial hand, the two kinds of grid box, the merge burst, the splash logo and the title ribbons.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace content {

// The button colours of the interface; each reads as its own kind of action.
enum class UiColor { Green, Orange, Blue, Red, Purple, Grey };

class UiArt {
  public:
    // A sprite drawn on its first request under `key` and shared from then on.
    static std::shared_ptr<engine::Sprite> Cached(
        const std::string& key, const std::function<std::shared_ptr<engine::Sprite>()>& make);

    // White nine-sliced shapes, tinted by the image colour: a rounded rectangle (corner radius
    // 24), a small one (radius 10) for bars, and a circle.
    static std::shared_ptr<engine::Sprite> Rounded();
    static std::shared_ptr<engine::Sprite> RoundedSmall();
    static std::shared_ptr<engine::Sprite> Circle();
    // The cream panel with a brown outline, and its orange title ribbon (both nine-sliced).
    static std::shared_ptr<engine::Sprite> Panel();
    static std::shared_ptr<engine::Sprite> Header();
    // A raised, outlined button face with a vertical shine (nine-sliced).
    static std::shared_ptr<engine::Sprite> Button(UiColor color);
    // Grid cell parts: the slot's background, the drop-target border and the merge-hint glow.
    static std::shared_ptr<engine::Sprite> Cell();
    static std::shared_ptr<engine::Sprite> CellBorder();
    static std::shared_ptr<engine::Sprite> Glow();
    // Badges.
    static std::shared_ptr<engine::Sprite> Close();
    static std::shared_ptr<engine::Sprite> AdBadge();
    static std::shared_ptr<engine::Sprite> Gear();
    static std::shared_ptr<engine::Sprite> RedDot();
    // A pointing hand; its fingertip is at kHandTip of the picture, the pivot to place it by.
    static std::shared_ptr<engine::Sprite> Hand();
    static constexpr float kHandTipX = 0.49f;
    static constexpr float kHandTipY = 0.92f;
    // A switch's face when off (grey, knob on the left) and when on (green, knob on the right).
    static std::shared_ptr<engine::Sprite> Switch(bool on);
    // The two boxes a gun can arrive in: the free-gun crate and the supply chest.
    static std::shared_ptr<engine::Sprite> FreeBox();
    static std::shared_ptr<engine::Sprite> AdBox();
    // Rays of light behind a new gun and over a merge.
    static std::shared_ptr<engine::Sprite> Burst();
    // The maker's logo for a light or a dark background (1.4238 wide per 1 high).
    static std::shared_ptr<engine::Sprite> Logo(bool dark);
    // Title ribbons of the free-gun reveal, one per script.
    static std::shared_ptr<engine::Sprite> Ribbon(bool chinese);
    // The shared icons, drawn once.
    static std::shared_ptr<engine::Sprite> Coin();
    static std::shared_ptr<engine::Sprite> Diamond();
    static std::shared_ptr<engine::Sprite> Bin();
    static std::shared_ptr<engine::Sprite> Lock();
    static std::shared_ptr<engine::Sprite> Star();
    static std::shared_ptr<engine::Sprite> Arrow();
};

}  // namespace content
