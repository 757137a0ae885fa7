// Internal: a tweener, the leaf of the tween tree, which moves one value of type T from the
// value it finds when it starts to its end value through a getter and a setter.
#pragma once

#include <functional>

#include "engine/tween/detail/tween_node.h"
#include "engine/tween/detail/tween_value.h"

namespace engine::detail {

template <class T>
class TweenerNode final : public TweenNode {
  public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    // Adjusts the end once the start is known (a rotation picks its shorter way here).
    std::function<void(const T& start, T& end)> prepare;
    T endValue{};    // as given; a change when the tweener is relative
    T startValue{};  // read once, at the first start, and kept for every restart
    T end{};
    bool fixedStart = false;  // the start was given, not read
    bool snapping = false;

  protected:
    void Startup() override {
        if (!fixedStart && getter) startValue = getter();
        end = relative ? TweenValue<T>::Add(startValue, endValue) : endValue;
        if (prepare) prepare(startValue, end);
    }

    bool RenderAt(float loopTime, const TweenPass&) override {
        float t = duration > 0.0f ? loopTime / duration : 1.0f;
        T v = TweenValue<T>::Lerp(startValue, end, EaseAt(t));
        if (snapping) v = TweenValue<T>::Snap(v);
        if (setter) setter(v);
        return true;
    }
};

}  // namespace engine::detail
