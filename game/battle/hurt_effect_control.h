// HurtEffectControl: plays one target's configured hit or death effect (smoke, a flash with a
// white screen, an ink splash over the view, or an explosion that raises a blast) and keeps the
// cooldown between plays.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "game/battle/target.h"
#include "game/data/table_enums.h"
#include "game/data/target_data.h"

class HurtEffectControl : public engine::Component {
  public:
    enum class EffectTypeStates : int { idle = 0, playing = 1, cd = 2 };

    HurtEffectControl();

    EffectTypeStates effectStates = EffectTypeStates::idle;
    HurtEffectType effectType = HurtEffectType::none;
    // Seconds of cooldown passed.
    float CDCounter = 0.0f;
    // How long an effect plays before its cooldown starts (0.2 s for an explosion).
    float effectTypeDuration = 0.0f;
    // The blast's hurt count, for an explosion.
    float burstEffectHurtCount = 0.0f;
    // The cooldown; 0 means the effect plays only once.
    float effectCD = 0.0f;
    // The effect object playing.
    engine::Ref<engine::GameObject> currentEffect;
    // The blast an explosion raises, with the target on this object (none for a death effect).
    Target::TargetBurstEffectHandleType BurstEffectHandle;
    // Plays left: -1 without limit, 0 none.
    int loopCount = 0;

    // Takes the kind and the "a,b" parameters of the row's hit effect (death false) or death
    // effect (death true). A malformed parameter text logs a configuration error and leaves the
    // effect unable to play.
    void LoadData(const 目标物Data& row, bool death);
    // Plays the effect once if it may; every effect is placed at this object, not at the point.
    void PlayEffect(engine::Vector3 point);
    // The end of a play: the cooldown starts; a death effect's own object is removed.
    void ResetWaitingTime();

  protected:
    void Update() override;
};
