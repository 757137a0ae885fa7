// ShowcaseFit: the turntable gun's size on the main screen, found by projecting the gun's mesh at a
// round of angles and halving the range of scales until the gun reaches no control.
#include "content/scenes/main_screen_showcase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/rect.h"
#include "engine/core/transform.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/mesh.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"

namespace content::scene {

namespace {

using engine::Vector3;

// Angles of the turn that are tried: every 10 degrees of the round.
constexpr int kAngles = 36;

// The points of the gun's meshes in the gun's own space: at its own size whatever scale it stands
// at now, since the gun's own scale is undone with the rest of its pose.
std::vector<Vector3> Points(const Gun& gun) {
    std::vector<Vector3> points;
    engine::Transform* root = gun.transform();
    for (const engine::Ref<engine::MeshFilter>& filter :
         gun.GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter || !filter->mesh()) continue;
        for (const Vector3& v : filter->mesh()->vertices)
            points.push_back(root->InverseTransformPoint(filter->transform()->TransformPoint(v)));
    }
    return points;
}

}  // namespace

float ShowcaseFit::FitScale(const Gun& gun) const {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    engine::Transform* root = gun.transform();
    engine::Transform* parent = root->parent();
    if (!camera || !parent) return 1.0f;
    const std::vector<Vector3> points = Points(gun);
    if (points.empty()) return 1.0f;
    std::vector<engine::Rect> controls;
    // Hidden controls count too: the supply box comes back while the gun turns.
    for (const engine::Ref<engine::RectTransform>& rt : keepClear)
        if (rt) controls.push_back(engine::RectTransformUtility::ScreenRect(rt.get()));
    const Vector3 at = root->localPosition();
    // Whether the gun at this scale keeps clear of every control at every angle of its turn.
    auto clear = [&](float scale) {
        for (int a = 0; a < kAngles; ++a) {
            const engine::Quaternion turn =
                engine::Quaternion::Euler(0.0f, 360.0f * static_cast<float>(a) / kAngles, 0.0f);
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            for (const Vector3& c : points) {
                const Vector3 p =
                    camera->WorldToScreenPoint(parent->TransformPoint(at + turn * (c * scale)));
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            for (const engine::Rect& r : controls)
                if (x0 < r.xMax() + margin && r.xMin() - margin < x1 && y0 < r.yMax() + margin &&
                    r.yMin() - margin < y1)
                    return false;
        }
        return true;
    };
    if (clear(1.0f)) return 1.0f;
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 16; ++i) {
        const float mid = 0.5f * (lo + hi);
        (clear(mid) ? lo : hi) = mid;
    }
    return std::max(lo, 0.05f);
}

void ShowcaseFit::LateUpdate() {
    LevelManager* manager = LevelManager::Instance();
    PlayerController* player = manager ? manager->playerController.get() : nullptr;
    Gun* gun = player ? player->m_Gun.get() : nullptr;
    const bool onTurntable = gun && player->currStatrus && player->showStatus &&
                             player->currStatrus == player->showStatus.get();
    if (!onTurntable) {
        Restore();
        return;
    }
    if (gun == fitted_.get()) return;
    Restore();
    const float scale = FitScale(*gun);
    gun->transform()->SetLocalScale({scale, scale, scale});
    fitted_ = gun;
}

void ShowcaseFit::OnDisable() { Restore(); }

void ShowcaseFit::Restore() {
    if (fitted_) fitted_->transform()->SetLocalScale(Vector3::one());
    fitted_ = nullptr;
}

}  // namespace content::scene
