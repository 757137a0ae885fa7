// LevelManager: the battle's state machine: loading a level and its waves, the stage timer, the
// waves and the walks between them, victory, failure, revive, pause and the way back to the main
// screen.
#include "game/battle/level_manager.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/battle/battle_listeners.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/time_ease.h"
#include "game/battle/ui_wave_panel.h"
#include "game/battle/wave_location_node.h"
#include "game/battle/waves.h"
#include "game/battle/words_animation.h"
#include "game/core/game_manager.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"

namespace {

UIMain* Main() { return UIMain::Instance.get(); }

// The timer as the display shows it: rounded to whole seconds, halves to the even number.
int RoundedSeconds(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

}  // namespace

const bool LevelManager::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { _Instance.Reset(); });
    return true;
}();

LevelManager::LevelManager() {
    RegisterInvokable("DelayCreateWave", &LevelManager::DelayCreateWave);
    RegisterInvokable("DelayReloadBullet", &LevelManager::DelayReloadBullet);
    RegisterInvokable("BeginMove", &LevelManager::BeginMove);
    RegisterInvokable("DelayShowMainPage", &LevelManager::DelayShowMainPage);
}

LevelManager* LevelManager::Instance() {
    if (!_Instance) {
        if (engine::Ref<engine::GameObject> object = engine::GameObject::Find(kObjectName))
            _Instance = object->GetComponent<LevelManager>();
    }
    return _Instance.get();
}

void LevelManager::Awake() {
    wordsAnimation = GetComponent<WordsAnimation>();
    if (cameraRoot) gunnerWalk = cameraRoot->GetComponent<GunnerWalk>();
    if (gunnerWalk) {
        connections.push_back(gunnerWalk->arriveDestinationHandle.Connect([this] { ArriveDes(); }));
    }
    locationNodes.clear();
    if (waveLocationNode)
        locationNodes = waveLocationNode->GetComponentsInChildren<WaveLocationNode>();
}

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

void LevelManager::InitAndToFirstLocation(BattleType type) {
    LoadLevelInfo(type);
    GetWave();
    GetLocationNode(currentWaveConfig);
    if (gunnerWalk && currentLocationNode)
        gunnerWalk->MoveTo(currentLocationNode->transform(), false);
}

void LevelManager::LoadLevelInfo(BattleType type) {
    level = type == BattleType::Challenge ? UserData::FreeGunID() + 1000 : UserData::Stage();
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

void LevelManager::GetWave() {
    const int id = waveIndex < static_cast<int>(levelConfig.waveIds.size())
                       ? levelConfig.waveIds[static_cast<std::size_t>(waveIndex)]
                       : 0;
    currentWaveConfig = WaveConfig::FromRow(ConfigTable::波次().Get(id));
}

void LevelManager::GetLocationNode(const WaveConfig& config) {
    currentLocationNode = nullptr;
    for (const engine::Ref<WaveLocationNode>& node : locationNodes) {
        if (node && node->nodeIndex == config.waveLocationId) {
            currentLocationNode = node;
            return;
        }
    }
    engine::Debug::LogError("找不到定位节点");
}

void LevelManager::GameStart(BattleType type) {
    battleType = type;
    if (type == BattleType::Challenge) InitAndToFirstLocation(BattleType::Challenge);
    if (playerController && playerController->m_CrossHair)
        playerController->m_CrossHair->ResetCenter();
    if (fightPanel) {
        fightPanel->ShowFightPanel();
        fightPanel->StopPauseShake();
        fightPanel->SetLevel(level);
        fightPanel->SetCountDown(levelConfig.levelTime);
        if (fightPanel->wavePanel) fightPanel->wavePanel->SetCurrentWave(waveIndex);
    }
    countDownEnable = true;
    countDown = static_cast<float>(levelConfig.levelTime);
    levelPassPending = false;
    walkDue = false;
    heldSteps.clear();
    battleRunning = true;
    PlayBgMusic();
    if (fightPanel) fightPanel->ShowStartTip(2.0f);
    Invoke("DelayCreateWave", 2.8f);
    if (playerController) playerController->GameStart(battleType);
    gameStatus = GameState::fighting;
}

void LevelManager::DelayCreateWave() {
    if (Held(&LevelManager::DelayCreateWave)) return;
    CreateNextWave();
}

void LevelManager::CreateNextWave() {
    if (!currentLocationNode) {
        engine::Debug::LogError("不存在波次: no location node for wave " +
                                std::to_string(currentWaveConfig.waveId));
        return;
    }
    const std::string path = "Prefabs/Waves/" + currentLocationNode->GetRandomWaveName();
    std::shared_ptr<engine::ObjectTemplate> prefab =
        engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!prefab) {
        engine::Debug::LogError("不存在波次:" + path);
        return;
    }
    engine::Ref<engine::GameObject> wave = engine::Object::Instantiate(prefab);
    if (!wave) return;
    wave->SetActive(true);
    engine::Ref<Waves> waves = wave->GetComponent<Waves>();
    engine::Debug::Log("InitWithWaveConfig:" + std::to_string(currentWaveConfig.waveId));
    if (waves) {
        waves->InitWithWaveConfig(currentWaveConfig);
        waveCompleted =
            waves->WaveCompleteHandle.Connect([this](Waves* cleared) { WaveComplete(cleared); });
    }
    currentWave = wave;
    engine::Transform* t = wave->transform();
    if (battleType == BattleType::Ordinary && cameraRoot) {
        t->SetParent(cameraRoot.get(), false);
        t->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    } else {
        t->SetParent(nullptr, false);
        t->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    }
    if (fightPanel && fightPanel->wavePanel) fightPanel->wavePanel->SetCurrentWave(waveIndex);
    waveIndex += 1;
}

