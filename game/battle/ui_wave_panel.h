// UIWavePanel: the wave progress dots of the heads-up display: one dark and one lit dot per wave
// of the level, the lit ones up to the current wave.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

struct LevelConfig;

class UIWavePanel : public engine::Component {
  public:
    // Editor values: the dark and the lit dot templates (scene objects, hidden), the bar behind
    // the dots and a rectangle nothing reads.
    engine::Ref<engine::GameObject> dot;
    engine::Ref<engine::GameObject> yellowDot;
    engine::Ref<engine::RectTransform> rectangleBg;
    engine::Ref<engine::RectTransform> canvas;
    std::vector<engine::Ref<engine::GameObject>> yellowDots;
    std::vector<engine::Ref<engine::GameObject>> blackDots;

    // Builds the dots for the leading non-zero wave ids of the level, 80 units apart, centred.
    void LoadLevelInfo(const LevelConfig& config);
    // Lights the dots 0 to i.
    void SetCurrentWave(int i);

  protected:
    void Awake() override;
};
