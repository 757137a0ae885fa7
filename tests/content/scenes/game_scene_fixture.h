// The game scene as the program builds it, loaded headless by build index with all content
// registered: an in-memory store, a stepped clock, an English desktop player on a fixed day. Tests
// set the save up first (or leave it empty for a new player), then Load, then drive the scene by
// tapping and dragging at logical screen points.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/testing/headless_game.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "engine/testing/pointer_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/core/user_data.h"
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/diamond_supply_panel.h"
#include "game/economy/panels/gold_supply_panel.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_item.h"
#include "game/main_screen/profile/player_info.h"
#include "game/main_screen/ui_main.h"
#include "game/ui/base_panel.h"

namespace gamescene_test {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

class GameSceneTest : public ::testing::Test {
  public:
    // What every game-scene run is configured with, and its undoing; a test that runs the scene
    // in harnesses of its own calls them around those runs.
    static void Configure() { headless_game::Enter(); }
    static void Unconfigure() { headless_game::Leave(); }

  protected:
    void SetUp() override { Configure(); }
    void TearDown() override { Unconfigure(); }

    // A player past the tutorial whose grid holds these guns (the rest of the save as new).
    static void ReturningPlayer(const std::vector<int>& guns, int guide = 5) {
        UserData::Init();
        for (std::size_t i = 0; i < guns.size(); ++i) UserData::Slots()[i] = guns[i];
        UserData::Slots().Save();
        UserData::Guide(guide);
        UserData::Reset();
    }

    // Loads the game scene (creation steps run) and its first frame (start steps run).
    void Load() {
        harness.LoadScene(1);
        harness.Step();
        main = UIMain::Instance;
        ASSERT_TRUE(main) << "the game scene has no UIMain";
    }

    SlotItem* Cell(int i) const {
        return main->m_SlotController->Items()[static_cast<std::size_t>(i)];
    }
    static Vector2 ScreenOf(const engine::Transform* t) {
        const Vector3 p = t->position();
        return {p.x, p.y};
    }
    // The middle of a grid cell on the screen (a cell hangs from its top-left corner).
    Vector2 CellCentre(int i) const {
        const engine::Rect rect = engine::RectTransform::From(Cell(i)->transform())->rect();
        return ScreenOf(Cell(i)->transform()) + Vector2(rect.width / 2, -rect.height / 2);
    }
    void Tap(const engine::Component* c) {
        ASSERT_TRUE(c);
        ASSERT_TRUE(c->gameObject()->activeInHierarchy()) << c->gameObject()->name();
        pointer.Tap(ScreenOf(c->transform()));
    }
    static bool Shown(const engine::Component* c) {
        return c && c->gameObject()->activeInHierarchy();
    }

    engine::testing::Harness harness;
    engine::testing::PointerDriver pointer{harness};
    engine::LogCapture log;
    Ref<UIMain> main;
};

}  // namespace gamescene_test
