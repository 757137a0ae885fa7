// Sight: the base of the crosshair's graphics, one template per gun type. It keeps whether it is
// tinted as aiming and the size factor of its bars; the concrete sight draws the rest.
#pragma once

#include "engine/core/component.h"

class Sight : public engine::Component {
  public:
    bool aimTarget = false;
    // Size factor of the sight's bars, given by Show.
    float 最小准心 = 0.0f;

    virtual void Show(float size);
    virtual void Hide();
    // Tinted as aiming at something, and back.
    virtual void AimTarget();
    virtual void LoseTarget();
    // Spreads the bars by the crosshair's spread scale.
    virtual void Scatter(float rate);
    // Lifts the sight above the crosshair's centre.
    virtual void JumpGun(float height);
    virtual void Shoot();
};
