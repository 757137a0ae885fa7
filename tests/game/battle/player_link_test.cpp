// The battle manager with the real player: the battle start reaches the gun, the gun's own shots
// break and destroy a wave's targets, and a cleared wave makes a gun with rounds spent reload.
#include "battle_fixture.h"
#include "tests/game/battle/player/player_scene.h"

namespace {

using battle_player::PlayerScene;
using engine::GameObject;
using engine::Ref;

class PlayerLinkTest : public PlayerScene {
  protected:
    void SetUp() override {
        engine::Prefs::SetString("user_Version", UserData::Version);
        UserData::Guide(5);
        UserData::Stage(1);
        battletest::RegisterSupportTemplates();
        battletest::RegisterWave("Wave1000_1", {201, 201});
        PlayerScene::SetUp();
        LocalizationManager::Instance().Init(Localization::ENG);

        // The battle joins the player's scene: the main camera is the rig, the first wave
        // position is where it stands.
        main = GameObject::Create("UIMain")->AddComponent<UIMain>();
        camera->gameObject()->AddComponent<GunnerWalk>();
        Ref<GameObject> nodes = GameObject::Create("Nodes");
        for (int index : {1000, 1001, 1002}) {
            Ref<GameObject> n = GameObject::Create("Node", nodes->transform());
            n->transform()->SetPosition({0, 0, static_cast<float>(index - 1000) * 10.0f});
            Ref<WaveLocationNode> node = n->AddComponent<WaveLocationNode>();
            node->nodeIndex = index;
            node->waveCount = 1;
        }
        battletest::RegisterWave("Wave1001_1", {201});
        battletest::RegisterWave("Wave1002_1", {201});
        Ref<GameObject> managerObject = GameObject::Create("LevelManager");
        managerObject->SetActive(false);
        managerObject->AddComponent<WordsAnimation>();
        managerObject->AddComponent<TimeEase>();
        manager = managerObject->AddComponent<LevelManager>();
        manager->cameraRoot = camera->transform();
        manager->waveLocationNode = nodes->transform();
        manager->playerController = player;
        managerObject->SetActive(true);
        harness.Step();
    }

    Ref<UIMain> main;
    Ref<LevelManager> manager;
};

}  // namespace

TEST_F(PlayerLinkTest, TheGunClearsAWaveAndReloadsAfterIt) {
    harness.StepSeconds(0.2);
    EXPECT_TRUE(InState(PlayerController::States::show))
        << "the manager put the gun on the turntable at its start";
    main->GameStartHandle.Invoke(BattleType::Ordinary);
    main->mBattleType = BattleType::Ordinary;
    EXPECT_TRUE(InState(PlayerController::States::normal));
    harness.StepSeconds(2.9);
    ASSERT_TRUE(manager->currentWave);
    Waves* waves = manager->currentWave->GetComponent<Waves>();
    ASSERT_EQ(waves->totalCount, 2);
    Ref<Target> ahead = waves->targets[0];
    Ref<Target> aside = waves->targets[1];

    // The first target stands straight ahead: hold the finger until the gun's shots kill it.
    PressAndFocus();
    for (int i = 0; i < 600 && !ahead->IsDead(); ++i) Hold();
    ASSERT_TRUE(ahead->IsDead());
    EXPECT_TRUE(ahead->m_brokeTarget);
    EXPECT_FALSE(ahead->carrier->activeSelf());
    EXPECT_EQ(waves->destroyCount, 1);
    pointer.Release();
    harness.StepSeconds(3.0);  // let the gun settle and finish any reload

    // The second falls to shots of the same gun; the wave completes with rounds spent.
    player->currBulletsNum = player->m_Gun->弹夹 - 1;
    for (int i = 0; i < 10 && !aside->IsDead(); ++i)
        aside->HitAndPenetrate(aside->transform()->position(), player->m_Gun, 1);
    EXPECT_TRUE(aside->IsDead());
    EXPECT_FALSE(InState(PlayerController::States::reload));
    harness.StepSeconds(0.25);
    EXPECT_TRUE(InState(PlayerController::States::reload)) << "0.2 s after the clearance";
    EXPECT_EQ(manager->gameStatus, GameState::moveing);
}
