// The ammunition column: one column up to nine cartridges and two interleaved ones above, the
// slide after each shot, quick shots, the refill and a new gun.
#include <gtest/gtest.h>

#include "player_scene.h"

namespace battle_player {
namespace {

class BulletPanelTest : public PlayerScene {
  protected:
    void SetUp() override {
        PlayerScene::SetUp();
        StartBattle();
    }
    engine::Vector2 Place(int i) const {
        return bulletPanel->bullets[static_cast<std::size_t>(i)]->anchoredPosition();
    }
    bool Shown(int i) const {
        return bulletPanel->bullets[static_cast<std::size_t>(i)]->gameObject()->activeSelf();
    }
    void Spend() {
        player->currBulletsNum -= 1;
        bulletPanel->ReloadBullet();
    }
    static constexpr float kH = 50.0f;  // icon height
    static constexpr float kW = 20.0f;
};

TEST_F(BulletPanelTest, ASevenCartridgePistol) {
    ASSERT_EQ(bulletPanel->bullets.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(Place(i).y, -static_cast<float>(i) * kH * 0.8f) << i;
        EXPECT_EQ(bulletPanel->bullets[static_cast<std::size_t>(i)]->gameObject()->name(),
                  "bullet" + std::to_string(i));
    }
    Spend();
    EXPECT_FALSE(Shown(0));
    // The rest slide up one slot in 恢复时间 × 0.8 s.
    float slide = player->m_Gun->恢复时间 * 0.8f;
    harness.StepSeconds(slide * 0.5);
    EXPECT_GT(Place(1).y, -kH * 0.8f);
    EXPECT_LT(Place(1).y, 0.0f);
    harness.StepSeconds(slide * 0.5 + 0.05);
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(Place(i).y, -static_cast<float>(i - 1) * kH * 0.8f, 1e-3f) << i;

    // After the seventh shot the last icon is hidden and nothing slides.
    for (int shot = 2; shot <= 6; ++shot) Spend();
    harness.StepSeconds(1.0);
    engine::Vector2 last = Place(6);
    Spend();
    EXPECT_FALSE(Shown(6));
    EXPECT_FALSE(bulletPanel->bullets[6]->GetComponent<UIBullet>()->aniEnable);
    EXPECT_EQ(Place(6), last);
}

TEST_F(BulletPanelTest, QuickShotsStartFromWhereTheEarlierSlideWasHeading) {
    Spend();
    harness.Step();
    Spend();
    // The second slide began by snapping to the first one's end.
    EXPECT_NEAR(Place(2).y, -1 * kH * 0.8f, 1e-3f);
    harness.StepSeconds(1.0);
    EXPECT_NEAR(Place(2).y, 0.0f, 1e-3f);
}

TEST_F(BulletPanelTest, AFullMagazineShowsEveryIconAtItsSlotWithoutAnimation) {
    Spend();
    Spend();
    player->currBulletsNum = 7;
    bulletPanel->ReloadBullet();
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(Shown(i)) << i;
        EXPECT_FLOAT_EQ(Place(i).y, -static_cast<float>(i) * kH * 0.8f) << i;
    }
    // A slide that was still running does not carry the icons off again.
    harness.StepSeconds(1.0);
    for (int i = 0; i < 7; ++i)
        EXPECT_FLOAT_EQ(Place(i).y, -static_cast<float>(i) * kH * 0.8f) << i;
}

TEST_F(BulletPanelTest, ThirtyCartridgesTakeTwoColumns) {
    player->ChangeGun(7);
    ASSERT_EQ(bulletPanel->bullets.size(), 30u);
    struct Case {
        int index;
        engine::Vector2 slot;
    };
    const Case cases[] = {
        {0, {0, 0}},
        {1, {kW * 0.5f, -kH * 0.5f}},
        {2, {0, -kH * 0.8f}},
        {3, {kW * 0.5f, -kH * 0.8f - kH * 0.5f}},
        {28, {0, -14 * kH * 0.8f}},
        {29, {kW * 0.5f, -14 * kH * 0.8f - kH * 0.5f}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Place(c.index).x, c.slot.x) << c.index;
        EXPECT_FLOAT_EQ(Place(c.index).y, c.slot.y) << c.index;
    }
    // Each shot moves the rest up by 0.4 h: two shots make one full row.
    Spend();
    harness.StepSeconds(0.5);
    Spend();
    harness.StepSeconds(0.5);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_NEAR(Place(2).y, 0.0f, 1e-3f);
    EXPECT_NEAR(Place(3).y, -kH * 0.5f, 1e-3f);
}

TEST_F(BulletPanelTest, ANewGunReplacesEveryIconEvenWithTheSameMagazine) {
    engine::Ref<engine::RectTransform> first = bulletPanel->bullets[0];
    // Gun 2 also holds seven cartridges.
    player->ChangeGun(2);
    harness.Step();
    EXPECT_FALSE(first);
    ASSERT_EQ(bulletPanel->bullets.size(), 7u);
    EXPECT_TRUE(bulletPanel->bullets[0]);
    EXPECT_EQ(bulletPanel->gun.get(), player->m_Gun.get());
}

}  // namespace
}  // namespace battle_player
