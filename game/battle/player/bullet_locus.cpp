// BulletLocus: one flight of the tracer, timed by its distance and speed.
#include "game/battle/player/bullet_locus.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/tween/shortcuts.h"

// Flies one tracer with tweens that run side by side for position, length and opacity. The
// constructor registers AutoDestroy under the name that Shoot later passes to Invoke, and Awake
// must have found the renderer before Shoot, or the fade is skipped.
BulletLocus::BulletLocus() { RegisterInvokable("AutoDestroy", &BulletLocus::AutoDestroy); }

void BulletLocus::Awake() { material = GetComponentInChildren<engine::MeshRenderer>(); }

void BulletLocus::Shoot(engine::Vector3 from, engine::Vector3 to) {
    engine::Vector3 path = to - from;
    transform()->SetRotation(engine::Quaternion::LookRotation(path, engine::Vector3::up()));
    transform()->SetPosition(from);
    // 50 units at speed 100 take 0.5 seconds, with the fade done after 0.25.
    float duration = speed > 0.0f ? path.magnitude() / speed : 0.0f;
    engine::Ref<BulletLocus> self(this);
    engine::DOMove(transform(), to, duration).OnComplete([self] {
        if (self) self->AutoDestroy();
    });
    transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
    engine::DOScaleZ(transform(), 1.0f, duration);
    if (material) {
        engine::Ref<engine::MeshRenderer> renderer = material;
        renderer->material().color.a = 0.0f;
        engine::Tween::Float(0.0f, 1.0f, duration * 0.5f, [renderer](float a) {
            if (renderer) renderer->material().color.a = a;
        });
    }
    // Caps the flight at one second: 150 units at speed 100 would need 1.5, so that tracer
    // vanishes on the way.
    Invoke("AutoDestroy", 1.0f);
}

void BulletLocus::AutoDestroy() { engine::Object::Destroy(gameObject()); }
