// Toasts and interface utilities: the toast pool hands out idle toasts first and grows only when
// all are playing, every toast runs the same rise, settle and vanish on real time, and gun icons
// come from the merge table's sprite names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/log/debug.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/localization_manager.h"
#include "game/ui/generic_tip.h"
#include "game/ui/tips_manager.h"
#include "game/ui/ui_utils.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Transform;

namespace {

// Tests request toasts through the manager and read the pool back as the container's children.
// TipAt, TextAt and YAt address a toast by child index, which follows the order of creation, so an
// index keeps meaning the same object when a toast is reused.
class TipsTest : public engine::uitest::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        container = At("Tips", {540, 1400}, {10, 10});
        Ref<GameObject> managerObject = GameObject::Create("TipsManager");
        manager = managerObject->AddComponent<TipsManager>();
        manager->m_TipContainer = static_cast<Transform*>(container);
        // Each call of the factory builds a separate toast with its own label, and m_Text is wired
        // here because showing a toast writes to it.
        manager->m_TipPrefab = engine::ObjectTemplate::Make("Tip", [] {
            Ref<GameObject> tip = GameObject::Create<RectTransform>("Tip");
            Ref<GameObject> label = GameObject::Create<RectTransform>("Label", tip->transform());
            tip->AddComponent<GenericTip>()->m_Text = label->AddComponent<engine::Text>();
            return tip;
        });
    }

    GenericTip* TipAt(int i) const {
        return container->GetChild(i)->GetComponent<GenericTip>().get();
    }
    std::string TextAt(int i) const { return TipAt(i)->m_Text->text(); }
    // Height relative to the container, so 0 is the start of the rise wherever the container
    // stands.
    float YAt(int i) const { return container->GetChild(i)->localPosition().y; }

    Ref<TipsManager> manager;
    Transform* container = nullptr;
};

TEST_F(TipsTest, TheCreationStepRecordsTheInstance) {
    EXPECT_EQ(TipsManager::Instance.get(), manager.get());
}

TEST_F(TipsTest, TwoToastsOfOneFrameRunTheSamePathOnTwoObjects) {
    manager->ShowTip("a");
    // No frame has passed since the first request, so that toast must count as busy from the
    // moment it is shown; otherwise the second text would replace the first.
    manager->ShowTip("b");
    ASSERT_EQ(container->childCount(), 2);
    EXPECT_EQ(TextAt(0), "a");
    EXPECT_EQ(TextAt(1), "b");
    float peak = 0.0f;
    for (int frame = 0; frame < 27; ++frame) {  // 0.45 s: the rise and the settle
        harness.Step();
        EXPECT_FLOAT_EQ(YAt(0), YAt(1));
        peak = std::max(peak, YAt(0));
    }
    // The top of the rise is seen only at whole frames, so it gets a tolerance of 1, whereas the
    // resting height of 120 is compared closely.
    EXPECT_NEAR(peak, 150.0f, 1.0f);
    EXPECT_FLOAT_EQ(YAt(0), 120.0f);
    EXPECT_TRUE(TipAt(0)->IsPlaying());
    // The end lies between 1.85 s and 1.95 s: the toast is still active at the first and idle and
    // hidden at the second.
    harness.StepSeconds(1.4);  // 1.85 s since the request
    EXPECT_TRUE(container->GetChild(0)->gameObject()->activeSelf());
    harness.StepSeconds(0.1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(TipAt(i)->IsPlaying());
        EXPECT_FALSE(container->GetChild(i)->gameObject()->activeSelf());
    }
}

TEST_F(TipsTest, ThePoolGrowsOnlyWhenEveryToastPlaysAndReusesInChildOrder) {
    for (const char* t : {"1", "2", "3"}) manager->ShowTip(t);
    harness.Step();
    manager->ShowTip("4");
    EXPECT_EQ(container->childCount(), 4) << "a fourth toast while three play is a new object";
    // Two seconds outlast a full run, so the four toasts are idle again.
    harness.StepSeconds(2.0);
    manager->ShowTip("5");
    manager->ShowTip("6");
    EXPECT_EQ(container->childCount(), 4) << "idle toasts are reused before any new one";
    EXPECT_EQ(TextAt(0), "5");
    EXPECT_EQ(TextAt(1), "6");
    // The third toast was not needed and still holds its old text, which shows that the search
    // stops at the first idle child.
    EXPECT_EQ(TextAt(2), "3");
    EXPECT_FALSE(TipAt(2)->IsPlaying());
}

