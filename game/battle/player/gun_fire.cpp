// Gun_Fire: takes its particle system at creation and plays it on demand.
#include "game/battle/player/gun_fire.h"

#include "engine/scene3d/particle_system.h"

void Gun_Fire::Awake() { particle = GetComponent<engine::ParticleSystem>(); }

void Gun_Fire::ParticlePlay() {
    if (particle) particle->Play();
}
