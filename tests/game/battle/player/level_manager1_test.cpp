// The alternative battle flow: with LevelManager1 in charge the first wave is fought as usual,
// and after its clearance the state turns to walking and stays there, the stage timer standing
// still; its timer opens the revive offer by itself when the time is up.
#include "game/battle/player/level_manager1.h"

#include <gtest/gtest.h>

#include "tests/game/battle/battle_fixture.h"

namespace battle_player {
namespace {

class LevelManager1Test : public battletest::BattleTest {
  protected:
    // The battle scene with the second manager on the manager's object in place of the first,
    // which stays there switched off: the targets still read their hit points from it.
    void LoadWithSecondManager() {
        harness.LoadScene([this] {
            Build();
            manager->SetEnabled(false);
            second = manager->gameObject()->AddComponent<LevelManager1>();
            second->cameraRoot = rigObject->transform();
            second->waveLocationNode = manager->waveLocationNode;
            second->fightPanel = hud;
        });
        LocalizationManager::Instance().Init(Localization::ENG);
        harness.Step();
    }
    Waves* SecondWaves() const {
        return second->currentWave ? second->currentWave->GetComponent<Waves>().get() : nullptr;
    }

    engine::Ref<LevelManager1> second;
};

TEST_F(LevelManager1Test, TheFirstWaveIsFoughtAndTheWalkNeverBegins) {
    LoadWithSecondManager();
    ASSERT_EQ(LevelManager1::Instance(), second.get());
    EXPECT_EQ(second->level, 1);
    const engine::Vector3 start = rigObject->transform()->position();

    StartBattle(BattleType::Ordinary);
    // The start does not change the state; the first wave comes 2.8 s later.
    EXPECT_EQ(second->gameStatus, GameState::idle);
    EXPECT_TRUE(second->countDownEnable);
    ASSERT_TRUE(StepUntil([&] { return SecondWaves() != nullptr; }, 3.0));
    EXPECT_EQ(second->currentWave->transform()->parent(), rigObject->transform());

    Waves* waves = SecondWaves();
    std::vector<engine::Ref<Target>> standing = waves->targets;
    for (const engine::Ref<Target>& t : standing)
        if (t && t->targetType == TargetType::enemy)
            t->HitAndPenetrate(t->transform()->position(), gun, 1);
    EXPECT_FALSE(second->countDownEnable);
    ASSERT_TRUE(StepUntil([&] { return second->gameStatus == GameState::moveing; }, 0.3));

    // From here on nothing moves: the rig stays, the timer stands still, the state remains.
    const float frozen = second->countDown;
    harness.StepSeconds(3.0);
    EXPECT_EQ(second->gameStatus, GameState::moveing);
    EXPECT_FLOAT_EQ(second->countDown, frozen);
    EXPECT_EQ(rigObject->transform()->position(), start);
}

TEST_F(LevelManager1Test, WhenTheTimeIsUpItsTimerOpensTheReviveOfferItself) {
    LoadWithSecondManager();
    StartBattle(BattleType::Ordinary);
    second->countDown = 0.6f;
    harness.StepSeconds(0.3);
    EXPECT_FALSE(second->countDownEnable);
    EXPECT_TRUE(countdown->gameObject()->activeInHierarchy());
    // The state is left alone.
    EXPECT_EQ(second->gameStatus, GameState::idle);
}

}  // namespace
}  // namespace battle_player
