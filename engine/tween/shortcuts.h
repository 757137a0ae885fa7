// Property tweens of engine objects: moves, scales, rotations, anchored positions, sizes,
// colours and fades, fills and light intensities. Each shortcut takes the target as a handle (or
// pointer) that tests true while the object lives: the tween remembers it, reads and writes the
// property through it, and dies quietly once the handle reads false. A target that is already
// gone gets an inert tween. The shortcuts ask of a target only the accessors they use, e.g.
// localPosition() and SetLocalPosition(Vector3) for DOLocalMove. A plain pointer to an engine
// object is watched through a handle all the same, so a tween never writes to a destroyed object.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/math/color.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/detail/tweener_node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// How a rotation tween turns: Fast takes, on each Euler axis, the shorter way to the end angle.
enum class RotateMode { Fast };

namespace detail {

template <class H>
const void* TweenTargetOf(const H& target) {
    return static_cast<const void*>(&*target);
}

// What a tween keeps of its target: a plain pointer to an engine object becomes a handle, which
// reads null once the object is destroyed; handles and other pointer-like targets stay as given.
template <class H>
auto HoldTarget(const H& target) {
    if constexpr (std::is_pointer_v<H> && std::is_base_of_v<Object, std::remove_pointer_t<H>>)
        return Ref<std::remove_pointer_t<H>>(target);
    else
        return target;
}

// A tweener of `T` on `given`, read by `get(target)` and written by `set(target, value)`.
template <class T, class G, class Get, class Set>
Tween MakeShortcut(const G& given, Get get, Set set, T end, float duration, bool snapping = false,
                   std::function<void(const T&, T&)> prepare = {}) {
    if (!given) return Tween();
    auto target = HoldTarget(given);
    auto node = std::make_shared<TweenerNode<T>>();
    node->getter = [target, get] { return static_cast<T>(get(target)); };
    node->setter = [target, set](const T& v) { set(target, v); };
    node->prepare = std::move(prepare);
    node->endValue = end;
    node->duration = duration > 0.0f ? duration : 0.0f;
    node->snapping = snapping;
    node->target = TweenTargetOf(target);
    node->alive = [target] { return static_cast<bool>(target); };
    TweenManager::Instance().Add(node);
    return Tween(node);
}

// One axis (0 x, 1 y, 2 z) of a vector property; the other axes stay free for other tweens.
template <class H, class Get, class Set>
Tween MakeAxisShortcut(const H& target, Get get, Set set, int axis, float end, float duration,
                       bool snapping) {
    return MakeShortcut<float>(
        target, [get, axis](const H& h) { return get(h)[axis]; },
        [get, set, axis](const H& h, float v) {
            auto whole = get(h);
            whole[axis] = v;
            set(h, whole);
        },
        end, duration, snapping);
}

// Rotations tween their Euler angles; Fast mode moves each end angle next to its start angle.
inline void ShortestEuler(const Vector3& start, Vector3& end) {
    for (int i = 0; i < 3; ++i) end[i] = start[i] + Mathf::DeltaAngle(start[i], end[i]);
}

// Vector2 has no indexing; the anchored-position axes go through these.
struct Vector2Axes {
    Vector2 v;
    float& operator[](int i) { return i == 0 ? v.x : v.y; }
    float operator[](int i) const { return i == 0 ? v.x : v.y; }
};

}  // namespace detail

template <class H>
concept PositionTarget = requires(H h, Vector3 v) {
    { h->position() } -> std::convertible_to<Vector3>;
    h->SetPosition(v);
};
template <class H>
concept LocalPositionTarget = requires(H h, Vector3 v) {
    { h->localPosition() } -> std::convertible_to<Vector3>;
    h->SetLocalPosition(v);
};
template <class H>
concept ScaleTarget = requires(H h, Vector3 v) {
    { h->localScale() } -> std::convertible_to<Vector3>;
    h->SetLocalScale(v);
};
template <class H>
concept LocalRotationTarget = requires(H h, Quaternion q) {
    { h->localRotation() } -> std::convertible_to<Quaternion>;
    h->SetLocalRotation(q);
};
template <class H>
concept RotationTarget = requires(H h, Quaternion q) {
    { h->rotation() } -> std::convertible_to<Quaternion>;
    h->SetRotation(q);
};
template <class H>
concept AnchoredTarget = requires(H h, Vector2 v) {
    { h->anchoredPosition() } -> std::convertible_to<Vector2>;
    h->SetAnchoredPosition(v);
};
template <class H>
concept SizeDeltaTarget = requires(H h, Vector2 v) {
    { h->sizeDelta() } -> std::convertible_to<Vector2>;
    h->SetSizeDelta(v);
};
// Images, texts, materials: anything with a colour.
template <class H>
concept ColorTarget = requires(H h, Color c) {
    { h->color() } -> std::convertible_to<Color>;
    h->SetColor(c);
};
// Canvas groups: a bare alpha.
template <class H>
concept AlphaTarget = requires(H h, float a) {
    { h->alpha() } -> std::convertible_to<float>;
    h->SetAlpha(a);
};
template <class H>
concept FillTarget = requires(H h, float f) {
    { h->fillAmount() } -> std::convertible_to<float>;
    h->SetFillAmount(f);
};
template <class H>
concept IntensityTarget = requires(H h, float f) {
    { h->intensity() } -> std::convertible_to<float>;
    h->SetIntensity(f);
};

