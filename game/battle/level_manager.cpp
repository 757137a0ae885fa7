// LevelManager: the battle's state machine: loading a level and its waves, the stage timer, the
// waves and the walks between them, victory, failure, revive, pause and the way back to the main
// screen.
#include "game/battle/level_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/time/time.h"
#include "game/battle/battle_listeners.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/time_ease.h"
#include "game/battle/ui_wave_panel.h"
#include "game/battle/wave_location_node.h"
#include "game/core/game_manager.h"
#include "game/data/config_table.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"

namespace {

UIMain* Main() { return UIMain::Instance.get(); }

}  // namespace

const bool LevelManager::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { _Instance.Reset(); });
    return true;
}();

LevelManager::LevelManager() : LevelManagerBase(true) {
    RegisterInvokable("DelayCreateWave", &LevelManager::DelayCreateWave);
    RegisterInvokable("DelayReloadBullet", &LevelManager::DelayReloadBullet);
    RegisterInvokable("BeginMove", &LevelManager::BeginMove);
}

LevelManager* LevelManager::Instance() { return FindOnSceneObject(_Instance); }

void LevelManager::Start() {
    if (UIMain* main = Main()) {
        ConnectBattleEvents(*main, *this, connections);
        connections.push_back(main->QuiteStageBtnHandle.Connect([this] { ExitBattle(); }));
    }
    InitAndToFirstLocation(GameManager::Instance().battleType);
    if (playerController) playerController->ToShowState();
    // The debug button of the gun change shows only in debug builds, which this never is.
    if (changeGunBt) changeGunBt->SetActive(GameManager::debugMode);
}

void LevelManager::FixedUpdate() { CountDownTimer(); }

void LevelManager::LoadLevelInfo(BattleType type) {
    level = LevelFor(type);
    waveIndex = 0;
    engine::Debug::Log("level:" + std::to_string(level) + " wave:" + std::to_string(waveIndex));
    levelConfig = LevelConfig::FromRow(ConfigTable::关卡().Get(level));
    // A wave id that the wave table lacks ends the sequence like a 0, so such a level can still
    // be won with the waves it has (challenge 1008 lists a wave 550).
    const int played = levelConfig.PlayedWaveCount();
    if (played < static_cast<int>(levelConfig.waveIds.size()) &&
        levelConfig.waveIds[static_cast<std::size_t>(played)] != 0)
        engine::Debug::LogError(
            "不存在波次: wave " +
            std::to_string(levelConfig.waveIds[static_cast<std::size_t>(played)]) + " of level " +
            std::to_string(level) + " is not in the wave table; the level ends before it");
    if (fightPanel && fightPanel->wavePanel) fightPanel->wavePanel->LoadLevelInfo(levelConfig);
}

void LevelManager::GameStart(BattleType type) {
    battleType = type;
    if (type == BattleType::Challenge) InitAndToFirstLocation(BattleType::Challenge);
    levelPassPending = false;
    walkDue = false;
    heldSteps.clear();
    battleRunning = true;
    StartStage();
    if (fightPanel) fightPanel->StopPauseShake();
    gameStatus = GameState::fighting;
}

void LevelManager::DelayCreateWave() {
    if (Held(&LevelManager::DelayCreateWave)) return;
    CreateNextWave();
}

void LevelManager::WaveComplete(Waves* /*wave*/) {
    CreditWaveReward();
    if (waveIndex < levelConfig.PlayedWaveCount()) {
        GetWave();
        GetLocationNode(currentWaveConfig);
        walkDue = true;
        Invoke("BeginMove", moveDelay);
    } else {
        WaveLoopComplete();
    }
}

void LevelManager::DelayReloadBullet() {
    if (Held(&LevelManager::DelayReloadBullet)) return;
    if (playerController) playerController->ChangeStates(PlayerController::States::reload, {});
}

void LevelManager::WaveLoopComplete() {
    if (levelConfig.loop < 1) {
        waveIndex = 0;
        GetWave();
        GetLocationNode(currentWaveConfig);
        BeginMove();
        return;
    }
    levelConfig.loop -= 1;
    if (levelConfig.loop == 0) LevelPass();
}

void LevelManager::BeginMove() {
    if (Held(&LevelManager::BeginMove)) return;
    walkDue = false;
    gameStatus = GameState::moveing;
    countDownEnable = false;
    if (fightPanel) {
        fightPanel->StopCountShake();
        fightPanel->StartPauseShake();
    }
    if (battleType == BattleType::Challenge) CreateNextWave();
    if (gunnerWalk && currentLocationNode)
        gunnerWalk->MoveTo(currentLocationNode->transform(), true);
}

void LevelManager::ArriveDes() {
    // The walk advances by the frame's time, which was taken before a pause tapped in the same
    // frame: the arrival then waits for the resume like everything else.
    if (Held(&LevelManager::ArriveDes)) return;
    gameStatus = GameState::fighting;
    if (fightPanel) fightPanel->StopPauseShake();
    if (levelPassPending) {
        LevelPass();
        return;
    }
    countDownEnable = TimerRuns();
    if (battleType == BattleType::Ordinary) CreateNextWave();
}

