// GuideMask: the hole's geometry, its mesh and the touch filter.
#include "game/main_screen/guide/guide_mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

void GuideMask::Awake() { _cacheTrans = rectTransform(); }

void GuideMask::SetTarget(engine::RectTransform* target) {
    _target = target;
    _canRefresh = true;
    _RefreshView();
}

// The hole follows a target that moves or animates.
void GuideMask::Update() {
    _canRefresh = true;
    _RefreshView();
}

void GuideMask::_RefreshView() {
    if (!_canRefresh) return;
    _canRefresh = false;
    if (!_target) {
        _SetTarget(engine::Vector3::zero(), engine::Vector3::zero());
        SetAllDirty();
        return;
    }
    const engine::Bounds bounds =
        engine::RectTransformUtility::CalculateRelativeRectTransformBounds(_cacheTrans, _target);
    _SetTarget(bounds.min(), bounds.max());
}

void GuideMask::_SetTarget(engine::Vector3 tarMin, engine::Vector3 tarMax) {
    if (tarMin == _targetMin && tarMax == _targetMax) return;
    _targetMin = tarMin;
    _targetMax = tarMax;
    SetAllDirty();
}

void GuideMask::OnPopulateMesh(engine::VertexHelper& vh) {
    if (_targetMin == engine::Vector3::zero() && _targetMax == engine::Vector3::zero()) {
        MaskableGraphic::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
    engine::RectTransform* rt = rectTransform();
    const engine::Rect r = rt->rect();
    const float w = r.width, h = r.height;
    const engine::Vector2 pivot = rt->pivot();
    const engine::Vector2 points[8] = {
        {-w * pivot.x, h * (1 - pivot.y)},       // outer top left
        {w * (1 - pivot.x), h * (1 - pivot.y)},  // outer top right
        {w * (1 - pivot.x), -h * pivot.y},       // outer bottom right
        {-w * pivot.x, -h * pivot.y},            // outer bottom left
        {_targetMin.x, _targetMax.y},            // hole top left
        {_targetMax.x, _targetMax.y},            // hole top right
        {_targetMax.x, _targetMin.y},            // hole bottom right
        {_targetMin.x, _targetMin.y},            // hole bottom left
    };
    for (const engine::Vector2& p : points) {
        engine::UIVertex vertex;
        vertex.position = p;
        vertex.color = color();
        vh.AddVert(vertex);
    }
    // The top, right, bottom and left bands between the outer rectangle and the hole.
    const int triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                 {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : triangles) vh.AddTriangle(t[0], t[1], t[2]);
}

bool GuideMask::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                       const engine::Camera* eventCamera) {
    if (!_target) return true;
    return !engine::RectTransformUtility::RectangleContainsScreenPoint(_target, screenPoint,
                                                                       eventCamera);
}
