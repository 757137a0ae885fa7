// CanvasScale: the scaler's match and the camera's view for this screen.
#include "game/ui/canvas_scale.h"

#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/core/cfg.h"

// Sets the scaler and the camera once at start, and only on an object that has a canvas. Match 0
// follows the width and match 1 the height.
void CanvasScale::Start() {
    if (!GetComponent<engine::Canvas>()) {
        engine::Debug::LogError("请将脚本CanvasScale绑在Canvas组件上");
        return;
    }
    if (auto scaler = GetComponent<engine::CanvasScaler>())
        scaler->SetMatchWidthOrHeight(Cfg::DevelopRate >= Cfg::ScreenRate() ? 0.0f : 1.0f);
    if (worldCamera) {
        const auto width = static_cast<float>(Cfg::curScreenWidth());
        const auto height = static_cast<float>(Cfg::curScreenHeight());
        // The size is half the visible height: 1080 x 2160 gives size 1080 and centre (540, 1080).
        worldCamera->SetOrthographicSize(height / 2.0f);
        worldCamera->transform()->SetLocalPosition({width / 2.0f, height / 2.0f, 0.0f});
    }
}
