// Gun_XDQ_A: a gun template class that behaves exactly as a plain gun; its template wires it in
// place of Gun.
#pragma once

#include "game/battle/player/gun.h"

class Gun_XDQ_A : public Gun {
  protected:
    void Start() override;
    void Update() override;
};
