// Shot resolution: pellets and their scatter around the aim point, the penetration chain through
// killed targets with its guard and its damage per ray, surfaces and tags, bullet holes and their
// bound, the aim ray apart from the target ray, and the holes of a destroyed target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "player_scene.h"

namespace battle_player {
namespace {

class ShotTest : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        StartBattle();
    }
    // A row of wide targets straight ahead at z 10, 12, 14 ...
    std::vector<engine::Ref<RecordingTarget>> Row(int count) {
        std::vector<engine::Ref<RecordingTarget>> row;
        for (int i = 0; i < count; ++i) {
            auto target = AddTarget({0, 0, 10.0f + 2.0f * static_cast<float>(i)});
            target->m_target->transform()->SetLocalScale({4, 4, 1});
            row.push_back(target);
        }
        return row;
    }
    // One shot as the firing rule makes it: the aim step, then the shot.
    void Fire() {
        ASSERT_TRUE(player->CheckTarget(false));
        player->currStatrus = player->normalStatus.get();
        player->Shoot();
    }
    // A shot at an aim point that the aim step would have found.
    void FireAt(engine::Vector3 aim) {
        player->m_hitInfo.point = aim;
        player->currStatrus = player->normalStatus.get();
        player->Shoot();
    }
    int LiveHoles() const {
        return static_cast<int>(std::count_if(player->bulletHolesList.begin(),
                                              player->bulletHolesList.end(),
                                              [](const auto& hole) { return bool(hole); }));
    }
};

TEST_F(ShotTest, PenetrationChainsByGun) {
    struct Case {
        int gunId;
        // The damage each target of the row takes, the first one onward: a single-pellet gun's
        // 伤害 times 穿透衰减 for every target already passed, a pellet's full 伤害.
        std::vector<float> damage;
    };
    const Case cases[] = {
        {3, {8}},                     // 最大穿透 0: the first target only
        {1, {22}},                    // 最大穿透 1
        {2, {46, 30.36f, 20.0376f}},  // 最大穿透 3, 穿透衰减 0.66
        {13, {82, 72.16f, 63.5008f, 55.8807f, 49.175f, 43.274f, 38.0811f, 33.5114f, 29.49f}},
        {16,
         {1766, 1589.4f, 1430.46f, 1287.414f, 1158.6726f, 1042.8053f, 938.5248f, 844.6723f,
          760.2051f, 684.1846f}},  // 最大穿透 10, 穿透衰减 0.9
        // 最大穿透 12: the guard stops the chain at ten rays.
        {7,
         {17, 15.47f, 14.0777f, 12.8107f, 11.6577f, 10.6085f, 9.6538f, 8.7849f, 7.9943f, 7.2748f}},
        {17, std::vector<float>(10, 201.0f)},  // ten pellets, none of which goes through
        {23, std::vector<float>(12, 414.0f)},  // twelve pellets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "gun " << c.gunId);
        player->ChangeGun(c.gunId);
        auto row = Row(12);
        Fire();
        for (std::size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "target " << i);
            const auto& hits = row[i]->hits;
            if (i < c.damage.size()) {
                ASSERT_EQ(hits.size(), 1u);
                // Every ray of the shot counts, over all its pellets.
                EXPECT_EQ(hits[0].penetrateCount, static_cast<int>(i) + 1);
                EXPECT_NEAR(hits[0].damage, c.damage[i], 1e-3f);
            } else {
                EXPECT_TRUE(hits.empty());
            }
        }
        EXPECT_EQ(player->penetrateCount, static_cast<int>(c.damage.size()));
        for (auto& target : row) engine::Object::Destroy(target->gameObject());
        harness.Step();
    }
}

TEST_F(ShotTest, ATargetThatSurvivesStopsTheRay) {
    player->ChangeGun(7);
    auto row = Row(3);
    row[0]->diesOnHit = false;
    Fire();
    EXPECT_EQ(row[0]->hits.size(), 1u);
    EXPECT_TRUE(row[1]->hits.empty());
    EXPECT_EQ(player->penetrateCount, 1);
}

