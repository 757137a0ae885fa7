// Waves: the root component of a wave template. It configures every target of the template from
// the target table, ends the stage when a hostage is destroyed, reports its completion when every
// enemy is down, and spreads blasts from exploding targets to the others.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/data/wave_config.h"

class Target;

class Waves : public engine::Component {
  public:
    using WaveCompleteHandleType = engine::Event<Waves*>;

    Waves();

    // Raised once, with the wave, when its last enemy is destroyed.
    WaveCompleteHandleType WaveCompleteHandle;
    WaveConfig waveConfig;
    // The targets still standing, in hierarchy order.
    std::vector<engine::Ref<Target>> targets;
    // Enemies in the wave, and enemies destroyed.
    int totalCount = 0;
    int destroyCount = 0;

    // Binds the template's active targets; the battle manager calls it right after creating the
    // wave.
    void InitWithWaveConfig(const WaveConfig& config);
    // Handler of every bound target's DestroyHandle; true when this destruction completed the wave.
    bool TargetDestroy(Target* target);
    // Handler of every bound target's blast event.
    void TargetBurst(Target* source, float hurtCount);

  private:
    void DelayDestroy();

    // The listeners on the bound targets' events; they end with the wave.
    std::vector<engine::ScopedConnection> targetConnections;
};
