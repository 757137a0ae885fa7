// SilentAudioDevice: plays nothing but keeps every voice's state and clock, driven by Update.
// Used when no sound device opens, and in tests.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
  public:
    SilentAudioDevice() = default;
    bool isSilent() const override { return true; }

    // The name of every clip started on this device, in order: what a listener would have heard
    // begin. Tests read it to hear sounds nobody can hear.
    const std::vector<std::string>& playLog() const { return playLog_; }
    void ClearPlayLog() { playLog_.clear(); }

  protected:
    bool OnStart(Voice& voice) override;
    void OnStop(Voice&) override {}
    void OnPause(Voice&, bool) override {}
    void OnSettings(Voice&) override {}
    bool Advance(Voice& voice, float deltaTime) override;

  private:
    std::vector<std::string> playLog_;
};

}  // namespace engine
