// Bounds: an axis-aligned box given by its centre and half size, as the interface's relative
// rectangle bounds answer it (the tutorial's mask reads its min and max corners).
#pragma once

#include "engine/core/math/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 lo, Vector3 hi) {
        extents = (hi - lo) * 0.5f;
        center = lo + extents;
    }
    // Grows the box to hold the point.
    void Encapsulate(Vector3 p) {
        Vector3 lo = min(), hi = max();
        lo = {p.x < lo.x ? p.x : lo.x, p.y < lo.y ? p.y : lo.y, p.z < lo.z ? p.z : lo.z};
        hi = {p.x > hi.x ? p.x : hi.x, p.y > hi.y ? p.y : hi.y, p.z > hi.z ? p.z : hi.z};
        SetMinMax(lo, hi);
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace engine
