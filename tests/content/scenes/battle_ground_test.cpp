// The battle's ground, walls, hills and sky as the window draws them without a GPU: seen from
// anywhere along the course, no pixel stands out darker than every pixel around it. Lines and seams
// thinner than a pixel would otherwise break up into dark dots that crawl as the camera moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle_game_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_device.h"
#include "engine/render/texture2d.h"
#include "engine/scene3d/renderer3d.h"
#include "game/battle/player/gun.h"

namespace battle_content_test {
namespace {

class BattleGroundTest : public BattleGameTest {};

// Pixels whose red, green and blue sum lies at least `margin` below that of each of their eight
// neighbours.
int IsolatedDarkPixels(const engine::Texture2D& frame, int margin) {
    auto sum = [&](int x, int y) {
        const engine::Color32 c = frame.GetPixel32(x, y);
        return int(c.r) + int(c.g) + int(c.b);
    };
    int found = 0;
    for (int y = 1; y + 1 < frame.height(); ++y)
        for (int x = 1; x + 1 < frame.width(); ++x) {
            const int s = sum(x, y);
            bool darkest = true;
            for (int dy = -1; dy <= 1 && darkest; ++dy)
                for (int dx = -1; dx <= 1 && darkest; ++dx)
                    if ((dx || dy) && sum(x + dx, y + dy) < s + margin) darkest = false;
            if (darkest) ++found;
        }
    return found;
}

TEST_F(BattleGroundTest, NoPixelOfTheGroundOrTheSkyStandsOutDarkerThanItsNeighbours) {
    LevelManager* manager = LoadBattle();
    ASSERT_TRUE(manager);
    engine::Transform* rig = manager->cameraRoot.get();
    ASSERT_TRUE(rig);
    // Only the ground and its lines, the walls, the hills and the sky: the gun on the turntable,
    // the crates, drums and sandbags have dark detail of their own, a pixel wide when far off.
    ASSERT_TRUE(manager->playerController && manager->playerController->m_Gun);
    manager->playerController->m_Gun->gameObject()->SetActive(false);
    engine::Ref<engine::GameObject> world = engine::GameObject::Find("BattleWorld");
    ASSERT_TRUE(world);
    int props = 0;
    for (int i = 0; i < world->transform()->childCount(); ++i) {
        engine::GameObject* part = world->transform()->GetChild(i)->gameObject();
        const std::string& name = part->name();
        if (name == "Ground" || name.rfind("Line", 0) == 0 || name.rfind("Wall", 0) == 0 ||
            name == "Hills" || name == "Sky" || name == "Sun")
            continue;
        part->SetActive(false);
        ++props;
    }
    ASSERT_GT(props, 0);
    const engine::Vector3 start = rig->position();
    const engine::Quaternion facing = rig->rotation();
    // Views along the course before any wave stands in it: walked forward step by step, and
    // turned a little each way, as the rig does between the wave positions.
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        rig->SetPosition(start +
                         engine::Vector3(0.7f * float(step % 3 - 1), 0.0f, 4.0f * float(step)));
        rig->SetRotation(engine::Quaternion::Euler(0.0f, 6.0f * float(step % 5 - 2), 0.0f) *
                         facing);
        auto device = engine::RenderDevice::CreateOffscreen(1080, 2160, 540, 1080);
        ASSERT_TRUE(device);
        device->BeginFrame(engine::Color::black());
        engine::Renderer3D::DrawAll(*device);
        auto frame = device->Capture();
        ASSERT_TRUE(frame);
        EXPECT_EQ(IsolatedDarkPixels(*frame, 40), 0);
    }
}

}  // namespace
}  // namespace battle_content_test