TEST_F(ShotTest, PelletsScatterWithinTheSpreadAroundTheAimPoint) {
    struct Case {
        int gunId;
        float spread;  // the crosshair's current scale
    };
    // Shotgun 散射 0.9 at full focus and wide open; a rifle with no scatter.
    const Case cases[] = {{17, 1.0f}, {17, 4.0f}, {16, 1.0f}, {16, 3.5f}};
    AddWall(20, "Scene", "tag_concrete");
    for (const Case& c : cases) {
        player->ChangeGun(c.gunId);
        harness.Step();
        player->bulletHolesList.clear();
        // The aim point: the wall's face straight ahead.
        const engine::Vector3 aim{0.0f, 0.0f, 19.5f};
        player->m_hitInfo.point = aim;
        crossHair->currScale = c.spread;
        player->ShootScatte();
        Gun* gun = player->m_Gun;
        ASSERT_EQ(static_cast<int>(player->bulletHolesList.size()), std::min(gun->弹头数, 12));
        float r = engine::Vector3::Distance(camera->transform()->position(), aim) * gun->散射 *
                  0.017453292f * c.spread;
        float widest = 0.0f;
        for (const auto& hole : player->bulletHolesList) {
            // The pellet's ray from the camera through the shifted aim point meets the wall.
            engine::Vector3 p = hole->transform()->position();
            float scale = aim.z / p.z;
            float dx = std::abs(p.x * scale - aim.x);
            float dy = std::abs(p.y * scale - aim.y);
            EXPECT_LE(dx, r + 1e-4f) << "gun " << c.gunId;
            EXPECT_LE(dy, r + 1e-4f) << "gun " << c.gunId;
            widest = std::max({widest, dx, dy});
            // Shotgun holes are smaller.
            float expectedScale = gun->gunType == GunType::shotgun ? 0.6f : 1.0f;
            EXPECT_FLOAT_EQ(hole->transform()->localScale().x, expectedScale);
        }
        if (r > 0.0f) {
            EXPECT_GT(widest, r * 0.3f) << "gun " << c.gunId;
        } else {
            EXPECT_EQ(widest, 0.0f);
        }
        for (const auto& hole : player->bulletHolesList) engine::Object::Destroy(hole);
        harness.Step();
    }
}

TEST_F(ShotTest, SurfacesAndTags) {
    struct Case {
        const char* tag;
        bool hole;
        bool damage;
    };
    const Case cases[] = {
        {"tag_target_metal", true, true},
        {"tag_target", true, true},
        {"tag_wood", true, false},  // a surface, not a target
        {"target", false, false},   // no "tag": the ray leaves nothing
        {"Ground", false, false},
        {"Untagged", true, false},  // the default tag holds "tag" too
    };
    for (const Case& c : cases) {
        // Wide enough to stay under the sight as it jumps with each shot.
        auto target = AddTarget({0, 0, 10}, TargetType::enemy, c.tag);
        target->m_target->transform()->SetLocalScale({4, 4, 1});
        std::size_t holes = player->bulletHolesList.size();
        Fire();
        EXPECT_EQ(player->bulletHolesList.size(), holes + (c.hole ? 1 : 0)) << c.tag;
        EXPECT_EQ(target->hits.size(), c.damage ? 1u : 0u) << c.tag;
        if (c.damage) {
            EXPECT_EQ(player->bulletHolesList.back()->transform()->parent(), target->transform())
                << c.tag;
        }
        engine::Object::Destroy(target->gameObject());
        harness.Step();
    }
}

TEST_F(ShotTest, AHostageTakesTheSameHoleAndHitAsAnyTarget) {
    auto hostage = AddTarget({0, 0, 10}, TargetType::hostage);
    hostage->diesOnHit = false;
    Fire();
    ASSERT_EQ(hostage->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hostage->hits[0].damage, 22.0f);
    ASSERT_EQ(hostage->bulletHoleList.size(), 1u);
    EXPECT_EQ(hostage->bulletHoleList[0].get(), player->bulletHolesList.back().get());
    // The crosshair does not follow a hostage.
    EXPECT_FALSE(crossHair->aimTarget);
}

TEST_F(ShotTest, AHitOnATargetLayerObjectWithoutTargetMakesAHoleButNoDamage) {
    auto box = engine::GameObject::Create("Crate");
    box->transform()->SetPosition({0, 0, 10});
    box->SetLayer(engine::LayerMask::NameToLayer("Target"));
    box->SetTag("tag_target_wood");
    box->AddComponent<engine::BoxCollider>();
    Fire();
    ASSERT_EQ(player->bulletHolesList.size(), 1u);
    EXPECT_EQ(player->bulletHolesList[0]->transform()->parent(), nullptr);
}

