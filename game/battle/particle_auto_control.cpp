// ParticleAutoControl: plays an effect's particles and removes the effect after its life time.
#include "game/battle/particle_auto_control.h"

#include "engine/core/game_object.h"
#include "engine/scene3d/particle_system.h"
#include "engine/time/time.h"

void ParticleAutoControl::Play(float time) {
    if (time != 0.0f) lifeTime = time;
    playing = true;
    timer = 0.0f;
    if (particle) particle->Play();
}

void ParticleAutoControl::Update() {
    if (!playing) return;
    timer += engine::Time::deltaTime();
    if (lifeTime > 0.0f && timer > lifeTime) {
        playing = false;
        engine::Object::Destroy(gameObject());
    }
}
