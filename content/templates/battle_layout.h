// BattleLayout: the measures the battle scene and its wave templates share: where each wave
// location node stands, how many template variants each node has, the eye height of the camera
// rig and the layers and tags of shootable things.
#pragma once

#include <vector>

#include "engine/core/math/vector3.h"

namespace content {

class BattleLayout {
  public:
    // Wave templates per node: "Wave<n>_1" .. "Wave<n>_<kVariants>" (and "WaveNode…").
    static constexpr int kVariants = 2;
    // The camera's height above the rig, which stands on the ground at its node.
    static constexpr float kEyeHeight = 2.0f;
    // Nodes stand on a grid, this far apart; ordinary nodes (1000 and up) fill one grid, the
    // challenge nodes another, off to the side.
    static constexpr float kNodeSpacing = 12.0f;
    static constexpr int kColumns = 10;
    static constexpr float kChallengeGridX = 200.0f;

    // Every node number the wave table names (its 预置体 values), ascending, without repeats.
    static std::vector<int> NodeIndices();
    // The world position of a node (every node faces +z). Consecutive numbers are neighbours:
    // the rows run back and forth, so the rig's usual walk is one step sideways or forward.
    static engine::Vector3 NodePosition(int nodeIndex);
    // The bounds of the ground that holds every node, with room for the waves in front.
    static void GroundBounds(float& minX, float& maxX, float& minZ, float& maxZ);
};

}  // namespace content
