// LevelManager1: the alternative battle flow with its explicit state switch.
#include "game/battle/player/level_manager1.h"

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

int RoundedSeconds(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

// Seconds of the start banner, and of the wait before the first wave.
constexpr float kStartTipSeconds = 2.0f;
constexpr float kFirstWaveDelay = 2.8f;
constexpr float kReloadDelay = 0.2f;
constexpr float kShowMainPageDelay = 0.2f;
constexpr float kRevivalSeconds = 15.0f;

}  // namespace

const bool LevelManager1::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { _Instance.Reset(); });
    return true;
}();

LevelManager1::LevelManager1() {
    RegisterInvokable("DelayCreateWave", &LevelManager1::DelayCreateWave);
    RegisterInvokable("DelayReloadBullet", &LevelManager1::DelayReloadBullet);
    RegisterInvokable("BeginMove", &LevelManager1::BeginMove);
    RegisterInvokable("DelayShowMainPage", &LevelManager1::DelayShowMainPage);
}

LevelManager1* LevelManager1::Instance() {
    if (!_Instance) {
        if (engine::Ref<engine::GameObject> object = engine::GameObject::Find(kObjectName))
            _Instance = object->GetComponent<LevelManager1>();
    }
    return _Instance.get();
}

void LevelManager1::Awake() {
    wordsAnimation = GetComponent<WordsAnimation>();
    if (cameraRoot) gunnerWalk = cameraRoot->GetComponent<GunnerWalk>();
    if (gunnerWalk) {
        connections.push_back(gunnerWalk->arriveDestinationHandle.Connect([this] { ArriveDes(); }));
    }
    locationNodes.clear();
    if (waveLocationNode)
        locationNodes = waveLocationNode->GetComponentsInChildren<WaveLocationNode>();
}

void LevelManager1::Start() {
    if (UIMain* main = Main()) {
        ConnectBattleEvents(*main, *this, connections);
    }
    InitAndToFirstLocation(GameManager::Instance().battleType);
    if (playerController) playerController->ToShowState();
}

void LevelManager1::FixedUpdate() { CountDownTimer(); }

void LevelManager1::InitAndToFirstLocation(BattleType type) {
    LoadLevelInfo(type);
    GetWave();
    GetLocationNode(currentWaveConfig);
    if (gunnerWalk && currentLocationNode)
        gunnerWalk->MoveTo(currentLocationNode->transform(), false);
}

void LevelManager1::LoadLevelInfo(BattleType type) {
    level = type == BattleType::Challenge ? UserData::FreeGunID() + 1000 : UserData::Stage();
    waveIndex = 0;
    engine::Debug::Log("level:" + std::to_string(level));
    levelConfig = LevelConfig::FromRow(ConfigTable::关卡().Get(level));
    if (fightPanel && fightPanel->wavePanel) fightPanel->wavePanel->LoadLevelInfo(levelConfig);
}

void LevelManager1::GetWave() {
    const int id = waveIndex < static_cast<int>(levelConfig.waveIds.size())
                       ? levelConfig.waveIds[static_cast<std::size_t>(waveIndex)]
                       : 0;
    currentWaveConfig = WaveConfig::FromRow(ConfigTable::波次().Get(id));
}

void LevelManager1::GetLocationNode(const WaveConfig& config) {
    currentLocationNode = nullptr;
    for (const engine::Ref<WaveLocationNode>& node : locationNodes) {
        if (node && node->nodeIndex == config.waveLocationId) {
            currentLocationNode = node;
            return;
        }
    }
    engine::Debug::LogError("找不到定位节点");
}

void LevelManager1::GameStart(BattleType type) {
    battleType = type;
    if (type == BattleType::Challenge) InitAndToFirstLocation(BattleType::Challenge);
    if (playerController && playerController->m_CrossHair)
        playerController->m_CrossHair->ResetCenter();
    if (fightPanel) {
        fightPanel->ShowFightPanel();
        fightPanel->SetLevel(level);
        fightPanel->SetCountDown(levelConfig.levelTime);
        if (fightPanel->wavePanel) fightPanel->wavePanel->SetCurrentWave(waveIndex);
    }
    countDownEnable = true;
    countDown = static_cast<float>(levelConfig.levelTime);
    PlayBgMusic();
    if (fightPanel) fightPanel->ShowStartTip(kStartTipSeconds);
    Invoke("DelayCreateWave", kFirstWaveDelay);
    if (playerController) playerController->GameStart(battleType);
}

