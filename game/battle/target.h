// Target: one shootable thing of a wave (an enemy, a hostage or an obstacle). It holds the hit
// points, the armour (hits absorbed without damage), the hostage's short protection after a hit,
// the broken model and the hit and death effects, and it resolves the hits that a shot delivers.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "game/data/table_enums.h"
#include "game/data/target_data.h"

namespace engine {
class GameObject;
}

class Gun;
class HurtEffectControl;

class Target : public engine::Component {
  public:
    // Raised once when the target is destroyed, with the target. The wave that bound the target
    // listens; the shot resolution adds its bullet-hole cleanup only while nobody listens.
    using TargetDestroyHandleType = engine::Event<Target*>;
    // A blast: the source target (null for a blast of a death effect) and the hurt count, which
    // the wave multiplies by the level's monster hit points.
    using TargetBurstEffectHandleType = engine::Event<Target*, float>;

    Target();

    // Editor values: the intact model (it holds the colliders that shots hit, so a dead target no
    // longer blocks them), the key of the target's row and the self-configuring switch for a
    // target placed outside a wave.
    engine::Ref<engine::GameObject> m_target;
    // The target's parent object, recorded when the wave binds it; hidden when it is destroyed.
    engine::Ref<engine::GameObject> carrier;
    // The broken model, once created.
    engine::Ref<engine::GameObject> m_brokeTarget;
    int m_id = 0;
    float bodyScale = 1.0f;
    // Hit points: 血量强度 times the level's 怪物血量.
    float blood = 0.0f;
    // Armour left: hits still absorbed without damage.
    int maxProtected = 0;
    HurtEffectType hurtEffect = HurtEffectType::none;
    HurtEffectType deathEffect = HurtEffectType::none;
    std::string effectParam;
    std::string targetName;
    TargetType targetType = static_cast<TargetType>(0);
    int modelId = 0;
    int textureId = 0;
    // Damage taken so far.
    float hurtCount = 0.0f;
    TargetDestroyHandleType DestroyHandle;
    TargetBurstEffectHandleType targetBurstEffectHandle;
    // Bullet holes parented to this target.
    std::vector<engine::Ref<engine::GameObject>> bulletHoleList;
    bool debugMode = false;
    目标物Data _config;
    // Hostage protection left, in seconds, and whether it runs.
    float protectTime = 0.0f;
    bool protecting = false;

    // One bullet hit at a world point by a gun; penetrateCount is the number of rays the shot has
    // cast so far, this one included. Answers true when the target died from this hit and the
    // ray may go on to the next target behind.
    virtual bool HitAndPenetrate(engine::Vector3 point, Gun* gun, int penetrateCount);
    // Parents a bullet hole to the target and lists it, unless it is attached already. The shot
    // resolution calls it before HitAndPenetrate.
    virtual void AddHole(engine::GameObject* hole);
    // Bursts the broken model at the point, raises DestroyHandle and may show a kill word.
    // isPenetrate is true when the killing ray was not the first ray of its shot.
    virtual void DeathAtPoint(engine::Vector3 point, bool isPenetrate);

    // Takes the row's values, hit points, textures and scale.
    void LoadConfig(const 目标物Data& row);
    // Blast damage from another target.
    void BurstHurt(float damage);
    void PlayHurtEffect(engine::Vector3 point);
    void PlayDeathEffect(engine::Vector3 point);
    void CreateBrokeTarget();

    // True once the target has died; a dead target takes no further hit or blast.
    bool IsDead() const { return dead; }

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // At half the hit points the broken model takes the place of the intact look.
    void BreakAtHalf();
    // The end of a target, by a hit or a blast.
    void Die(engine::Vector3 point, bool isPenetrate);
    // Raises this target's blast event (the hit and death effects of kind burst call it).
    void RaiseBurst(Target* source, float hurtCount);

    engine::Ref<HurtEffectControl> hurtEffectControl;
    bool dead = false;
    // The blast listeners of the hit effect and of the death effect; they end with the target,
    // so a death effect that outlives it raises nothing in its name.
    engine::ScopedConnection hurtBurstConnection;
    engine::ScopedConnection deathBurstConnection;
};
