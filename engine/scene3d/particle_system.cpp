// ParticleSystem: the play state, emission by rate and burst, and the movement of particles.
#include "engine/scene3d/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/loop/engine.h"
#include "engine/scene3d/detail/frame_step.h"
#include "engine/scene3d/detail/instance_list.h"
#include "engine/scene3d/physics.h"

namespace engine {

namespace {
using Systems = detail::InstanceList<ParticleSystem>;

// Starts at 1 because std::minstd_rand turns a seed of 0 into 1, which would give the first two
// systems the same sequence.
std::uint32_t g_nextSeed = 1;

std::uint32_t NextSeed() {
    // A reset of the engine hands out the seeds again from the first, as a fresh program does.
    [[maybe_unused]] static const bool hooked = [] {
        Engine::resetting().Subscribe([] { g_nextSeed = 1; });
        return true;
    }();
    return g_nextSeed++;
}
}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) {
    Systems::Add(this);
    detail::EnsureFrameStep();
}

ParticleSystem::~ParticleSystem() { Systems::Remove(this); }

void ParticleSystem::OnEnable() {
    if (settings_.playOnAwake) PlayOne();
}

// StepAll skips disabled systems, so particles kept here would hang frozen and reappear on the
// next enable.
void ParticleSystem::OnDisable() { StopOne(ParticleSystemStopBehavior::StopEmittingAndClear); }

template <typename F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (const Ref<ParticleSystem>& ps : GetComponentsInChildren<ParticleSystem>()) {
        if (ps) f(*ps);
    }
    // An inactive system is not among the children found; it still takes the call itself.
    if (!gameObject()->activeInHierarchy()) f(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.PlayOne(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) {
        // A stopped system stays stopped: marked Paused, it would make PlayOne resume it with
        // emissionOver_ still set, and its rate emission would never start.
        if (ps.state_ == State::Playing) ps.state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& ps) { ps.StopOne(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

bool ParticleSystem::isEmitting() const { return state_ == State::Playing && !emissionOver_; }

// Resuming from a pause keeps the cycle time and the emission carry. A fresh start resets both but
// leaves older particles alive, and the burst waits for the next Step.
void ParticleSystem::PlayOne() {
    if (state_ == State::Playing) return;
    if (state_ == State::Paused) {
        state_ = State::Playing;
        return;
    }
    state_ = State::Playing;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    burstPending_ = true;
    emissionOver_ = false;
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior behavior) {
    state_ = State::Stopped;
    emissionOver_ = true;
    burstPending_ = false;
    time_ = 0.0f;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::StepAll(float seconds) {
    auto& systems = Systems::Items();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem* ps = systems[i];
        if (ps->isActiveAndEnabled()) ps->Step(seconds);
    }
}

void ParticleSystem::Step(float seconds) {
    // A stopped system still lets its last particles live out; a paused one holds everything.
    if (state_ == State::Paused || seconds <= 0.0f) return;

    Vector3 pull = Physics::gravity() * settings_.gravityModifier * seconds;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += pull;
        p.position += p.velocity * seconds;
    }
    // Runs before emission so that the dead free their places under maxParticles; particles
    // emitted below first move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state_ != State::Playing) return;
    // The floor keeps fmod below from dividing by zero.
    float duration = std::max(settings_.duration, 1e-3f);
    if (burstPending_) {
        burstPending_ = false;
        Emit(settings_.burstCount);
    }
    if (!emissionOver_) {
        float active = seconds;
        // Only the part of the frame before the end emits: with duration 5, time_ 4.75 and a 0.5 s
        // frame, 0.25 s counts.
        if (!settings_.loop) active = std::min(seconds, std::max(0.0f, duration - time_));
        // The fraction carries over between frames: at rate 10 and 0.25 s frames, 2.5 emits 2 and
        // keeps 0.5, then 3.0 emits 3.
        emitCarry_ += std::max(settings_.rateOverTime, 0.0f) * active;
        int count = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(count);
        Emit(count);
    }
    time_ += seconds;
    if (time_ >= duration) {
        if (settings_.loop) {
            time_ = std::fmod(time_, duration);
            Emit(settings_.burstCount);
        } else {
            // Holding time_ at the end brings every later step back here until the last particle
            // has died. Until then the state is Playing, so PlayOne does nothing.
            time_ = duration;
            emissionOver_ = true;
            if (particles_.empty()) state_ = State::Stopped;
        }
    }
}

void ParticleSystem::Emit(int count) {
    // What exceeds the cap is dropped, not postponed: with 990 of 1000 alive, a burst of 30 adds
    // 10. A cap lowered below the live count removes nothing.
    count = std::min(count, settings_.maxParticles - particleCount());
    if (count <= 0) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Equal steps in the cosine cover equal areas of the sphere, so directions don't crowd around
    // the axis. An angle of 180 gives -1, the whole sphere.
    float cosMax = std::cos(Mathf::Clamp(settings_.shapeAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    for (int i = 0; i < count; ++i) {
        // Uniform over the cap of the unit sphere around +z.
        float cosT = 1.0f - unit(random_) * (1.0f - cosMax);
        // Rounding could push the difference just below zero, and sqrt would then give NaN.
        float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
        float phi = unit(random_) * 2.0f * Mathf::PI;
        Vector3 dir(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
        Particle p;
        // Values are copied at birth, so later changes to the start settings affect only new
        // particles.
        p.velocity = dir * settings_.startSpeed;
        p.lifetime = std::max(settings_.startLifetime, 1e-3f);
        p.size = settings_.startSize;
        p.color = settings_.startColor;
        particles_.push_back(p);
    }
}

}  // namespace engine