TEST_F(ShotTest, TheThirteenthHoleRemovesTheOldest) {
    AddWall(10, "Scene", "tag_concrete");
    player->ChangeGun(7);
    std::vector<engine::Ref<engine::GameObject>> made;
    for (int i = 0; i < 13; ++i) {
        FireAt({0, 0, 9.5f});
        made.push_back(player->bulletHolesList.back());
        harness.Step();
    }
    EXPECT_EQ(player->bulletHolesList.size(), 12u);
    EXPECT_FALSE(made[0]);
    for (int i = 1; i < 13; ++i) EXPECT_TRUE(made[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(player->bulletHolesList.front().get(), made[1].get());
}

TEST_F(ShotTest, TheAimRayTurnsTheGunApartFromTheTargetRay) {
    auto target = AddTarget({0, 0, 10});
    target->diesOnHit = false;
    player->m_GunContainer->SetRotation(engine::Quaternion::Euler(0, 40, 0));
    engine::Quaternion turned = player->m_GunContainer->rotation();
    // No collider on the aim layer: nothing turns, yet the target is found.
    EXPECT_TRUE(player->CheckTarget(false));
    EXPECT_EQ(player->m_GunContainer->rotation(), turned);
    // With one, the gun looks at the point under the crosshair.
    AddWall(50, "CrossLayer", "wall");
    EXPECT_TRUE(player->CheckTarget(false));
    engine::Vector3 expected =
        (engine::Vector3(0, 0, 49.5f) - player->m_GunContainer->position()).normalized();
    engine::Vector3 forward = player->m_GunContainer->forward();
    EXPECT_NEAR(engine::Vector3::Angle(forward, expected), 0.0f, 0.05f);
    // Easing goes half way.
    player->m_GunContainer->SetRotation(engine::Quaternion::identity());
    player->currStatrus = player->liftUpStatus.get();
    player->CheckTarget(true);
    float full = engine::Quaternion::Angle(engine::Quaternion::identity(), player->targetRotation);
    EXPECT_NEAR(engine::Quaternion::Angle(engine::Quaternion::identity(),
                                          player->m_GunContainer->rotation()),
                full * 0.5f, 0.05f);
    // In other states the gun does not turn.
    player->currStatrus = player->putDownStatus.get();
    player->m_GunContainer->SetRotation(turned);
    player->CheckTarget(false);
    EXPECT_EQ(player->m_GunContainer->rotation(), turned);
    // Nothing under the crosshair on the target layer: no target.
    target->m_target->SetActive(false);
    EXPECT_FALSE(player->CheckTarget(false));
}

TEST_F(ShotTest, ADestroyedTargetTakesItsHolesAlong) {
    auto listened = AddTarget({0, 0, 10});
    listened->diesOnHit = false;
    int calls = 0;
    listened->DestroyHandle.Subscribe([&calls](Target*) { ++calls; });
    Fire();
    // A target that has a listener (its wave) gets no second one.
    EXPECT_EQ(listened->DestroyHandle.count(), 1u);
    engine::Object::Destroy(listened->gameObject());
    harness.Step();

    auto lone = AddTarget({0, 0, 10});
    lone->m_target->transform()->SetLocalScale({4, 4, 1});
    lone->diesOnHit = false;
    player->ChangeGun(17);  // ten pellets, ten holes on the same target
    Fire();
    EXPECT_EQ(lone->DestroyHandle.count(), 1u);
    ASSERT_EQ(lone->bulletHoleList.size(), 10u);
    auto hole = lone->bulletHoleList[0];
    lone->DestroyHandle.Invoke(lone);
    harness.Step();
    EXPECT_FALSE(hole);
    EXPECT_EQ(LiveHoles(), 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(ShotTest, AShotSpendsACartridgeKicksTheCameraAndEntersRecovery) {
    AddTarget({0, 0, 10});
    Fire();
    EXPECT_EQ(player->currBulletsNum, 6);
    EXPECT_TRUE(InState(PlayerController::States::resume));
    EXPECT_EQ(player->m_Gun->animator->GetInteger("states"), 1);
    // 屏幕跳动 about x, out in 屏幕抬起 and back in 屏幕恢复.
    Gun* gun = player->m_Gun;
    harness.StepSeconds(gun->屏幕抬起 * 0.5);
    EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(0, camera->transform()->localEulerAngles().x)),
              0.0f);
    harness.StepSeconds(gun->屏幕抬起 + gun->屏幕恢复 + 0.1);
    EXPECT_NEAR(engine::Quaternion::Angle(camera->transform()->localRotation(),
                                          engine::Quaternion::identity()),
                0.0f, 1e-3f);
}

}  // namespace
}  // namespace battle_player
