// Effect: playing and hiding a particle effect.
#include "game/ui/effect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene3d/particle_system.h"

// Switches an object on, plays the particle systems found under it and can switch it off after a
// delay. Hide is registered by name here because Play schedules it by that same string.
Effect::Effect() { RegisterInvokable("Hide", &Effect::Hide); }

void Effect::Play(float _lifeTime) {
    gameObject()->SetActive(true);
    for (const auto& system : GetComponentsInChildren<engine::ParticleSystem>())
        if (system) system->Play(false);
    if (_lifeTime != 0.0f) {
        // Drops the hide pending from an earlier play, which would cut this one short: Play(2)
        // repeated after 1.5 s hides at 3.5 s, not at 2 s.
        CancelInvoke("Hide");
        Invoke("Hide", _lifeTime);
    }
}

void Effect::Hide() { gameObject()->SetActive(false); }

void Effect::Stop() {
    for (const auto& system : GetComponentsInChildren<engine::ParticleSystem>())
        if (system) system->Stop(false);
    Hide();
}

bool Effect::isPlaying() const {
    const auto systems = GetComponentsInChildren<engine::ParticleSystem>();
    if (std::any_of(systems.begin(), systems.end(),
                    [](const auto& s) { return s && s->isPlaying(); }))
        return true;
    return gameObject()->activeInHierarchy();
}

void Effect::SetLocalScale(float _scale) {
    for (const auto& system : GetComponentsInChildren<engine::ParticleSystem>())
        if (system) system->transform()->SetLocalScale({_scale, _scale, _scale});
}
