// SilentAudioDevice: plays nothing but keeps every voice's state and clock, driven by Update.
// Used when no sound device opens, and in tests.
#pragma once

#include "engine/audio/audio_device.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
  public:
    SilentAudioDevice() = default;
    bool IsSilent() const override { return true; }

  protected:
    bool OnStart(Voice&) override { return true; }
    void OnStop(Voice&) override {}
    void OnPause(Voice&, bool) override {}
    void OnSettings(Voice&) override {}
    bool Advance(Voice& voice, float deltaTime) override;
};

}  // namespace engine
