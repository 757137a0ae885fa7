// Layers: 32 numbered layers with names, and masks of layers for ray casts. The defaults are
// "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5 and the game's
// "Target" 8, "Scene" 9 and "CrossLayer" 10.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks convert from bit sets
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0;
    }

    // The number of a named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The name of a layer, or the empty text for an unnamed or invalid one.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (content may add layers of its own). Layers 0 to 31 only.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
