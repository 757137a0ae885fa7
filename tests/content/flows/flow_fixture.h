// Flows through the game scene as the program builds it, played only by touch: the battle's waves
// are shot down by dragging the sight onto each enemy and holding it there, the way a player does,
// so that everything between the finger and a fallen target (crosshair, focus, gun, recoil, ray,
// damage) takes part.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/battle/battle_failed_panel.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/countdown_panel.h"
#include "game/battle/fight_panel.h"
#include "game/battle/pause_panel.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/sight.h"
#include "game/core/big_number.h"
#include "tests/content/scenes/battle_game_fixture.h"

namespace flows_test {

using engine::Vector2;
using engine::Vector3;

class FlowTest : public battle_content_test::BattleGameTest {
  protected:
    using BattleGameTest::Tap;
    void Tap(const engine::Transform* t) {
        ASSERT_TRUE(t->gameObject()->activeInHierarchy()) << t->gameObject()->name();
        pointer.Tap(ScreenOf(t));
    }

    BattleVictoryPanel* Victory() const {
        return dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
    }
    BattleFailedPanel* Failed() const {
        return dynamic_cast<BattleFailedPanel*>(main->m_BattleFailedPanel.get());
    }
    CountdownPanel* Countdown() const {
        return dynamic_cast<CountdownPanel*>(main->m_CountdownPanel.get());
    }
    PausePanel* PauseMenu() const { return dynamic_cast<PausePanel*>(main->m_PausePanel.get()); }

    // What the save store holds, read past the values kept in memory.
    static BigNumber SavedGold() { return BigNumber(engine::Prefs::GetString("user_Gold")); }
    static std::string SavedSlots() { return engine::Prefs::GetString("user_Slots"); }

    static Vector2 OnScreen(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static bool Standing(const engine::Ref<Target>& t) {
        return t && t->targetType == TargetType::enemy && !t->IsDead();
    }
    bool EnemiesStanding(const LevelManager* m) const {
        const Waves* w = CurrentWaves(m);
        if (!w) return false;
        for (const engine::Ref<Target>& t : w->targets)
            if (Standing(t)) return true;
        return false;
    }

    // The farthest the gun was seen kicked back from where it rests while shooting.
    float kick = 0.0f;

    void WatchTheGun(const PlayerController* player) {
        if (!player->m_GunContainer || !player->m_Gun) return;
        const Vector3 rest = player->m_Gun->originPosition;
        kick = std::max(kick, (player->m_GunContainer->localPosition() - rest).magnitude());
    }

    // Waits for a fresh wave in the fight, then drags the sight onto each of its enemies in turn
    // and holds it there until the enemy falls; answers whether the whole wave fell in time.
    bool ShootWaveByTouch(LevelManager* m, double seconds = 30.0) {
        if (!StepUntil([&] { return m->gameStatus == GameState::fighting && FreshWave(m); }, 5.0))
            return false;
        harness.Step();
        PlayerController* player = m->playerController.get();
        CrossHair* cross = player->m_CrossHair.get();
        pointer.Press({540, 900});
        const bool cleared = StepUntil(
            [&] {
                WatchTheGun(player);
                const Waves* w = CurrentWaves(m);
                if (!w) return false;
                engine::Ref<Target> aim;
                for (const engine::Ref<Target>& t : w->targets)
                    if (Standing(t)) aim = t;
                if (!aim) return true;
                const Vector3 sight = cross->ScreenPosition();
                const auto collider = aim->m_target->GetComponent<engine::BoxCollider>();
                const Vector2 goal =
                    OnScreen(collider ? collider->bounds().center : aim->transform()->position());
                // The finger moves the sight 1.6 times as far; half the way each frame.
                pointer.MoveTo(pointer.position() + (goal - Vector2(sight.x, sight.y)) *
                                                        (0.5f / CrossHair::kDragFactor));
                return false;
            },
            seconds);
        pointer.Release();
        return cleared;
    }

    // Waits for the main page to come back from a battle, and looks at it for half a second
    // before touching anything, as a player does.
    bool BackOnTheMainPage() {
        if (!StepUntil([&] { return Shown(main->m_MainPage); }, 2.0)) return false;
        harness.StepSeconds(0.5);
        return true;
    }

    // Plays the battle in progress to its end by touch; answers whether every wave fell.
    bool WinByTouch(LevelManager* m) {
        while (m->gameStatus != GameState::victory) {
            if (!ShootWaveByTouch(m)) return false;
            harness.Step();
        }
        return true;
    }
};

}  // namespace flows_test
