// Internal: what a tweener needs to know about a value type: how to blend two values (without
// clamping, so that Back eases can overshoot), how to add a relative change, and how to snap to
// whole numbers. Rotations blend along the shorter arc.
#pragma once

#include <cmath>

#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine::detail {

template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Snap(float v) { return std::round(v); }
};

template <>
struct TweenValue<int> {
    static int Lerp(int a, int b, float t) {
        return static_cast<int>(
            std::lround(static_cast<double>(a) + (b - a) * static_cast<double>(t)));
    }
    static int Add(int a, int b) { return a + b; }
    static int Snap(int v) { return v; }
};

template <>
struct TweenValue<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct TweenValue<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct TweenValue<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Add(Color a, Color b) { return a + b; }
    static Color Snap(Color v) { return v; }
};

template <>
struct TweenValue<Quaternion> {
    // Spherical blend along the shorter arc; t outside [0, 1] carries on along the same arc.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        float d = Quaternion::Dot(a, b);
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        float wa = 1.0f - t;
        float wb = t;
        if (d < 0.9995f) {
            float angle = std::acos(d);
            float s = std::sin(angle);
            wa = std::sin((1.0f - t) * angle) / s;
            wb = std::sin(t * angle) / s;
        }
        Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                     a.w * wa + b.w * wb};
        return q.normalized();
    }
    static Quaternion Add(Quaternion a, Quaternion b) { return a * b; }
    static Quaternion Snap(Quaternion v) { return v; }
};

}  // namespace engine::detail
