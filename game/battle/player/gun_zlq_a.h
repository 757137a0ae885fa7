// Gun_ZLQ_A: a gun template class without members of its own; it behaves exactly as a plain gun.
#pragma once

#include "game/battle/player/gun.h"

class Gun_ZLQ_A : public Gun {};
