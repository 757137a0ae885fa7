// The SDK wrapper's test screen: it starts the SDK, its buttons reach the wrapper, and the SDK's
// answers and the bridge's errors are written into its text.
#include "game/services/ptest.h"

#include "engine/platform/screen.h"
#include "engine/testing/pointer_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/services/quillon_mobile.h"
#include "services_fixture.h"

namespace {

using engine::JavaBridge;

// Builds a small scene with a canvas, a text object named "QuillonUI", an event system and Ptest,
// so the tests can tap real buttons and read what Ptest writes.
class PtestTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Screen::SetSize(1080, 2160);
        RegisterSettings();
        harness.LoadScene([this] {
            auto canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
            canvas->AddComponent<engine::Canvas>();
            auto ui =
                engine::GameObject::Create<engine::RectTransform>("QuillonUI", canvas->transform());
            text = ui->AddComponent<engine::Text>();
            // Ptest stretches this text over the whole screen, so as a raycast target it could
            // catch the taps meant for the buttons.
            text->SetRaycastTarget(false);
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            engine::GameObject::Create("Ptest")->AddComponent<Ptest>();
        });
        // Ptest needs a frame to start the SDK and make its buttons; the scene above holds none.
        harness.Step();
    }

    // The centre of a button of the left column, counted from the top.
    static engine::Vector2 Row(int row) {
        // Canvas y grows upwards, so rows are subtracted from the top: a 20 margin, 140 per row,
        // and 60 down to the centre. Row 0 gives y = 2080 and row 3 gives y = 1660.
        return {260.0f, 2160.0f - 20.0f - static_cast<float>(row) * 140.0f - 60.0f};
    }

    engine::Ref<engine::Text> text;
    engine::testing::PointerDriver pointer{harness};
};

TEST_F(PtestTest, StartsTheSdkAndSizesItsTextToTheScreen) {
    EXPECT_EQ(JavaBridge::CallsTo(QuillonMobileAndroid::kSdkClass, "initOrrinAdSdk").size(), 1u);
    auto* rect = static_cast<engine::RectTransform*>(text->transform());
    EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{1080, 2160}));
    for (const char* label : Ptest::kButtons) {
        EXPECT_TRUE(engine::GameObject::Find(std::string("Canvas/") + label)) << label;
    }
}

TEST_F(PtestTest, ButtonsCallTheWrapperAndAnswersAreWrittenDown) {
    pointer.Tap(Row(0));
    EXPECT_EQ(
        JavaBridge::CallsTo(QuillonMobileAndroid::kAdManagerClass, "loadRewardedVideoAd").size(),
        1u);
    Native("onRewardedVideoLoadSuccess");
    EXPECT_NE(text->text().find("load Rewarded\n"), std::string::npos);
    EXPECT_NE(text->text().find("RewardedVideoLoaded: onRewardedVideoLoadSuccess"),
              std::string::npos);

    pointer.Tap(Row(3));
    // The bridge has no answer set for hasRewardedVideo yet, so the tap only writes a notice.
    // After the answer is set to true, the same button shows the video.
    EXPECT_NE(text->text().find("no rewarded video ready"), std::string::npos);
    JavaBridge::SetResult(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo", true);
    pointer.Tap(Row(3));
    EXPECT_EQ(
        JavaBridge::CallsTo(QuillonMobileAndroid::kAdManagerClass, "showRewardedVideoAd").size(),
        1u);

    JavaBridge::SetException(QuillonMobileAndroid::kAdManagerClass, "loadInterstitialAd",
                             "java.lang.IllegalStateException");
    // The wrapper lets bridge exceptions through, so Ptest has to catch this one and write it into
    // the text.
    EXPECT_NO_THROW(pointer.Tap(Row(1)));
    EXPECT_NE(text->text().find("load Interstitial failed: java.lang.IllegalStateException"),
              std::string::npos);
}

}  // namespace