void LevelManager::LevelPass() {
    // The last wave can fall while the rig walks (a challenge creates its waves as the walk
    // begins), while paused, or just after a hostage was lost; the stage is won as soon as the
    // battle fights again, instead of running out of time with nothing left to shoot.
    if (gameStatus == GameState::moveing || gameStatus == GameState::pause ||
        gameStatus == GameState::failed) {
        levelPassPending = true;
        return;
    }
    if (gameStatus != GameState::fighting) return;
    levelPassPending = false;
    gameStatus = GameState::victory;
    // However the victory came, the timer and its last seconds' tick end with it.
    countDownEnable = false;
    if (fightPanel) {
        fightPanel->StopCountShake();
        fightPanel->StopPauseShake();
        fightPanel->HideFightPanel();
    }
    if (UIMain* main = Main()) main->ShowBattleVictoryPanel();
    if (engine::Ref<TimeEase> ease = GetComponent<TimeEase>()) ease->StartEase();
}

void LevelManager::CountDownTimer() {
    if (CountDownRunsOut()) GameOver(FailType::时间到了);
}

void LevelManager::GameOver(FailType type) {
    if (gameStatus != GameState::fighting) return;
    gameStatus = GameState::failed;
    if (fightPanel) fightPanel->StopCountShake();
    AudioManager::Instance()->StopMusic();
    countDownEnable = false;
    if (UIMain* main = Main()) main->ShowCountdownPanel(type);
}

void LevelManager::GameRevival() {
    // Only a lost stage can be revived: a revive that comes after its offer ran out must not set
    // the battle going again behind the failed panel or on the main page.
    if (!battleRunning || gameStatus != GameState::failed) return;
    gameStatus = GameState::fighting;
    countDown += 15.0f;
    GoOn();
}

void LevelManager::GamePause() {
    if (!pauseEnable || !battleRunning) return;
    if (gameStatus != GameState::pause) stateBeforePause = gameStatus;
    gameStatus = GameState::pause;
    PauseBattle();
}

void LevelManager::GameResume() {
    // Back to what the battle did before the pause: a walk goes on with its timer standing still,
    // and the arrival sets fighting as usual. A second close of the menu, or one after the stage
    // was quit, finds no pause to leave.
    if (!battleRunning || gameStatus != GameState::pause) return;
    gameStatus = stateBeforePause;
    AudioManager::Instance()->ResumePlayMusic();
    engine::Time::SetTimeScale(1.0f);
    GoOn();
}

void LevelManager::GoOn() {
    countDownEnable = TimerRuns();
    RunHeldSteps();
    if (levelPassPending && gameStatus == GameState::fighting) LevelPass();
}

bool LevelManager::Held(Step step) {
    if (gameStatus != GameState::pause && gameStatus != GameState::failed) return false;
    heldSteps.push_back(step);
    return true;
}

void LevelManager::RunHeldSteps() {
    // The list is taken first: a step run here that finds the battle standing still again keeps
    // itself for the next resume.
    std::vector<Step> steps;
    steps.swap(heldSteps);
    for (Step step : steps) (this->*step)();
}

bool LevelManager::TimerRuns() const {
    return gameStatus == GameState::fighting && !walkDue && !levelPassPending;
}

void LevelManager::ExitBattle() {
    // The quit sets the time scale back to 1 and the failed panel stays until the player closes
    // it: nothing of this battle may go on behind it meanwhile. The state stays paused, so no
    // late hit can fail or win the battle either.
    StopBattle();
}

void LevelManager::StopBattle() {
    CancelInvoke("DelayCreateWave");
    CancelInvoke("BeginMove");
    CancelInvoke("DelayReloadBullet");
    if (gunnerWalk) gunnerWalk->StopMoving();
    countDownEnable = false;
    levelPassPending = false;
    walkDue = false;
    heldSteps.clear();
    battleRunning = false;
    if (fightPanel) {
        fightPanel->StopCountShake();
        fightPanel->StopPauseShake();
        fightPanel->HideFightPanel();
    }
}

void LevelManager::LeaveBattle() {
    // A battle left before its course ended must not spawn a wave or start a walk on the main
    // screen later, nor skip the next battle's first wave.
    StopBattle();
    RemoveWave();
    // The main page comes back on scaled time and runs on it: nothing of the battle (a pause,
    // the victory's slow motion) may hold the clock past its end.
    if (engine::Ref<TimeEase> ease = GetComponent<TimeEase>()) ease->easeAni = false;
    engine::Time::SetTimeScale(1.0f);
    Invoke("DelayShowMainPage", 0.2f);
    InitAndToFirstLocation(BattleType::Ordinary);
}
