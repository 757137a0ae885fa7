// Layer names: the engine's built-in layers and the game's own.
#include "engine/core/layer_mask.h"

#include <array>

namespace engine {

namespace {
// Keeps one table of 32 layer names, filled on first use and shared by lookups in both directions,
// by mask building and by renaming. An empty entry marks an unnamed layer. A name set through
// SetLayerName is seen by later lookups, but masks already built keep their bits.
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Target";
        n[9] = "Scene";
        n[10] = "CrossLayer";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check empty text would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int bits = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // "Water" and "UI" give 16 | 32 = 48; a repeated name changes nothing.
        if (layer >= 0) bits |= 1 << layer;
    }
    return LayerMask(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) return;
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
