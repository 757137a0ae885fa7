// Keyframe curve evaluation: wrap the time into the key range, find the span and blend the two
// keys with Hermite basis functions scaled by the span's length.
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given. Two such keys make a jump: at
    // that exact time the later one's value is answered.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two equal times would divide by zero, so the slope is then 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({Keyframe(t0, v0, 0.0f, slope), Keyframe(t1, v1, slope, 0.0f)});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    float first = keys_.front().time;
    float last = keys_.back().time;
    float span = last - first;
    // All keys share one time, so there is no span to wrap into or divide by; the first key
    // answers before it, the last from it on.
    if (span <= 0.0f) return time < first ? keys_.front().value : keys_.back().value;

    auto wrap = [&](WrapMode mode) {
        if (mode == WrapMode::Loop) {
            // fmod keeps the sign of its first argument, hence the shift below. With keys from 0
            // to 2, time 5 becomes 1 and time -0.5 becomes 1.5.
            float u = std::fmod(time - first, span);
            if (u < 0.0f) u += span;
            return first + u;
        }
        if (mode == WrapMode::PingPong) {
            // One period is there and back, two spans. With keys from 0 to 2, time 3 lies on the
            // way back and becomes 1.
            float u = std::fmod(time - first, 2.0f * span);
            if (u < 0.0f) u += 2.0f * span;
            return first + (u <= span ? u : 2.0f * span - u);
        }
        return std::clamp(time, first, last);
    };
    if (time < first) return EvaluateInside(wrap(preWrapMode));
    if (time > last) return EvaluateInside(wrap(postWrapMode));
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key strictly after the time, so a time exactly on a key belongs to the span
    // that key opens, and the last key's time falls through to the end case.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    // Tangents are per unit of time while s runs from 0 to 1, so they are multiplied by dt. From
    // (0, 0) to (2, 4) with both tangents 2, time 1 gives s = 0.5 and 0.5 + 2 - 0.5 = 2.
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, which is both the only place a duplicate
    // can stand and the insertion point that keeps the order. Adding 2 to keys at 0, 1 and 3
    // answers index 2.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    int index = static_cast<int>(at - keys_.begin());
    keys_.insert(at, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    int index = AddKey(Keyframe(time, value));
    // Only the new key gets tangents; its neighbours keep theirs. A key added at either end
    // becomes flat.
    if (index >= 0) SmoothTangents(index, 0.0f);
    return index;
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= length()) return;
    Keyframe& key = keys_[static_cast<std::size_t>(index)];
    if (index == 0 || index == length() - 1) {
        key.inTangent = key.outTangent = 0.0f;
        return;
    }
    const Keyframe& prev = keys_[static_cast<std::size_t>(index - 1)];
    const Keyframe& next = keys_[static_cast<std::size_t>(index + 1)];
    auto slope = [](const Keyframe& a, const Keyframe& b) {
        float dt = b.time - a.time;
        return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
    };
    float in = slope(prev, key);
    float out = slope(key, next);
    // Slopes of 2 in and 4 out give 3 at weight 0, and 2 at weight 1.
    float m = 0.5f * ((1.0f + weight) * in + (1.0f - weight) * out);
    key.inTangent = key.outTangent = m;
}

}  // namespace engine
