// AutoDestroy: the deadline and the removal.
#include "game/ui/auto_destroy.h"

#include "engine/time/time.h"

void AutoDestroy::Start() { timer = engine::Time::time() + m_LifeTime; }

void AutoDestroy::Update() {
    if (engine::Time::time() >= timer) engine::Object::Destroy(gameObject());
}
