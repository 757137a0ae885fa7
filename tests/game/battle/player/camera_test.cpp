// Battle camera motion: the field of view by screen shape, the view's tilt toward the crosshair,
// and the kicks of a shot, a chambering and a lift.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/log/debug.h"
#include "game/battle/player/camera_scale.h"
#include "game/core/cfg.h"
#include "player_scene.h"

namespace battle_player {
namespace {

// Checks camera motion by letting frames run and comparing the resulting field of view or local
// rotation with values worked out from the screen size, the crosshair position or the gun's own
// settings. The tilt is read from the cameraRotate object and the kicks from the camera's own
// transform, so the two motions are measured apart. The screen size and Cfg are shared by all
// tests, and TearDown puts them back to the design shape.
class CameraTest : public PlayerScene {
  protected:
    void TearDown() override {
        engine::Screen::SetSize(1080, 2160);
        Cfg::Init();
    }
    // The camera's local Euler angles, each between -180 and 180.
    engine::Vector3 Kick() const {
        // Euler angles may be read back as 0 to 360, so a kick of -2 can appear as 358. DeltaAngle
        // turns that into -2, without which the magnitude checks near zero would fail.
        engine::Vector3 e = camera->transform()->localEulerAngles();
        return {engine::Mathf::DeltaAngle(0, e.x), engine::Mathf::DeltaAngle(0, e.y),
                engine::Mathf::DeltaAngle(0, e.z)};
    }
};

TEST_F(CameraTest, FieldOfViewByScreenShape) {
    struct Case {
        int width;
        int height;
        float expected;
    };
    // The tablet's ratio is 0.75, for which the formula would give (0.5 - 0.75) * 100 + 60 = 35.
    // Expecting 45 shows that wide screens skip it.
    const Case cases[] = {
        {1080, 2160, 60.0f},       // the design shape
        {1080, 2340, 63.846154f},  // (0.5 - 1080 / 2340) * 100 + 60
        {1536, 2048, 45.0f},       // a tablet keeps the editor's
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        // Cfg is set up again after the size changes and before the camera's first frame, so the
        // scaling does not work from the previous case's screen.
        Cfg::Init();
        auto object = engine::GameObject::Create("ScaledCamera");
        auto cam = object->AddComponent<engine::Camera>();
        cam->SetFieldOfView(45.0f);
        object->AddComponent<CameraScale>();
        harness.Step();
        EXPECT_NEAR(cam->fieldOfView(), c.expected, 1e-3f) << c.width << "x" << c.height;
        engine::Object::Destroy(object);
    }
    // Without a camera on its object it only says so.
    engine::LogCapture log;
    auto lonely = engine::GameObject::Create("NoCamera");
    lonely->AddComponent<CameraScale>();
    harness.Step();
    EXPECT_TRUE(log.Contains("请将脚本CameraScale绑在Camera组件上", engine::LogType::Log));
}

TEST_F(CameraTest, TheViewTiltsTowardTheCrosshair) {
    struct Case {
        engine::Vector2 cross;
        engine::Vector3 euler;
    };
    // The tilt reaches 15 degrees at the screen's edge, 540 units sideways or 1080 up and down.
    // For (270, -540) both are half way, giving 7.5 each. A mark above the centre gives a negative
    // x angle.
    const Case cases[] = {
        {{0, 0}, {0, 0, 0}},
        {{270, -540}, {7.5f, 7.5f, 0}},
        {{540, 1080}, {-15, 15, 0}},
        {{-540, 0}, {0, -15, 0}},
    };
    harness.Step();
    for (const Case& c : cases) {
        CrossRect()->SetAnchoredPosition(c.cross);
        harness.Step();
        engine::Quaternion want = engine::Quaternion::Euler(c.euler);
        // The angle between the rotations is compared, because one rotation can be written as
        // different Euler angles.
        EXPECT_NEAR(engine::Quaternion::Angle(cameraRotate->transform()->localRotation(), want),
                    0.0f, 1e-2f)
            << c.cross.x << "," << c.cross.y;
    }
}

TEST_F(CameraTest, KicksTurnOutAndBack) {
    harness.Step();
    Gun* gun = player->m_Gun;
    struct Case {
        const char* name;
        void (CameraControl::*kick)(Gun*);
        engine::Vector3 peak;
        float delay;
        float out;
        float back;
    };
    // Peaks and times come from the gun in hand, so the test follows its settings. A shot turns
    // about x, a chambering about z, and a lift about both after a delay.
    const Case cases[] = {
        {"shot",
         &CameraControl::OnShake,
         {gun->屏幕跳动, 0, 0},
         0.0f,
         gun->屏幕抬起,
         gun->屏幕恢复},
        {"chambering",
         &CameraControl::OnRotate,
         {0, 0, gun->进弹旋转},
         0.0f,
         gun->进弹旋时,
         gun->进弹恢复},
        {"lift",
         &CameraControl::OnLiftUp,
         {gun->镜头抬角, 0, gun->镜头旋转},
         gun->延迟时间,
         gun->镜头抬起,
         gun->镜头恢复},
    };
    // Millisecond frames, so that the 20 ms kicks are seen at their peak.
    auto run = [this](float seconds) {
        // Rounding keeps a product just below a whole number of milliseconds from losing a frame.
        harness.StepWith(0.001, static_cast<int>(std::lround(seconds * 1000.0f)));
    };
    // Each kick runs until the camera is back at rest, so the next one starts from zero.
    for (const Case& c : cases) {
        (cameraControl.get()->*c.kick)(gun);
        if (c.delay > 0.0f) {
            // Nothing may move until 10 ms before the delay ends. The remaining 10 ms are then
            // run, so the turn is timed from the end of the delay.
            run(c.delay - 0.01f);
            EXPECT_NEAR(Kick().magnitude(), 0.0f, 1e-4f) << c.name;
            run(0.01f);
        }
        run(c.out);
        engine::Vector3 at = Kick();
        EXPECT_NEAR(at.x, c.peak.x, 0.02f) << c.name;
        EXPECT_NEAR(at.z, c.peak.z, 0.02f) << c.name;
        // Half way through the return the camera must still be turned, which rules out a snap back
        // to rest.
        run(c.back * 0.5f);
        EXPECT_GT(Kick().magnitude(), 0.0f) << c.name;
        // The extra 10 ms let the return finish despite rounding to whole frames.
        run(c.back * 0.5f + 0.01f);
        EXPECT_NEAR(Kick().magnitude(), 0.0f, 1e-3f) << c.name;
    }
}

TEST_F(CameraTest, OverlappingShotKicksLetTheLaterTweensWin) {
    harness.Step();
    Gun* gun = player->m_Gun;
    cameraControl->OnShake(gun);
    harness.Step();
    // The second shot comes one frame after the first, while the camera may already be turned.
    // Taking that turned position as its rest would leave a lasting offset, which the final check
    // would catch.
    cameraControl->OnShake(gun);
    harness.StepSeconds(gun->屏幕抬起 + gun->屏幕恢复 + 0.1);
    EXPECT_NEAR(Kick().magnitude(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace battle_player
