// LevelManager1: the alternative battle flow with its explicit state switch.
#include "game/battle/player/level_manager1.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/time/time.h"
#include "game/battle/battle_listeners.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/time_ease.h"
#include "game/battle/ui_wave_panel.h"
#include "game/battle/wave_location_node.h"
#include "game/core/game_manager.h"
#include "game/data/config_table.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"

namespace {

// Null while no main screen exists, so each caller tests the result before using it.
UIMain* Main() { return UIMain::Instance.get(); }

constexpr float kShowMainPageDelay = 0.2f;
constexpr float kRevivalSeconds = 15.0f;

}  // namespace

// The initializer of a static member has class scope, which lets the lambda reach the private
// _Instance. The returned true only gives the constant something to hold.
const bool LevelManager1::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { _Instance.Reset(); });
    return true;
}();

LevelManager1::LevelManager1() : LevelManagerBase(false) {
    // Invoke is given a method by its name, so these strings must match the ones passed to it:
    // BeginMove in WaveComplete and DelayCreateWave in ChangeGameStatus.
    RegisterInvokable("DelayCreateWave", &LevelManager1::DelayCreateWave);
    RegisterInvokable("DelayReloadBullet", &LevelManager1::DelayReloadBullet);
    RegisterInvokable("BeginMove", &LevelManager1::BeginMove);
}

LevelManager1* LevelManager1::Instance() { return FindOnSceneObject(_Instance); }

void LevelManager1::Start() {
    if (UIMain* main = Main()) {
        ConnectBattleEvents(*main, *this, connections);
    }
    InitAndToFirstLocation(GameManager::Instance().battleType);
    if (playerController) playerController->ToShowState();
}

void LevelManager1::FixedUpdate() { CountDownTimer(); }

void LevelManager1::LoadLevelInfo(BattleType type) {
    level = LevelFor(type);
    waveIndex = 0;
    engine::Debug::Log("level:" + std::to_string(level));
    // WaveLoopComplete counts levelConfig.loop down, so reading the row again also restores the
    // loop count for a new run of the same level.
    levelConfig = LevelConfig::FromRow(ConfigTable::关卡().Get(level));
    if (fightPanel && fightPanel->wavePanel) fightPanel->wavePanel->LoadLevelInfo(levelConfig);
}

void LevelManager1::GameStart(BattleType type) {
    battleType = type;
    // Start has already prepared the location for the type that GameManager held then. An ordinary
    // battle goes on from there, while a challenge is set up anew before its stage starts.
    if (type == BattleType::Challenge) InitAndToFirstLocation(BattleType::Challenge);
    StartStage();
}

void LevelManager1::DelayCreateWave() { CreateNextWave(); }

void LevelManager1::WaveComplete(Waves* /*wave*/) {
    CreditWaveReward();
    // The size test must come first, as it keeps the index in range. An id of 0 also ends the
    // list: with ids 11, 12, 0 and waveIndex at 2 there is no further wave, although the list has
    // three entries.
    const bool more = waveIndex < static_cast<int>(levelConfig.waveIds.size()) &&
                      levelConfig.waveIds[static_cast<std::size_t>(waveIndex)] != 0;
    if (more)
        Invoke("BeginMove", moveDelay);
    else
        WaveLoopComplete();
}

void LevelManager1::DelayReloadBullet() {
    if (playerController) playerController->ChangeStates(PlayerController::States::reload, {});
}

void LevelManager1::WaveLoopComplete() {
    // A loop count below 1 never passes the level: the waves start over at index 0 and the walk
    // begins without the moveDelay wait. With a count of 1, the subtraction below gives 0 and the
    // level is passed.
    if (levelConfig.loop < 1) {
        waveIndex = 0;
        ChangeGameStatus(GameState::moveing);
        return;
    }
    levelConfig.loop -= 1;
    if (levelConfig.loop == 0) LevelPass();
}

void LevelManager1::BeginMove() { ChangeGameStatus(GameState::moveing); }

