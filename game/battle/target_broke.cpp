// TargetBroke: the pieces of a broken target, their texture and their burst.
#include "game/battle/target_broke.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/rigidbody.h"
#include "game/services/audio_manager.h"

// Collects the rigid pieces of a broken model in Awake, dresses them through ChangeTexture and
// throws them apart in BurstAt. The name registered here must match the one BurstAt gives to
// Invoke, as that delayed call removes the object.
TargetBroke::TargetBroke() { RegisterInvokable("AutoDestroy", &TargetBroke::AutoDestroy); }

void TargetBroke::Awake() {
    if (brokeTarget) children = brokeTarget->GetComponentsInChildren<engine::Rigidbody>();
}

void TargetBroke::ChangeTexture(int id) {
    if (!brokeTarget) return;
    const std::string path = "Texture/Targets/TargetTexture_" + std::to_string(id);
    for (const engine::Ref<engine::MeshRenderer>& renderer :
         brokeTarget->GetComponentsInChildren<engine::MeshRenderer>()) {
        // Parts without this tag, such as inner faces, would keep their own texture.
        if (renderer->gameObject()->tag().find("tag_brokeTarget") == std::string::npos) continue;
        std::shared_ptr<engine::Texture2D> texture =
            engine::Resources::Load<engine::Texture2D>(path);
        if (!texture) engine::Debug::LogError("不存在贴图 id=" + std::to_string(id));
        renderer->material().mainTexture = std::move(texture);
    }
}

void TargetBroke::BurstAt(engine::Vector3 point) {
    // Leaving the parent first keeps the pieces in the scene when the target is hidden or
    // destroyed.
    transform()->SetParent(nullptr);
    if (deathSound) AudioManager::Instance()->PlaySound(deathSound, 1.0f);
    for (const engine::Ref<engine::Rigidbody>& piece : children) {
        if (!piece) continue;
        engine::Vector3 away = piece->transform()->position() - point;
        // Depth is dropped before normalizing, so the full strength acts in the x-y plane. A piece
        // 3 right of and 4 above the point, with m_force 100, is pushed by (60, 80).
        away.z = 0.0f;
        const engine::Vector3 push = away.normalized() * m_force;
        piece->SetUseGravity(true);
        if (engine::Ref<engine::BoxCollider> box = piece->GetComponent<engine::BoxCollider>())
            box->SetEnabled(true);
        // The fixed upward part is added to every piece: the (60, 80) above becomes (60, 1080).
        piece->AddForce(engine::Vector3(push.x, push.y + 1000.0f, 0.0f));
    }
    Invoke("AutoDestroy", 4.0f);
}

void TargetBroke::AutoDestroy() { engine::Object::Destroy(gameObject()); }
