// ParticleSystem: emits coloured square billboards from its object along its forward axis (in a
// cone) and moves them in its own local space, so they travel with the object. A cycle lasts
// `duration` seconds and starts with a burst; looping systems repeat, others stop emitting at the
// end and stop once their last particle has died. Time is the game's scaled time, advanced each
// frame after Update. Deactivating the object stops and clears the system; activating it plays
// it again when `playOnAwake` is set.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"
#include "engine/scene3d/material.h"

namespace engine {

struct ParticleSettings {
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    // Seconds each particle lives, its speed in units per second and its edge length in units.
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    // The colour multiplier a particle reaches at the end of its life (white keeps it).
    Color endColor = Color::white();
    // Share of Physics gravity that pulls the particles.
    float gravityModifier = 0.0f;
    // Particles per second while emitting, and particles at the start of each cycle.
    float rateOverTime = 10.0f;
    int burstCount = 0;
    // Half-angle in degrees of the cone the particles leave in (180 sends them every way).
    float shapeAngle = 25.0f;
    int maxParticles = 1000;
};

struct Particle {
    // In the system's local space.
    Vector3 position;
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    Color color = Color::white();
};

enum class ParticleSystemStopBehavior {
    StopEmittingAndClear,  // the particles vanish at once
    StopEmitting,          // the particles live out their lives
};

class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& main() { return settings_; }
    const ParticleSettings& main() const { return settings_; }
    // Colour and texture of the billboards (the texture stretches over each square).
    Material& material() { return material_; }
    const Material& material() const { return material_; }

    // With `withChildren`, also every particle system on the active objects below.
    // Play starts a new cycle when stopped, resumes when paused, and does nothing while playing.
    void Play(bool withChildren = true);
    // Freezes emission and every particle where it stands.
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle; the state stays.
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances every playing or fading system by the frame's scaled time (the frame loop calls
    // it after Update).
    static void StepAll(float seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class State { Stopped, Playing, Paused };
    template <typename F>
    void ForSystems(bool withChildren, F&& f);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior behavior);
    void Step(float seconds);
    void Emit(int count);

    ParticleSettings settings_;
    Material material_;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    bool burstPending_ = false;
    // Emission stopped for good this cycle (a non-looping system past its end, or Stop).
    bool emissionOver_ = true;
    float emitCarry_ = 0.0f;
    std::vector<Particle> particles_;
    // Each system draws from its own generator so effects never disturb the game's random
    // sequence.
    std::minstd_rand random_;
};

}  // namespace engine
