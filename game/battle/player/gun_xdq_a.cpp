// Gun_XDQ_A: its start and per-frame steps have nothing to do.
#include "game/battle/player/gun_xdq_a.h"

void Gun_XDQ_A::Start() {}

void Gun_XDQ_A::Update() {}
