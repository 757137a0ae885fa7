// TargetBroke: the broken model of a target, made of rigid pieces. It takes the target's texture,
// and when the target dies it leaves its parent, throws the pieces apart and removes itself 4 s
// later.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class Rigidbody;
class Transform;
}  // namespace engine

class TargetBroke : public engine::Component {
  public:
    TargetBroke();

    // Editor values: the parent of the pieces, the sound of the burst and the push strength.
    engine::Ref<engine::Transform> brokeTarget;
    std::shared_ptr<engine::AudioClip> deathSound;
    float m_force = 0.0f;
    // The pieces' rigid bodies, collected under brokeTarget when the component is created.
    std::vector<engine::Ref<engine::Rigidbody>> children;

    // Gives every piece tagged "tag_brokeTarget" the target texture of the id.
    void ChangeTexture(int id);
    // Detaches the model and pushes every piece away from the point, mostly upwards.
    void BurstAt(engine::Vector3 point);

  protected:
    void Awake() override;

  private:
    void AutoDestroy();
};
