// The target under a screen point, for the battle content tests.
#pragma once

#include "engine/core/layer_mask.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/ray.h"
#include "engine/scene3d/raycast_hit.h"
#include "game/battle/target.h"

namespace battle_content_test {

// The target under a screen point, by the ray the aim step casts.
inline Target* TargetAt(engine::Vector2 screen) {
    engine::RaycastHit hit;
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay({screen.x, screen.y, 0});
    if (!engine::Physics::Raycast(ray, hit, 1000.0f, engine::LayerMask::GetMask({"Target"})))
        return nullptr;
    return hit.collider->GetComponentInParent<Target>().get();
}

}  // namespace battle_content_test