void LevelManager1::DelayCreateWave() { CreateNextWave(); }

void LevelManager1::CreateNextWave() {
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
    if (engine::Ref<Waves> waves = wave->GetComponent<Waves>()) {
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

void LevelManager1::WaveComplete(Waves* /*wave*/) {
    countDown += static_cast<float>(currentWaveConfig.rewardTime);
    if (fightPanel) fightPanel->ShowAddTimeText(currentWaveConfig.rewardTime);
    countDownEnable = false;
    if (playerController && playerController->m_Gun &&
        playerController->currBulletsNum < playerController->m_Gun->弹夹)
        Invoke("DelayReloadBullet", kReloadDelay);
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
    if (levelConfig.loop < 1) {
        waveIndex = 0;
        ChangeGameStatus(GameState::moveing);
        return;
    }
    levelConfig.loop -= 1;
    if (levelConfig.loop == 0) LevelPass();
}

void LevelManager1::BeginMove() { ChangeGameStatus(GameState::moveing); }

void LevelManager1::ArriveDes() {
    if (fightPanel) fightPanel->StopPauseShake();
    countDownEnable = true;
    if (battleType == BattleType::Ordinary) CreateNextWave();
}

void LevelManager1::LevelPass() {
    if (fightPanel) fightPanel->HideFightPanel();
    if (UIMain* main = Main()) main->ShowBattleVictoryPanel();
    if (engine::Ref<TimeEase> ease = GetComponent<TimeEase>()) ease->StartEase();
}

void LevelManager1::CountDownTimer() {
    if (fightPanel && (countDown > 10.0f || countDown <= 0.0f)) fightPanel->StopCountShake();
    if (!countDownEnable) {
        if (fightPanel) fightPanel->SetCountDown(RoundedSeconds(countDown));
        return;
    }
    countDown -= engine::Time::deltaTime();
    const int r = RoundedSeconds(countDown);
    if (fightPanel) fightPanel->SetCountDown(r);
    if (r <= 0) {
        // The time is up: the revive offer opens here; the music keeps playing.
        if (UIMain* main = Main()) main->ShowCountdownPanel(FailType::时间到了);
        countDownEnable = false;
        if (fightPanel) fightPanel->StopCountShake();
    } else if (r <= 10 && fightPanel) {
        fightPanel->StartCountShake();
    }
}

void LevelManager1::GameOver(FailType type) {
    AudioManager::Instance()->StopMusic();
    countDownEnable = false;
    if (UIMain* main = Main()) main->ShowCountdownPanel(type);
}

void LevelManager1::GameRevival() {
    countDownEnable = true;
    countDown += kRevivalSeconds;
}

void LevelManager1::GamePause() {
    AudioManager::Instance()->PauseMusic();
    countDownEnable = false;
    if (UIMain* main = Main()) main->ShowPausePanel();
    engine::Time::SetTimeScale(0.0f);
}

void LevelManager1::GameResume() {
    AudioManager::Instance()->ResumePlayMusic();
    countDownEnable = true;
    engine::Debug::Log("恢复游戏");
    engine::Time::SetTimeScale(1.0f);
}

void LevelManager1::RemoveWave() {
    if (currentWave) engine::Object::Destroy(currentWave.get());
    currentWave = nullptr;
}

void LevelManager1::LeaveBattle() {
    if (fightPanel) fightPanel->HideFightPanel();
    countDownEnable = false;
    RemoveWave();
    Invoke("DelayShowMainPage", kShowMainPageDelay);
    InitAndToFirstLocation(BattleType::Ordinary);
}

void LevelManager1::DelayShowMainPage() {
    if (UIMain* main = Main()) main->ShowMainPage();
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
    if (moveDelayCount < moveDelay || !gunnerWalk || gunnerWalk->moving) return;
    GetWave();
    GetLocationNode(currentWaveConfig);
    if (battleType == BattleType::Challenge) CreateNextWave();
    if (currentLocationNode) gunnerWalk->MoveTo(currentLocationNode->transform(), true);
}

void LevelManager1::PlayBgMusic() { StartCoroutine(AsyncLoadMusic()); }

engine::Routine LevelManager1::AsyncLoadMusic() {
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
