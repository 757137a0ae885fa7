// BattleParts: the small building blocks the battle's 3D templates and scene are made of: a
// coloured primitive shape, a textured face showing part of a texture, and particle emitters
// with the look of smoke, sparks and blasts.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/scene3d/mesh.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Texture2D;
class Transform;
}  // namespace engine

namespace content {

class BattleParts {
  public:
    // A primitive under `parent` at a local position, scale and rotation, drawn in `color`.
    static engine::Ref<engine::GameObject> Shape(engine::Transform* parent, std::string name,
                                                 engine::PrimitiveType type,
                                                 engine::Vector3 position, engine::Vector3 scale,
                                                 engine::Color color,
                                                 engine::Vector3 euler = engine::Vector3::zero());
    // A quad facing -z (towards a camera looking along +z) showing the part u0..u1, v0..v1 of its
    // texture; the whole texture with the defaults.
    static std::shared_ptr<const engine::Mesh> QuadPart(float u0 = 0, float v0 = 0, float u1 = 1,
                                                        float v1 = 1);
    static engine::Ref<engine::GameObject> Face(
        engine::Transform* parent, std::string name, engine::Vector3 position, float width,
        float height, std::shared_ptr<const engine::Mesh> mesh = QuadPart());

    // The look of an emitter, from a puff of smoke to a blast.
    struct Emitter {
        engine::Color start = engine::Color::white();
        engine::Color end = engine::Color::clear();
        float lifetime = 0.6f;
        float speed = 2.0f;
        float size = 0.4f;
        float rate = 0.0f;
        int burst = 12;
        float gravity = 0.0f;
        float angle = 30.0f;
        bool loop = false;
    };
    // Adds a particle system that does not play by itself; the effect components start it.
    static engine::Ref<engine::ParticleSystem> Particles(engine::GameObject* go,
                                                         const Emitter& look);
};

}  // namespace content
