// A curve given as keyframes with tangents, evaluated by cubic Hermite interpolation between
// neighbouring keys. Designers use it for eases of tweens and for hand-timed effects (slow
// motion, lift curves); outside its keys it clamps, repeats or ping-pongs.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key. An infinite tangent makes
    // the curve hold the earlier key's value up to the later key (a step).
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

// What the curve answers before its first key and after its last one.
enum class WrapMode { Once, Clamp, Loop, PingPong, ClampForever };

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1), flat outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // The value at `time`. An empty curve answers 0, a single key its value.
    float Evaluate(float time) const;

    // Keys stay sorted by time. AddKey answers the new key's index, or -1 when a key already
    // stands at that time; the two-number form gives the key smooth tangents from its neighbours.
    int AddKey(float time, float value);
    int AddKey(const Keyframe& key);
    // Removes the key at `index`; an index outside the keys is ignored.
    void RemoveKey(int index);
    // Sets both tangents of the key at `index` to one slope that blends the slopes towards its
    // neighbours: weight 0 averages them, 1 takes the incoming slope, -1 the outgoing one. The
    // first and the last key become flat.
    void SmoothTangents(int index, float weight);

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

  private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
};

}  // namespace engine
