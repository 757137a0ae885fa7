// Linear RGBA colour with components in [0, 1], plus the 8-bit form used by art and rendering.
#pragma once

#include <cstdint>

namespace engine {

// Holds colours in two forms: floats for arithmetic and bytes for storage and output. From32 and
// FromHex divide bytes by 255 to get floats, and To32 clamps and rounds them back. The arithmetic
// in between doesn't clamp, so components may leave [0, 1] until To32 brings them into range.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // From 0xRRGGBB and an optional alpha byte.
    static constexpr Color FromHex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // Each shift brings one byte to the bottom and the mask isolates it: 0xFF8000 gives r = 1,
        // g = 128 / 255, about 0.502, and b = 0. Bits above the lowest 24 are ignored.
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, static_cast<float>(alpha) / 255.0f};
    }
    static constexpr Color From32(Color32 c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    constexpr Color32 To32() const {
        auto q = [](float v) {
            // Clamping comes first because converting a float outside the byte's range is
            // undefined.
            v = v < 0 ? 0 : (v > 1 ? 1 : v);
            // Adding 0.5 turns truncation into rounding: 0.5 becomes 127.5 + 0.5 = 128.
            return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
        };
        return {q(r), q(g), q(b), q(a)};
    }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too, so halving an opaque colour also makes it half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // A t outside [0, 1] extrapolates: from 0.2 to 0.4 with t = 2 gives 0.6.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
};

}  // namespace engine
