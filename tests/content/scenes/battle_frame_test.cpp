// Frames of a battle in the game scene as the window draws them without a GPU (the 3D pass, then
// the interface, at the window's size): the sky, the walls and the ground close the view all
// round, so a frame cleared to a colour the game never draws must show none of it, not even a
// pixel on an edge where two triangles meet or where the near plane cuts the ground.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle_game_fixture.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/ui/ui_renderer.h"

namespace battle_content_test {
namespace {

class BattleFrameTest : public BattleGameTest {};

TEST_F(BattleFrameTest, NoPixelBetweenTheTrianglesIsLeftUndrawn) {
    LevelManager* manager = LoadBattle();
    ASSERT_TRUE(manager);
    StartStage();
    // Frames through the first wave and the walk to the second: the camera turns and moves, so
    // the shared edges cross the pixel centres at many different places.
    ASSERT_TRUE(StepUntil([&] { return FreshWave(manager); }, 4.0));
    const engine::Color32 magenta{255, 0, 255, 255};
    for (int shot = 0; shot < 12; ++shot) {
        SCOPED_TRACE(shot);
        if (shot == 4) ClearWave(manager);
        harness.StepSeconds(0.25);
        auto device = engine::RenderDevice::CreateOffscreen(1080, 2160, 540, 1080);
        ASSERT_TRUE(device);
        device->BeginFrame(engine::Color(1, 0, 1, 1));
        engine::Renderer3D::DrawAll(*device);
        engine::UIRenderer::Draw(*device);
        auto frame = device->Capture();
        ASSERT_TRUE(frame);
        int uncovered = 0;
        for (int y = 0; y < frame->height(); ++y)
            for (int x = 0; x < frame->width(); ++x)
                if (frame->GetPixel32(x, y) == magenta) ++uncovered;
        EXPECT_EQ(uncovered, 0);
    }
}

}  // namespace
}  // namespace battle_content_test
