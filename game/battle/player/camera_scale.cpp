// CameraScale: one adjustment at start.
#include "game/battle/player/camera_scale.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/scene3d/camera.h"
#include "game/core/cfg.h"

void CameraScale::Start() {
    engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::Log("请将脚本CameraScale绑在Camera组件上");
        return;
    }
    // Equal rates give exactly 60, and each 0.1 of difference adds 10; when ScreenRate is the
    // larger, the camera keeps its own field of view.
    if (Cfg::DevelopRate >= Cfg::ScreenRate())
        camera->SetFieldOfView((Cfg::DevelopRate - Cfg::ScreenRate()) * 100.0f + 60.0f);
}