TEST_F(TipsTest, ToastsRunOnRealTimeWhileTheGameIsPaused) {
    // With a scale of 0, game time stands still, so the toast can advance only if its sequence
    // uses unscaled time.
    engine::Time::SetTimeScale(0.0f);
    manager->ShowTip("paused");
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(YAt(0), 120.0f);
    harness.StepSeconds(1.45);
    EXPECT_FALSE(container->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(TipAt(0)->IsPlaying());
}

TEST_F(TipsTest, APlayingToastDropsAFurtherText) {
    manager->ShowTip("first");
    harness.Step();
    // Calls the toast directly, since the manager would pass over a playing one and create
    // another.
    TipAt(0)->Show("second");
    EXPECT_EQ(TextAt(0), "first");
}

TEST_F(TipsTest, AReusedToastStartsAgainFromTheOrigin) {
    manager->ShowTip("first");
    harness.StepSeconds(2.0);
    manager->ShowTip("again");
    // Checked before any step: the position is reset by the request itself, not by the first frame
    // of the new run.
    EXPECT_FLOAT_EQ(YAt(0), 0.0f);
    harness.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(YAt(0), 120.0f);
    EXPECT_TRUE(TipAt(0)->IsPlaying());
}

TEST_F(TipsTest, HideAllLeavesAPlayingToastBusyUntilItsSequenceEnds) {
    manager->ShowTip("a");
    harness.Step(5);
    // Hiding deactivates the object but does not stop its sequence. The toast therefore stays
    // unavailable, and "b" needs a second object.
    manager->HideAll();
    EXPECT_FALSE(container->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(TipAt(0)->IsPlaying());
    manager->ShowTip("b");
    EXPECT_EQ(container->childCount(), 2);
    harness.StepSeconds(2.0);
    EXPECT_FALSE(TipAt(0)->IsPlaying());
    // The first child's sequence has ended while it was hidden, so it is the first idle toast
    // again.
    manager->ShowTip("c");
    EXPECT_EQ(TextAt(0), "c");
}

TEST_F(TipsTest, AToastHiddenBeforeItStartedIsFreeAgain) {
    manager->ShowTip("a");
    manager->HideAll();  // same frame: the toast's sequence never started
    // One step is enough to free the toast, without waiting out the length of a run. The request
    // for "b" then finds it and the pool stays at one.
    harness.Step();
    EXPECT_FALSE(TipAt(0)->IsPlaying());
    manager->ShowTip("b");
    EXPECT_EQ(container->childCount(), 1);
    harness.StepSeconds(0.5);
    // Reaching the resting height shows that the reused toast really plays after the abandoned
    // start.
    EXPECT_FLOAT_EQ(YAt(0), 120.0f);
}

TEST_F(TipsTest, TheKeyFormShowsTheTextOfTheCurrentLanguage) {
    LocalizationManager::Instance().Init(Localization::ENG);
    // The first argument is looked up as a key, and the second does not appear when the key has a
    // text.
    manager->ShowTip("UI_没有广告", "unused");
    EXPECT_EQ(TextAt(0), "No available advertisement now");
    // The toast must finish first, because a playing toast would drop the text in the other
    // language.
    harness.StepSeconds(2.0);
    LocalizationManager::Instance().Init(Localization::CHS);
    TipAt(0)->Show("UI_没有广告", "");
    EXPECT_EQ(TextAt(0), "当前没有可用的广告");
}

TEST_F(TipsTest, AMissingTemplateShowsNothing) {
    engine::LogCapture log;
    // The error is expected, so it is kept off stderr; the capture still counts it.
    engine::Debug::SetEchoToStderr(false);
    manager->m_TipPrefab = nullptr;
    manager->ShowTip("lost");
    engine::Debug::SetEchoToStderr(true);
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_GT(log.Count(engine::LogType::Error), 0u);
}

class GunSpriteTest : public ::testing::Test {
  protected:
    // Registered resources outlive a test, so they are cleared to keep the sprite out of the next
    // one.
    void TearDown() override { engine::Resources::Clear(); }
};

TEST_F(GunSpriteTest, LoadsByTheMergeTablesSpriteName) {
    auto sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4));
    // The path is the gun folder plus the sprite name that the merge table gives for gun 1.
    engine::Resources::Register("Images/Guns/Gun_P1911", sprite);
    EXPECT_EQ(UIUtils::GetGunSprite(1), sprite);
    EXPECT_EQ(UIUtils::GetGunSprite(2), nullptr) << "gun 2 has no registered sprite";
    engine::Debug::SetEchoToStderr(false);
    // An id outside the table gives null, the same result as a known gun whose sprite is not
    // loaded.
    EXPECT_EQ(UIUtils::GetGunSprite(99), nullptr) << "no such gun";
    engine::Debug::SetEchoToStderr(true);
}

TEST(UIUtilsTest, SetAlphaKeepsTheColour) {
    // Created first, so that the engine is running before any object is made and outlives the
    // references below.
    engine::testing::Harness harness;
    Ref<engine::Image> image =
        GameObject::Create<RectTransform>("image")->AddComponent<engine::Image>();
    Ref<engine::Text> text =
        GameObject::Create<RectTransform>("text")->AddComponent<engine::Text>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    text->SetColor({1.0f, 0.5f, 0.0f, 0.3f});
    // The starting alphas, 1.0 and 0.3, differ from the new ones, so a call without effect would
    // show. An image and a text go through the same function.
    UIUtils::SetAlpha(image.get(), 0.0f);
    UIUtils::SetAlpha(text.get(), 0.75f);
    EXPECT_EQ(image->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(text->color(), engine::Color(1.0f, 0.5f, 0.0f, 0.75f));
}

}  // namespace
