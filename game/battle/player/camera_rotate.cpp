// CameraRotate: the view's tilt follows the crosshair's place on the canvas.
#include "game/battle/player/camera_rotate.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/player/cross_hair.h"

void CameraRotate::Awake() {
    engine::Ref<engine::GameObject> canvasObject = engine::GameObject::Find("Canvas");
    if (!canvasObject) return;
    if (engine::RectTransform* rect = engine::RectTransform::From(canvasObject->transform()))
        canvasSize = rect->rect().size();
}

void CameraRotate::Update() {
    // Without a canvas size there is no edge to measure against.
    if (!m_cross || canvasSize.x <= 0.0f || canvasSize.y <= 0.0f) return;
    engine::Vector3 p = m_cross->transform()->localPosition();
    transform()->SetLocalRotation(engine::Quaternion::Euler(
        -kEdgeTilt * p.y / (canvasSize.y * 0.5f), kEdgeTilt * p.x / (canvasSize.x * 0.5f), 0.0f));
}
