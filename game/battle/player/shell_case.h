// ShellCase: an ejected cartridge case. It spins as it falls and, once it has dropped 12 units
// below the camera, clinks and removes itself.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ShellCase : public engine::Component {
  public:
    float rotateSpeed_Min = 0.0f;
    float rotateSpeed_Max = 720.0f;
    float rotateSpeed = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;
    // Editor value.
    std::shared_ptr<engine::AudioClip> shellCaseSound;
    bool didPlay = false;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};
