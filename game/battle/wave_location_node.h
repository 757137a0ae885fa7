// WaveLocationNode: one wave position of the battle scene. Its number matches the 预置体 of the
// waves fought there, and it knows how many template variants exist for it.
#pragma once

#include <string>

#include "engine/core/component.h"

class WaveLocationNode : public engine::Component {
  public:
    // Editor values.
    int nodeIndex = 0;
    int waveCount = 0;

    // The template name of one variant, drawn uniformly: "Wave" (ordinary battle) or "WaveNode"
    // (challenge), the node number, "_" and 1 to waveCount.
    std::string GetRandomWaveName() const;
};
