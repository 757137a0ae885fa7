// The game scene drawn off-screen: the main screen shows its bar, grid and buttons in their
// colours, and every panel draws its card over the dimmed screen. Each frame is also written as a
// PNG into the test's temporary folder, for a look by eye; the PNGs are not kept in the repo.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_renderer.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

using engine::Color32;

class GameSceneRenderTest : public GameSceneTest {
  protected:
    // Draws the interface as the program does after the 3D pass, and saves it.
    std::shared_ptr<engine::Texture2D> Draw(const std::string& name) {
        auto device = engine::RenderDevice::CreateOffscreen(1080, 2160);
        EXPECT_TRUE(device);
        if (!device) return nullptr;
        device->BeginFrame(engine::Color::black());
        engine::UIRenderer::Draw(*device);
        const std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / ("game_scene_" + name + ".png");
        EXPECT_TRUE(device->SavePng(path.string()));
        return device->Capture();
    }
    // The mean colour over an object's rectangle: the colour a button reads as, labels and
    // outline included.
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    static Mean MeanOver(const engine::Texture2D& frame, const engine::Component* c) {
        const engine::Rect rect = engine::RectTransform::From(c->transform())->rect();
        const Vector2 centre = ScreenOf(c->transform());
        Mean m;
        int n = 0;
        for (int y = int(centre.y - rect.height / 2); y < int(centre.y + rect.height / 2); y += 3)
            for (int x = int(centre.x - rect.width / 2); x < int(centre.x + rect.width / 2);
                 x += 3) {
                const Color32 p = frame.GetPixel32(x, y);
                m.r += p.r;
                m.g += p.g;
                m.b += p.b;
                ++n;
            }
        if (n) m = {m.r / n, m.g / n, m.b / n};
        return m;
    }
    static bool Blank(Color32 c) { return c.r < 8 && c.g < 8 && c.b < 8; }
};

TEST_F(GameSceneRenderTest, TheMainScreenDrawsItsBarGridAndButtons) {
    ReturningPlayer({1, 1, 2});
    Load();
    harness.Step(3);
    auto frame = Draw("main");
    ASSERT_TRUE(frame);

    // The start button reads orange, quick buy green, the challenge purple.
    const Mean start = MeanOver(*frame, main->m_MainPage->m_GameStartBtn);
    EXPECT_GT(start.r, 170);
    EXPECT_GT(start.r, start.g);
    EXPECT_GT(start.g, start.b);
    const Mean buy = MeanOver(*frame, main->m_MainPage->m_QuickBuyBtn);
    EXPECT_GT(buy.g, buy.r);
    EXPECT_GT(buy.g, buy.b);
    const Mean challenge = MeanOver(*frame, main->m_MainPage->m_ChallengeBtn);
    EXPECT_GT(challenge.b, challenge.g);
    EXPECT_GT(challenge.r, challenge.g);

    // The bar at the top and the empty cell 3 are drawn, not left black.
    EXPECT_FALSE(Blank(frame->GetPixel32(300, 2150)));
    const Vector2 empty = CellCentre(3);
    const Color32 cell = frame->GetPixel32(static_cast<int>(empty.x), static_cast<int>(empty.y));
    EXPECT_GT(cell.r, 150);
    EXPECT_GT(cell.b, cell.r);

    // Many colours: labels, icons and art, not a few flat fills.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 2160; y += 7)
        for (int x = 0; x < 1080; x += 7) {
            const Color32 c = frame->GetPixel32(x, y);
            colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 200u);
}

TEST_F(GameSceneRenderTest, EveryPanelDrawsItsCardOverTheDimmedScreen) {
    ReturningPlayer({1, 2, 3});
    UserData::Level(2);
    Load();
    harness.Step(2);
    struct Case {
        const char* name;
        BasePanel* panel;
    };
    const std::vector<Case> cases = {
        {"profile", main->m_PlayerInfo.get()},
        {"store", main->m_StorePanel.get()},
        {"change_gun", main->m_ChangeGunPanel.get()},
        {"quicken", main->m_ProfitQuicken.get()},
        {"double", main->m_DoubleProfit.get()},
        {"auto_merge", main->m_AutoMerge.get()},
        {"gun_box", main->m_GunSupplyBox.get()},
        {"gold_supply", main->m_GoldSupplyPanel.get()},
        {"diamond_supply", main->m_DiamondSupplyPanel.get()},
        {"level_up", main->m_PlayerLvUpPanel.get()},
        {"unlock_gun", main->m_UnlockGunPanel.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.panel == static_cast<BasePanel*>(main->m_UnlockGunPanel.get()))
            main->ShowUnlockGunPanel(3);
        else if (c.panel == static_cast<BasePanel*>(main->m_PlayerLvUpPanel.get()))
            main->OnLevelUp(BigNumber(1500), 10);
        else
            c.panel->Show();
        harness.StepSeconds(3.0);
        auto frame = Draw(c.name);
        ASSERT_TRUE(frame);
        // The mask dims the screen's bottom-left corner; the card's cream shows near its edge.
        const Color32 dim = frame->GetPixel32(30, 30);
        EXPECT_LT(dim.r, 40);
        const engine::Transform* card = c.panel->m_PanelContent;
        ASSERT_TRUE(card);
        const engine::Rect rect = engine::RectTransform::From(card)->rect();
        const Vector2 centre = ScreenOf(card);
        const Color32 cream = frame->GetPixel32(static_cast<int>(centre.x - rect.width / 2 + 24),
                                                static_cast<int>(centre.y));
        EXPECT_GT(cream.r, 200);
        EXPECT_GT(cream.r, cream.b);
        c.panel->Hide(0.3f);
        harness.StepSeconds(0.5);
    }
}

TEST_F(GameSceneRenderTest, TheFreeGunOverlayRevealsTheRaisedGun) {
    ReturningPlayer({5});
    UserData::MaxMergeGunId(5);
    Load();
    harness.Step(2);
    main->mBattleType = BattleType::Challenge;
    main->ShowBattleVictoryPanel();
    harness.StepSeconds(6.0);
    auto frame = Draw("free_gun");
    ASSERT_TRUE(frame);
    auto* overlay = main->m_ChangeFreeGunPanel.get();
    // The ribbon, the gun and the quit button are drawn over the darkened screen.
    const Mean ribbon = MeanOver(*frame, overlay->m_VictoryImg);
    EXPECT_GT(ribbon.r, 90);
    EXPECT_GT(ribbon.r, ribbon.b + 30);
    const Mean quit = MeanOver(*frame, overlay->m_QuitBtn);
    EXPECT_GT(quit.g, quit.r);
    const Mean gun = MeanOver(*frame, overlay->m_GunImg);
    EXPECT_GT(gun.r + gun.g + gun.b, 90);
}

}  // namespace
}  // namespace gamescene_test
