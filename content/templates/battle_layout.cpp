// BattleLayout: node numbers from the wave table and their places on the two grids.
#include "content/templates/battle_layout.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "game/data/config_table.h"

namespace content {

std::vector<int> BattleLayout::NodeIndices() {
    std::set<int> nodes;
    for (const auto& [id, row] : ConfigTable::波次()) {
        int node = 0;
        const std::string& text = row.预置体;
        if (std::from_chars(text.data(), text.data() + text.size(), node).ec == std::errc())
            nodes.insert(node);
    }
    return {nodes.begin(), nodes.end()};
}

engine::Vector3 BattleLayout::NodePosition(int nodeIndex) {
    const bool ordinary = nodeIndex >= 1000;
    const int i = ordinary ? nodeIndex - 1000 : nodeIndex;
    const int row = i / kColumns;
    int column = i % kColumns;
    if (row % 2 == 1) column = kColumns - 1 - column;
    const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * kNodeSpacing;
    return {x + (ordinary ? 0.0f : kChallengeGridX), 0.0f, static_cast<float>(row) * kNodeSpacing};
}

void BattleLayout::GroundBounds(float& minX, float& maxX, float& minZ, float& maxZ) {
    const float half = (kColumns - 1) * 0.5f * kNodeSpacing;
    minX = -half - 40.0f;
    maxX = kChallengeGridX + half + 40.0f;
    minZ = -30.0f;
    // The deepest row of either grid, then the waves in front of it and a margin.
    int deepest = 0;
    for (int node : NodeIndices())
        deepest = std::max(deepest, static_cast<int>(NodePosition(node).z));
    maxZ = static_cast<float>(deepest) + 70.0f;
}

}  // namespace content
