// The battle gun on the main screen's turntable, drawn as the window draws it: every one of the
// 25 guns, at every angle of its turn, stays inside the free part of the showcase, clear of the
// boosts, the income plate, the armory button, the supply box, the settings button, the gun's
// name and the top bar, and keeps its proportions; in battle each gun has its own size again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/renderer3d.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/main_screen/main_page.h"
#include "screen_probe.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

using screen_probe::Rect;
using screen_probe::ScreenRect;

// The 3D pass at half the logical screen's size: where the gun lies.
constexpr int kScale = 2;

std::shared_ptr<engine::Texture2D> DrawScene() {
    auto device = engine::RenderDevice::CreateOffscreen(1080, 2160, 1080 / kScale, 2160 / kScale);
    if (!device) return nullptr;
    device->BeginFrame(engine::Color::black());
    engine::Renderer3D::DrawAll(*device);
    return device->Capture();
}

class TurntableFitTest : public GameSceneTest {
  protected:
    PlayerController* Player() const {
        LevelManager* manager = LevelManager::Instance();
        return manager ? manager->playerController.get() : nullptr;
    }
    // The controls around the showcase, by their places in the scene.
    static std::vector<std::pair<std::string, Rect>> Controls() {
        std::vector<std::pair<std::string, Rect>> controls;
        for (const char* path :
             {"Canvas/MainPage/BuffItem_UI_加速x5", "Canvas/MainPage/BuffItem_UI_双倍收益",
              "Canvas/MainPage/BuffItem_UI_自动合成", "Canvas/MainPage/IncomePlate",
              "Canvas/MainPage/ChangeGunBtn", "Canvas/MainPage/SupplyBox",
              "Canvas/MainPage/SettingBtn", "Canvas/MainPage/GunNamePlate", "Canvas/TopPanel"}) {
            engine::GameObject* go = engine::GameObject::Find(path);
            EXPECT_TRUE(go) << path;
            if (go) controls.push_back({path, ScreenRect(go->transform())});
        }
        return controls;
    }
};

TEST_F(TurntableFitTest, EveryGunAtEveryAngleOfItsTurnStaysInsideTheFreeShowcase) {
    ReturningPlayer({1});
    Load();
    harness.StepSeconds(0.5);
    PlayerController* player = Player();
    ASSERT_TRUE(player);
    // The supply box shows too, as it does for half a minute every two.
    main->m_MainPage->m_SupplyBox->SetActive(true);
    const auto controls = Controls();
    // The scene without a gun, to tell the gun's pixels from it.
    ASSERT_TRUE(player->m_Gun);
    player->m_Gun->gameObject()->SetActive(false);
    auto empty = DrawScene();
    ASSERT_TRUE(empty);
    player->m_Gun->gameObject()->SetActive(true);

    for (int gunId = 1; gunId <= 25; ++gunId) {
        SCOPED_TRACE("gun " + std::to_string(gunId));
        main->m_MainPage->SetGunID(gunId);
        harness.Step(2);
        Gun* gun = player->m_Gun.get();
        ASSERT_TRUE(gun);
        ASSERT_EQ(gun->gunId, gunId);
        ASSERT_EQ(player->currStatrus, player->showStatus.get());
        // One scale on every axis: the gun keeps its proportions.
        const engine::Vector3 scale = gun->transform()->localScale();
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.x, scale.z);
        int widest = 0;
        for (int angle = 0; angle < 360; angle += 30) {
            SCOPED_TRACE("at " + std::to_string(angle) + " degrees");
            gun->transform()->SetLocalRotation(
                engine::Quaternion::Euler(0.0f, static_cast<float>(angle), 0.0f));
            auto frame = DrawScene();
            ASSERT_TRUE(frame);
            int over = 0, pixels = 0, x0 = 1 << 20, x1 = -1;
            std::string where;
            for (int y = 0; y < frame->height(); ++y)
                for (int x = 0; x < frame->width(); ++x) {
                    const engine::Color32 a = frame->GetPixel32(x, y);
                    const engine::Color32 b = empty->GetPixel32(x, y);
                    if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24)
                        continue;
                    ++pixels;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    const float sx = (static_cast<float>(x) + 0.5f) * kScale;
                    const float sy = (static_cast<float>(y) + 0.5f) * kScale;
                    for (const auto& [name, r] : controls)
                        if (sx > r.xMin() && sx < r.xMax() && sy > r.yMin() && sy < r.yMax()) {
                            ++over;
                            where = name;
                        }
                }
            ASSERT_GT(pixels, 0) << "the gun is drawn";
            EXPECT_EQ(over, 0) << over << " of " << pixels << " pixels over " << where;
            widest = std::max(widest, (x1 - x0 + 1) * kScale);
        }
        // A gun that had to be shrunk is shrunk no further than it must be: at its widest it
        // still spans most of the free width between the boosts and the supply box.
        if (scale.x < 1.0f) {
            EXPECT_GT(widest, 350) << widest;
        }
    }
    // A look by eye at a few, with the interface over them.
    for (const int gunId : {1, 14, 22, 25}) {
        main->m_MainPage->SetGunID(gunId);
        harness.StepSeconds(1.0);
        screen_probe::DrawFrame("turntable_gun_" + std::to_string(gunId));
    }
}

TEST_F(TurntableFitTest, InBattleTheGunHasItsOwnSizeAndBackOnTheTurntableItFitsAgain) {
    ReturningPlayer({25});
    UserData::CurrentGunID(25);
    UserData::MaxMergeGunId(25);
    Load();
    harness.StepSeconds(0.5);
    PlayerController* player = Player();
    ASSERT_TRUE(player && player->m_Gun);
    const float fitted = player->m_Gun->transform()->localScale().x;
    EXPECT_LT(fitted, 1.0f) << "the longest gun is shrunk on the turntable";
    Tap(main->m_MainPage->m_GameStartBtn);
    harness.Step(2);
    EXPECT_EQ(player->m_Gun->transform()->localScale(), engine::Vector3::one());
    harness.StepSeconds(3.0);
    EXPECT_EQ(player->m_Gun->transform()->localScale(), engine::Vector3::one());
    // Leaving the battle puts the gun back on the turntable, fitted as before.
    main->m_PausePanel->Show();
    harness.StepSeconds(1.0);
    main->ShowMainPage();
    ASSERT_TRUE(harness.StepUntil(
        [&] { return player->currStatrus == player->showStatus.get() && Shown(main->m_MainPage); },
        3.0));
    harness.Step(2);
    EXPECT_FLOAT_EQ(player->m_Gun->transform()->localScale().x, fitted);
}

}  // namespace
}  // namespace gamescene_test
