// HurtEffectScreenDelay: the ink splash that freezes on the view, holds, then finishes.
#include "game/battle/hurt_effect_screen_delay.h"

#include "engine/core/game_object.h"
#include "engine/scene3d/particle_system.h"
#include "engine/time/time.h"

HurtEffectScreenDelay::HurtEffectScreenDelay() {
    RegisterInvokable("DelayPause", &HurtEffectScreenDelay::DelayPause);
    RegisterInvokable("DelayDestroy", &HurtEffectScreenDelay::DelayDestroy);
}

void HurtEffectScreenDelay::Play(float time) {
    timer = 0.0f;
    lifeTime = time;
    if (particle) particle->Play();
    Invoke("DelayPause", 0.5f);
}

void HurtEffectScreenDelay::DelayPause() {
    if (particle) particle->Pause();
    playing = true;
}

void HurtEffectScreenDelay::Update() {
    if (!playing) return;
    timer += engine::Time::deltaTime();
    if (lifeTime > 0.0f && timer > lifeTime) {
        playing = false;
        // The frozen splash runs on to its end before the object goes.
        if (particle) particle->Play();
        Invoke("DelayDestroy", 2.0f);
    }
}

void HurtEffectScreenDelay::DelayDestroy() { engine::Object::Destroy(gameObject()); }
