// ButtonSound: plays a click sound through the audio service whenever the button on its own
// object is clicked.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/core/component.h"

class ButtonSound : public engine::Component {
  public:
    // The click sound, set by the scene.
    std::shared_ptr<engine::AudioClip> m_ButtonClip;

  protected:
    void Start() override;

  private:
    engine::ScopedConnection clicked;
};
