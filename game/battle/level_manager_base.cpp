// LevelManagerBase: the parts of a battle that both managers run the same way.
#include "game/battle/level_manager_base.h"

#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/ui_wave_panel.h"
#include "game/battle/wave_location_node.h"
#include "game/battle/waves.h"
#include "game/battle/words_animation.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"

namespace {

UIMain* Main() { return UIMain::Instance.get(); }

// The timer as the display shows it: rounded to whole seconds, halves to the even number.
int RoundedSeconds(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

constexpr float kReloadDelay = 0.2f;

}  // namespace

// The registration gives Invoke a name to find: LevelManager::LeaveBattle schedules
// DelayShowMainPage by that string, so the two spellings must match. logWaves only decides whether
// CreateNextWave logs the id of each wave it sets up.
LevelManagerBase::LevelManagerBase(bool logWaves) : logsWaves(logWaves) {
    RegisterInvokable("DelayShowMainPage", &LevelManagerBase::DelayShowMainPage);
}

// Gathers what LevelManager::Start already relies on when it sets the rig down at the first
// position, so it has to happen here and not in Start. The arrival event calls the virtual
// ArriveDes, which lets the derived manager decide what an arrival means.
void LevelManagerBase::Awake() {
    wordsAnimation = GetComponent<WordsAnimation>();
    if (cameraRoot) gunnerWalk = cameraRoot->GetComponent<GunnerWalk>();
    if (gunnerWalk) {
        connections.push_back(gunnerWalk->arriveDestinationHandle.Connect([this] { ArriveDes(); }));
    }
    locationNodes.clear();
    if (waveLocationNode)
        locationNodes = waveLocationNode->GetComponentsInChildren<WaveLocationNode>();
}

// Challenge rows sit 1000 above the gun id: gun 8 plays row 1008. An ordinary battle uses the
// stage number itself.
int LevelManagerBase::LevelFor(BattleType type) {
    return type == BattleType::Challenge ? UserData::FreeGunID() + 1000 : UserData::Stage();
}

// The order matters: LoadLevelInfo fills levelConfig and resets waveIndex, GetWave reads both, and
// GetLocationNode needs the wave that GetWave chose. The rig is set down without a walk, so no
// arrival is reported and ArriveDes does not run.
void LevelManagerBase::InitAndToFirstLocation(BattleType type) {
    LoadLevelInfo(type);
    GetWave();
    GetLocationNode(currentWaveConfig);
    if (gunnerWalk && currentLocationNode)
        gunnerWalk->MoveTo(currentLocationNode->transform(), false);
}

// An index past the end of the list asks for id 0 instead of reading outside the vector.
void LevelManagerBase::GetWave() {
    const int id = waveIndex < static_cast<int>(levelConfig.waveIds.size())
                       ? levelConfig.waveIds[static_cast<std::size_t>(waveIndex)]
                       : 0;
    currentWaveConfig = WaveConfig::FromRow(ConfigTable::波次().Get(id));
}

// The node is cleared first, so a failed search leaves null rather than the previous wave's
// position; callers test for that. If two nodes share an index, the first one found wins.
void LevelManagerBase::GetLocationNode(const WaveConfig& config) {
    currentLocationNode = nullptr;
    for (const engine::Ref<WaveLocationNode>& node : locationNodes) {
        if (node && node->nodeIndex == config.waveLocationId) {
            currentLocationNode = node;
            return;
        }
    }
    engine::Debug::LogError("找不到定位节点");
}

// Expects level and levelConfig to be loaded already. The timer starts at once, before the first
// wave appears.
void LevelManagerBase::StartStage() {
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
    // DelayCreateWave is registered by the derived manager's constructor, not here; the same holds
    // for DelayReloadBullet.
    Invoke("DelayCreateWave", kFirstWaveDelay);
    if (playerController) playerController->GameStart(battleType);
}

void LevelManagerBase::CreateNextWave() {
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
    if (logsWaves)
        engine::Debug::Log("InitWithWaveConfig:" + std::to_string(currentWaveConfig.waveId));
    if (waves) {
        waves->InitWithWaveConfig(currentWaveConfig);
        waveCompleted =
            waves->WaveCompleteHandle.Connect([this](Waves* cleared) { WaveComplete(cleared); });
    }
    currentWave = wave;
    engine::Transform* t = wave->transform();
    // An ordinary wave hangs on the rig at zero offset and so moves with it. A challenge wave
    // stands at the world origin, independent of the rig, which may still be walking toward it.
    if (battleType == BattleType::Ordinary && cameraRoot) {
        t->SetParent(cameraRoot.get(), false);
        t->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    } else {
        t->SetParent(nullptr, false);
        t->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
    }
    if (fightPanel && fightPanel->wavePanel) fightPanel->wavePanel->SetCurrentWave(waveIndex);
    // Moves on only after a wave was created, so from here waveIndex names the next one. With
    // three waves it reads 3 once the last is out, and WaveComplete then finds none left.
    waveIndex += 1;
}

// Must run before GetWave replaces currentWaveConfig, or the next wave's reward would be credited.
// With 8.4 s left and a reward of 5 the timer reads 13.4, and the next tick ends the last-seconds
// blink.
void LevelManagerBase::CreditWaveReward() {
    countDown += static_cast<float>(currentWaveConfig.rewardTime);
    if (fightPanel) fightPanel->ShowAddTimeText(currentWaveConfig.rewardTime);
    countDownEnable = false;
    if (playerController && playerController->m_Gun &&
        playerController->currBulletsNum < playerController->m_Gun->弹夹)
        Invoke("DelayReloadBullet", kReloadDelay);
}

// Returns true when the rounded time reaches 0, so the stage ends with about half a second left:
// 0.45 already rounds to 0. A stopped timer is still displayed, which keeps a fresh bonus visible,
// but it can never run out.
bool LevelManagerBase::CountDownRunsOut() {
    if (fightPanel && (countDown > 10.0f || countDown <= 0.0f)) fightPanel->StopCountShake();
    if (!countDownEnable) {
        if (fightPanel) fightPanel->SetCountDown(RoundedSeconds(countDown));
        return false;
    }
    countDown -= engine::Time::deltaTime();
    const int r = RoundedSeconds(countDown);
    if (fightPanel) fightPanel->SetCountDown(r);
    if (r <= 0) return true;
    if (r <= 10 && fightPanel) fightPanel->StartCountShake();
    return false;
}

// Time scale 0 also halts whatever runs on scaled time, such as the rig's walk, until GameResume
// or LeaveBattle sets it back to 1.
void LevelManagerBase::PauseBattle() {
    AudioManager::Instance()->PauseMusic();
    countDownEnable = false;
    if (UIMain* main = Main()) main->ShowPausePanel();
    engine::Time::SetTimeScale(0.0f);
}

// Clearing the handle makes a second call harmless.
void LevelManagerBase::RemoveWave() {
    if (currentWave) engine::Object::Destroy(currentWave.get());
    currentWave = nullptr;
}

void LevelManagerBase::DelayShowMainPage() {
    if (UIMain* main = Main()) main->ShowMainPage();
}

void LevelManagerBase::PlayBgMusic() { StartCoroutine(AsyncLoadMusic()); }

// Runs as a coroutine so that the battle starts without waiting for the clip. If loading fails,
// the battle goes on and only a log line tells of it.
engine::Routine LevelManagerBase::AsyncLoadMusic() {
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
