// LevelManager1: a second battle manager, a near twin of LevelManager that works on the same
// tables, events and display through an explicit state switch. The game runs its battles with
// LevelManager; nothing creates, finds or calls this one. Its walk to the next wave waits on a
// state step that nothing drives, so a battle of this manager stops after its first wave. What it
// does as LevelManager does is in LevelManagerBase.
#pragma once

#include "game/battle/level_manager_base.h"
#include "game/core/fail_type.h"

class LevelManager1 : public LevelManagerBase {
  public:
    LevelManager1();

    int m_level = 0;
    // Seconds spent waiting before a walk.
    float moveDelayCount = 0.0f;
    engine::Ref<engine::GameObject> tempWave;

    // The component of the scene object "LevelManager", found on first use and cached.
    static LevelManager1* Instance();

    void GameStart(BattleType type);
    void GameResume();
    void GameRevival();
    void LeaveBattle();
    void GamePause();
    void GameOver(FailType type);
    void LoadLevelInfo(BattleType type) override;
    void WaveComplete(Waves* wave) override;
    void WaveLoopComplete();
    void BeginMove();
    void ArriveDes() override;
    void LevelPass();
    void CountDownTimer();
    // Switches the state and does what the new state begins with.
    void ChangeGameStatus(GameState state);
    // The walk to the next wave, once the wait before it is over; only while walking.
    void StatusUpdate();

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    void DelayCreateWave();
    void DelayReloadBullet();

    static inline engine::Ref<LevelManager1> _Instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;
};
