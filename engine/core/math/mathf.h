// Float helpers used across the engine and the game: clamping, interpolation, angles, rounding.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Stateless float helpers, where the angle functions work in degrees and the trigonometric ones in
// radians, with Deg2Rad and Rad2Deg to convert. Lerp, LerpAngle and InverseLerp limit their
// fraction to [0, 1] through Clamp01; LerpUnclamped doesn't.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.17549435e-38f;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float InverseLerp(float a, float b, float v) {
        // Equal ends would divide by zero, so they give 0. The ends may be in falling order: from
        // 10 to 0, the value 2.5 gives 0.75.
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    // Degrees wrapped into [0, 360).
    static float Repeat(float t, float length) {
        // Flooring makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // Shortest signed difference from a to b in degrees, in [-180, 180].
    static float DeltaAngle(float a, float b) {
        float d = Repeat(b - a, 360.0f);
        // Beyond half a turn the other way round is shorter: from 10 to 350 the wrapped difference
        // is 340, which becomes -20.
        return d > 180.0f ? d - 360.0f : d;
    }
    // The result isn't wrapped: halfway from 350 to 10 is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on the target prevents overshoot: from 0 to 10 in steps of 3 gives 3, 6,
        // 9, 10.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + (target > current ? maxDelta : -maxDelta);
    }
    // Zero counts as positive.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Pow(float b, float e) { return std::pow(b, e); }
    // Rounds half to even, the way the game's engine rounds.
    static float Round(float v) { return std::nearbyint(v); }
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    // Floors before the cast, which alone would truncate towards zero: -1.5 gives -2, not -1.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger magnitude, about 0.001 at 1000. The Epsilon term
        // keeps it above zero, without which the strict comparison would call 0 and 0 different.
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
};

}  // namespace engine