// World position.
template <PositionTarget H>
Tween DOMove(const H& target, Vector3 end, float duration, bool snapping = false) {
    return detail::MakeShortcut<Vector3>(
        target, [](const H& h) { return h->position(); },
        [](const H& h, const Vector3& v) { h->SetPosition(v); }, end, duration, snapping);
}
template <PositionTarget H>
Tween DOMoveAxis(const H& target, int axis, float end, float duration, bool snapping) {
    return detail::MakeAxisShortcut(
        target, [](const H& h) { return Vector3(h->position()); },
        [](const H& h, const Vector3& v) { h->SetPosition(v); }, axis, end, duration, snapping);
}
template <PositionTarget H>
Tween DOMoveX(const H& target, float end, float duration, bool snapping = false) {
    return DOMoveAxis(target, 0, end, duration, snapping);
}
template <PositionTarget H>
Tween DOMoveY(const H& target, float end, float duration, bool snapping = false) {
    return DOMoveAxis(target, 1, end, duration, snapping);
}
template <PositionTarget H>
Tween DOMoveZ(const H& target, float end, float duration, bool snapping = false) {
    return DOMoveAxis(target, 2, end, duration, snapping);
}

// Local position.
template <LocalPositionTarget H>
Tween DOLocalMove(const H& target, Vector3 end, float duration, bool snapping = false) {
    return detail::MakeShortcut<Vector3>(
        target, [](const H& h) { return h->localPosition(); },
        [](const H& h, const Vector3& v) { h->SetLocalPosition(v); }, end, duration, snapping);
}
template <LocalPositionTarget H>
Tween DOLocalMoveAxis(const H& target, int axis, float end, float duration, bool snapping) {
    return detail::MakeAxisShortcut(
        target, [](const H& h) { return Vector3(h->localPosition()); },
        [](const H& h, const Vector3& v) { h->SetLocalPosition(v); }, axis, end, duration,
        snapping);
}
template <LocalPositionTarget H>
Tween DOLocalMoveX(const H& target, float end, float duration, bool snapping = false) {
    return DOLocalMoveAxis(target, 0, end, duration, snapping);
}
template <LocalPositionTarget H>
Tween DOLocalMoveY(const H& target, float end, float duration, bool snapping = false) {
    return DOLocalMoveAxis(target, 1, end, duration, snapping);
}
template <LocalPositionTarget H>
Tween DOLocalMoveZ(const H& target, float end, float duration, bool snapping = false) {
    return DOLocalMoveAxis(target, 2, end, duration, snapping);
}

// Local scale, as a vector or uniformly.
template <ScaleTarget H>
Tween DOScale(const H& target, Vector3 end, float duration) {
    return detail::MakeShortcut<Vector3>(
        target, [](const H& h) { return h->localScale(); },
        [](const H& h, const Vector3& v) { h->SetLocalScale(v); }, end, duration);
}
template <ScaleTarget H>
Tween DOScale(const H& target, float end, float duration) {
    return DOScale(target, Vector3(end, end, end), duration);
}
template <ScaleTarget H>
Tween DOScaleAxis(const H& target, int axis, float end, float duration) {
    return detail::MakeAxisShortcut(
        target, [](const H& h) { return Vector3(h->localScale()); },
        [](const H& h, const Vector3& v) { h->SetLocalScale(v); }, axis, end, duration, false);
}
template <ScaleTarget H>
Tween DOScaleX(const H& target, float end, float duration) {
    return DOScaleAxis(target, 0, end, duration);
}
template <ScaleTarget H>
Tween DOScaleY(const H& target, float end, float duration) {
    return DOScaleAxis(target, 1, end, duration);
}
template <ScaleTarget H>
Tween DOScaleZ(const H& target, float end, float duration) {
    return DOScaleAxis(target, 2, end, duration);
}

