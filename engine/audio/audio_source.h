// AudioSource: the component that plays clips on the program's audio device. It has one main
// voice (Play, Pause, UnPause, Stop, time) and any number of one-shots that overlap it.
// Positioned (3D) playback is not modelled: the spatial blend is kept, and every voice plays 2D.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    // Setting another clip stops the main voice; one-shots play on.
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    // 0 to 1 (clamped); applies at once to what is playing, one-shots keeping their scale.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Silences every voice of the source while keeping it playing.
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // 0 is fully 2D, 1 fully 3D.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    // Plays the clip when the component is enabled (true unless turned off).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from the beginning (restarting it if it plays). Without a clip, nothing.
    void Play();
    // Pauses every voice of the source; UnPause continues them where they stopped.
    void Pause();
    void UnPause();
    // Stops the main voice and every one-shot; time goes back to 0.
    void Stop();
    // Plays a clip once at volume × volumeScale, over whatever plays; Stop and Pause reach it too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // True while the main voice or a one-shot plays (false while paused).
    bool isPlaying() const;
    // Seconds into the main voice's clip.
    float time() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    VoiceSettings Settings(float scale) const;
    void Prune() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    float spatialBlend_ = 0.0f;
    bool playOnAwake_ = true;
    VoiceId voice_ = 0;
    // One-shot voices with their volume scale; ended ones are dropped on the next look.
    mutable std::vector<std::pair<VoiceId, float>> oneShots_;
};

}  // namespace engine
