// FrameRate: a developer overlay that shows how many frames were drawn in each second of real
// time, as "FPS:" and the count. It stays hidden during its first second.
#pragma once

#include <string>

#include "engine/core/component.h"

class FrameRate : public engine::Component {
  public:
    // Whether the count is shown, and the text it shows.
    bool TextVisible() const { return textVisible; }
    const std::string& Text() const { return text; }

  protected:
    void Start() override;
    void Update() override;

  private:
    std::string text;
    bool textVisible = false;
    int frameCount = 0;
    // Real time of the next display.
    float timer = 0.0f;
};