// Undoes what the moveing state began: the pause shake ends and the countdown runs again.
void LevelManager1::ArriveDes() {
    if (fightPanel) fightPanel->StopPauseShake();
    countDownEnable = true;
    // Only the ordinary battle creates its wave on arrival. A challenge has had it created in
    // StatusUpdate, before the walk, and creating it here too would use up another wave.
    if (battleType == BattleType::Ordinary) CreateNextWave();
}

void LevelManager1::LevelPass() {
    if (fightPanel) fightPanel->HideFightPanel();
    if (UIMain* main = Main()) main->ShowBattleVictoryPanel();
    if (engine::Ref<TimeEase> ease = GetComponent<TimeEase>()) ease->StartEase();
}

void LevelManager1::CountDownTimer() {
    if (!CountDownRunsOut()) return;
    // The time is up: the revive offer opens here; the music keeps playing.
    if (UIMain* main = Main()) main->ShowCountdownPanel(FailType::时间到了);
    countDownEnable = false;
    if (fightPanel) fightPanel->StopCountShake();
}

void LevelManager1::GameOver(FailType type) {
    AudioManager::Instance()->StopMusic();
    countDownEnable = false;
    if (UIMain* main = Main()) main->ShowCountdownPanel(type);
}

void LevelManager1::GameRevival() {
    countDownEnable = true;
    // Adds to what is left instead of replacing it: a player who failed with 40 seconds left goes
    // on with 55, one whose time ran out with about 15.
    countDown += kRevivalSeconds;
}

void LevelManager1::GamePause() { PauseBattle(); }

void LevelManager1::GameResume() {
    AudioManager::Instance()->ResumePlayMusic();
    countDownEnable = true;
    engine::Debug::Log("恢复游戏");
    engine::Time::SetTimeScale(1.0f);
}

void LevelManager1::LeaveBattle() {
    if (fightPanel) fightPanel->HideFightPanel();
    countDownEnable = false;
    RemoveWave();
    Invoke("DelayShowMainPage", kShowMainPageDelay);
    // The next battle is prepared as an ordinary one, whichever type was just left.
    InitAndToFirstLocation(BattleType::Ordinary);
}

void LevelManager1::ChangeGameStatus(GameState state) {
    switch (state) {
        case GameState::idle:
            gameStatus = GameState::idle;
            if (playerController) playerController->ToShowState();
            break;
        case GameState::fighting:
            gameStatus = GameState::fighting;
            if (UIMain* main = Main()) main->HideMainPage();
            if (fightPanel) {
                fightPanel->ShowFightPanel();
                fightPanel->SetLevel(level);
                fightPanel->SetCountDown(levelConfig.levelTime);
            }
            countDownEnable = true;
            // Set from the same levelTime as the panel above, so that display and clock start from
            // one value.
            countDown = static_cast<float>(levelConfig.levelTime);
            PlayBgMusic();
            if (fightPanel) fightPanel->ShowStartTip(kStartTipSeconds);
            Invoke("DelayCreateWave", kFirstWaveDelay);
            if (playerController) {
                if (playerController->m_CrossHair) playerController->m_CrossHair->ResetCenter();
                playerController->GameStart(battleType);
            }
            break;
        case GameState::moveing:
            countDownEnable = false;
            gameStatus = GameState::moveing;
            if (fightPanel) {
                fightPanel->StopCountShake();
                fightPanel->StartPauseShake();
            }
            // Restarts the wait that StatusUpdate measures against moveDelay; a leftover from the
            // previous walk would cut it short.
            moveDelayCount = 0.0f;
            break;
        default:
            gameStatus = state;
            break;
    }
}

void LevelManager1::StatusUpdate() {
    if (gameStatus != GameState::moveing) return;
    moveDelayCount += engine::Time::deltaTime();
    // While gunnerWalk is moving nothing happens, so a walk under way is not ordered again.
    if (moveDelayCount < moveDelay || !gunnerWalk || gunnerWalk->moving) return;
    // The order matters: the location is looked up from currentWaveConfig, and the walk then goes
    // to currentLocationNode.
    GetWave();
    GetLocationNode(currentWaveConfig);
    if (battleType == BattleType::Challenge) CreateNextWave();
    if (currentLocationNode) gunnerWalk->MoveTo(currentLocationNode->transform(), true);
}