// Rotation to Euler angles (degrees), local or world.
template <LocalRotationTarget H>
Tween DOLocalRotate(const H& target, Vector3 endEuler, float duration,
                    RotateMode = RotateMode::Fast) {
    return detail::MakeShortcut<Vector3>(
        target, [](const H& h) { return Quaternion(h->localRotation()).eulerAngles(); },
        [](const H& h, const Vector3& e) { h->SetLocalRotation(Quaternion::Euler(e)); }, endEuler,
        duration, false, detail::ShortestEuler);
}
template <RotationTarget H>
Tween DORotate(const H& target, Vector3 endEuler, float duration, RotateMode = RotateMode::Fast) {
    return detail::MakeShortcut<Vector3>(
        target, [](const H& h) { return Quaternion(h->rotation()).eulerAngles(); },
        [](const H& h, const Vector3& e) { h->SetRotation(Quaternion::Euler(e)); }, endEuler,
        duration, false, detail::ShortestEuler);
}

// Anchored position of an interface rectangle, and its axes.
template <AnchoredTarget H>
Tween DOAnchorPos(const H& target, Vector2 end, float duration, bool snapping = false) {
    return detail::MakeShortcut<Vector2>(
        target, [](const H& h) { return h->anchoredPosition(); },
        [](const H& h, const Vector2& v) { h->SetAnchoredPosition(v); }, end, duration, snapping);
}
template <AnchoredTarget H>
Tween DOAnchorPosAxis(const H& target, int axis, float end, float duration, bool snapping) {
    return detail::MakeAxisShortcut(
        target, [](const H& h) { return detail::Vector2Axes{Vector2(h->anchoredPosition())}; },
        [](const H& h, const detail::Vector2Axes& v) { h->SetAnchoredPosition(v.v); }, axis, end,
        duration, snapping);
}
template <AnchoredTarget H>
Tween DOAnchorPosX(const H& target, float end, float duration, bool snapping = false) {
    return DOAnchorPosAxis(target, 0, end, duration, snapping);
}
template <AnchoredTarget H>
Tween DOAnchorPosY(const H& target, float end, float duration, bool snapping = false) {
    return DOAnchorPosAxis(target, 1, end, duration, snapping);
}

// Size delta of an interface rectangle.
template <SizeDeltaTarget H>
Tween DOSizeDelta(const H& target, Vector2 end, float duration, bool snapping = false) {
    return detail::MakeShortcut<Vector2>(
        target, [](const H& h) { return h->sizeDelta(); },
        [](const H& h, const Vector2& v) { h->SetSizeDelta(v); }, end, duration, snapping);
}

// Colour, and alpha alone, of anything coloured (images, texts, materials).
template <ColorTarget H>
Tween DOColor(const H& target, Color end, float duration) {
    return detail::MakeShortcut<Color>(
        target, [](const H& h) { return h->color(); },
        [](const H& h, const Color& c) { h->SetColor(c); }, end, duration);
}
template <ColorTarget H>
Tween DOFade(const H& target, float endAlpha, float duration) {
    return detail::MakeShortcut<float>(
        target, [](const H& h) { return Color(h->color()).a; },
        [](const H& h, float a) {
            Color c = h->color();
            c.a = a;
            h->SetColor(c);
        },
        endAlpha, duration);
}
// Alpha of a canvas group.
template <AlphaTarget H>
requires(!ColorTarget<H>) Tween DOFade(const H& target, float endAlpha, float duration) {
    return detail::MakeShortcut<float>(
        target, [](const H& h) { return h->alpha(); }, [](const H& h, float a) { h->SetAlpha(a); },
        endAlpha, duration);
}

// Fill amount of a filled image.
template <FillTarget H>
Tween DOFillAmount(const H& target, float end, float duration) {
    return detail::MakeShortcut<float>(
        target, [](const H& h) { return h->fillAmount(); },
        [](const H& h, float f) { h->SetFillAmount(f); }, end, duration);
}

// Intensity of a light.
template <IntensityTarget H>
Tween DOIntensity(const H& target, float end, float duration) {
    return detail::MakeShortcut<float>(
        target, [](const H& h) { return h->intensity(); },
        [](const H& h, float f) { h->SetIntensity(f); }, end, duration);
}

// Kills every tween made on `target` by these shortcuts, optionally completing each first, and
// answers how many there were.
template <class H>
int DOKill(const H& target, bool complete = false) {
    if (!target) return 0;
    return TweenManager::Instance().Kill(detail::TweenTargetOf(target), complete);
}

}  // namespace engine
