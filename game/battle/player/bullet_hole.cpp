// BulletHole: reports its own destruction.
#include "game/battle/player/bullet_hole.h"

void BulletHole::OnDestroy() {
    if (holeDestroyHandle) holeDestroyHandle(this);
}
