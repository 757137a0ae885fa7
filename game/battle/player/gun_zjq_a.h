// Gun_ZJQ_A: a gun with a spinning barrel. A touch spins the barrel up to full speed within the
// aim time; a loop sound keeps running through a burst and the end of the shooting clip winds it
// down again.
#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/player/gun.h"

class Gun_ZJQ_A : public Gun {
  public:
    enum class ShootState : int { normal = 0, shoot = 1 };

    // Editor values.
    engine::Ref<engine::Transform> barrel;
    std::shared_ptr<engine::AudioClip> startClip;
    std::shared_ptr<engine::AudioClip> keepClip;
    std::shared_ptr<engine::AudioClip> endClip;
    // Degrees per second, and its change per second.
    float rotateSpeed = 0.0f;
    float rotateAccelerate = 0.0f;
    bool shootting = false;
    float maxRotateSpeed = 720.0f;
    bool keeping = false;
    std::uint32_t keepClickId = 0;

    // The barrel reaches full speed in the aim time.
    void SetAimTime(float time) override;
    // A touch began: the barrel spins up.
    void StartShootAni();
    void PlayShootAni() override;
    void EndShootAni() override;

  protected:
    void Update() override;
};
