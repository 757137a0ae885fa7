// Sight: what every sight does; the rest is left to the concrete sight.
#include "game/battle/player/sight.h"

#include "engine/core/transform.h"

void Sight::Show(float size) { 最小准心 = size; }

void Sight::Hide() {}

void Sight::AimTarget() {}

void Sight::LoseTarget() {}

void Sight::Scatter(float /*rate*/) {}

void Sight::JumpGun(float height) { transform()->SetLocalPosition({0.0f, height, 0.0f}); }

void Sight::Shoot() {}
