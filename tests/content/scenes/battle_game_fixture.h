// The battle inside the game scene as the program builds it, for tests that play it from the main
// page: starting a stage or a challenge by its button, finding the wave in play, clearing it, and
// stepping until something holds.
#pragma once

#include <functional>
#include <vector>

#include "game/battle/level_manager.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/target.h"
#include "game/battle/waves.h"
#include "game/main_screen/main_page.h"
#include "game_scene_fixture.h"
#include "target_at.h"

namespace battle_content_test {

class BattleGameTest : public gamescene_test::GameSceneTest {
  protected:
    // Loads the game scene for a returning player whose grid holds `guns` (the save changed
    // further by `edit`) and lets the gun reach the turntable; answers the battle manager.
    LevelManager* LoadBattle(const std::vector<int>& guns = {5},
                             const std::function<void()>& edit = nullptr) {
        ReturningPlayer(guns);
        // The challenge button needs a merged gun of level 5; these tests want it free of charge.
        UserData::MaxMergeGunId(guns.empty() ? 1 : guns.front());
        UserData::FreeChallengeCount(3);
        if (edit) edit();
        Load();
        harness.StepSeconds(0.5);
        return LevelManager::Instance();
    }
    void StartStage() { Tap(main->m_MainPage->m_GameStartBtn); }
    void StartChallenge() { Tap(main->m_MainPage->m_ChallengeBtn); }

    Waves* CurrentWaves(const LevelManager* m) const {
        return m->currentWave ? m->currentWave->GetComponent<Waves>().get() : nullptr;
    }
    // True once a fresh wave stands in play: no enemy of it is down yet. (A cleared wave may
    // keep its hostages and obstacles.)
    bool FreshWave(const LevelManager* m) const {
        const Waves* w = CurrentWaves(m);
        if (!w || w->destroyCount != 0) return false;
        for (const engine::Ref<Target>& t : w->targets)
            if (t && t->targetType == TargetType::enemy) return true;
        return false;
    }
    // Shoots every enemy of the wave in play down, as the gun would, in the current frame.
    void ClearWave(LevelManager* m) {
        Waves* waves = CurrentWaves(m);
        ASSERT_TRUE(waves);
        Gun* gun = m->playerController->m_Gun.get();
        std::vector<engine::Ref<Target>> standing = waves->targets;
        for (const engine::Ref<Target>& t : standing)
            if (t && t->targetType == TargetType::enemy)
                while (t && !t->IsDead()) t->HitAndPenetrate(t->transform()->position(), gun, 1);
    }

    template <class F>
    bool StepUntil(F condition, double seconds) {
        return harness.StepUntil(condition, seconds);
    }
};

}  // namespace battle_content_test
