// BattleParts: primitives with their own material, partial quads and emitters.
#include "content/templates/battle_parts.h"

#include "content/art/battle_art.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"
#include "engine/scene3d/material.h"
#include "engine/scene3d/mesh_filter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_system.h"

namespace content {

// The parent is set at creation, so position, rotation and scale are all relative to it. Only a
// mesh and a renderer are added; a shape that must be hit needs a collider from the caller, as
// Cube does.
engine::Ref<engine::GameObject> BattleParts::Shape(engine::Transform* parent, std::string name,
                                                   engine::PrimitiveType type,
                                                   engine::Vector3 position, engine::Vector3 scale,
                                                   engine::Color color, engine::Vector3 euler) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetLocalRotation(engine::Quaternion::Euler(euler));
    go->AddComponent<engine::MeshFilter>(type);
    go->AddComponent<engine::MeshRenderer>()->material().color = color;
    return go;
}

std::shared_ptr<const engine::Mesh> BattleParts::QuadPart(float u0, float v0, float u1, float v1) {
    // The whole texture needs no change, so the shared primitive itself is returned without a
    // copy.
    if (u0 == 0 && v0 == 0 && u1 == 1 && v1 == 1)
        return engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    // The primitive is shared by other quads, so its coordinates are changed on a copy.
    auto mesh =
        std::make_shared<engine::Mesh>(*engine::Mesh::Primitive(engine::PrimitiveType::Quad));
    // Maps 0..1 linearly onto the wanted part: with u0 = 0.25 and u1 = 0.5, x = 0 gives 0.25 and x
    // = 1 gives 0.5.
    for (engine::Vector2& uv : mesh->uv) uv = {u0 + uv.x * (u1 - u0), v0 + uv.y * (v1 - v0)};
    return mesh;
}

// The material is left without a texture; the caller sets mainTexture on the returned object's
// renderer, as BulletHole does.
engine::Ref<engine::GameObject> BattleParts::Face(engine::Transform* parent, std::string name,
                                                  engine::Vector3 position, float width,
                                                  float height,
                                                  std::shared_ptr<const engine::Mesh> mesh) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale({width, height, 1.0f});
    go->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

engine::Ref<engine::ParticleSystem> BattleParts::Particles(engine::GameObject* go,
                                                           const Emitter& look) {
    engine::Ref<engine::ParticleSystem> ps = go->AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& m = ps->main();
    m.playOnAwake = false;
    m.loop = look.loop;
    // A one-shot emitter runs for one particle lifetime, 0.35 seconds for Flash, while a looping
    // one repeats a one-second cycle.
    m.duration = look.loop ? 1.0f : look.lifetime;
    m.startLifetime = look.lifetime;
    m.startSpeed = look.speed;
    m.startSize = look.size;
    m.startColor = look.start;
    m.endColor = look.end;
    m.gravityModifier = look.gravity;
    m.rateOverTime = look.rate;
    m.burstCount = look.burst;
    m.shapeAngle = look.angle;
    // A ceiling well above the looks used by the battle effects, whose largest burst is 40.
    m.maxParticles = 200;
    // One texture, made on first use, serves every emitter, so smoke, ink and sparks differ only
    // by the colours and numbers in their Emitter.
    static const std::shared_ptr<engine::Texture2D> puff = BattleArt::Puff();
    ps->material().mainTexture = puff;
    return ps;
}

}  // namespace content