void LevelManager::WaveComplete(Waves* /*wave*/) {
    countDown += static_cast<float>(currentWaveConfig.rewardTime);
    if (fightPanel) fightPanel->ShowAddTimeText(currentWaveConfig.rewardTime);
    countDownEnable = false;
    if (playerController && playerController->m_Gun &&
        playerController->currBulletsNum < playerController->m_Gun->弹夹)
        Invoke("DelayReloadBullet", 0.2f);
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
    if (fightPanel && (countDown > 10.0f || countDown <= 0.0f)) fightPanel->StopCountShake();
    if (!countDownEnable) {
        if (fightPanel) fightPanel->SetCountDown(RoundedSeconds(countDown));
        return;
    }
    countDown -= engine::Time::deltaTime();
    const int r = RoundedSeconds(countDown);
    if (fightPanel) fightPanel->SetCountDown(r);
    if (r <= 0)
        GameOver(FailType::时间到了);
    else if (r <= 10 && fightPanel)
        fightPanel->StartCountShake();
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
    countDownEnable = TimerRuns();
    RunHeldSteps();
    if (levelPassPending && gameStatus == GameState::fighting) LevelPass();
}

void LevelManager::GamePause() {
    if (!pauseEnable || !battleRunning) return;
    if (gameStatus != GameState::pause) stateBeforePause = gameStatus;
    gameStatus = GameState::pause;
    AudioManager::Instance()->PauseMusic();
    countDownEnable = false;
    if (UIMain* main = Main()) main->ShowPausePanel();
    engine::Time::SetTimeScale(0.0f);
}

void LevelManager::GameResume() {
    // Back to what the battle did before the pause: a walk goes on with its timer standing still,
    // and the arrival sets fighting as usual. A second close of the menu, or one after the stage
    // was quit, finds no pause to leave.
    if (!battleRunning || gameStatus != GameState::pause) return;
    gameStatus = stateBeforePause;
    countDownEnable = TimerRuns();
    AudioManager::Instance()->ResumePlayMusic();
    engine::Time::SetTimeScale(1.0f);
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

void LevelManager::RemoveWave() {
    if (currentWave) engine::Object::Destroy(currentWave.get());
    currentWave = nullptr;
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

void LevelManager::DelayShowMainPage() {
    if (UIMain* main = Main()) main->ShowMainPage();
}

void LevelManager::PlayBgMusic() { StartCoroutine(AsyncLoadMusic()); }

engine::Routine LevelManager::AsyncLoadMusic() {
    const std::string path = "Sounds/战斗背景乐" + std::to_string(engine::Random::Range(1, 4));
    auto request = engine::Resources::LoadAsync<engine::AudioClip>(path);
    // Polled frame by frame: g++ 12 destroys a capturing temporary inside a co_await
    // expression twice, which would free the request under the routine.
    while (!request->isDone()) co_await nullptr;
    if (request->asset())
        AudioManager::Instance()->PlayMusic(request->asset(), 1.0f, true, 0.0f, nullptr);
    else
        engine::Debug::Log("音乐加载失败" + path);
}
