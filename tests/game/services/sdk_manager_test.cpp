// SDKManager and Vibrate: the rewarded advertisement's state machine across platforms and message
// sequences, the failures of the bridge, analytics, purchases and the vibration gate.
#include "game/services/sdk_manager.h"

#include "game/services/quillon_mobile.h"
#include "game/services/utils.h"
#include "game/services/vibrate.h"
#include "services_fixture.h"

using engine::JavaBridge;
using engine::JavaValue;
using engine::LogCapture;
using engine::LogType;
using engine::RuntimePlatform;

namespace {

constexpr const char* kAds = QuillonMobileAndroid::kAdManagerClass;
constexpr const char* kStats = QuillonMobileAndroid::kStatisticsClass;

// State held by SDKManager and JavaBridge is reached through static calls, so each test first puts
// the platform, settings and recorded calls into a known state. Phone outcomes arrive through
// Native, which queues a message and steps one frame.
class SDKManagerTest : public ServicesTest {
  protected:
    // Starts the SDK on a phone, as the splash screen does.
    void StartOn(RuntimePlatform platform) {
        // The platform and the settings asset are in place before InitializeSDK runs. Clearing the
        // calls last keeps anything recorded during start-up out of the counts that a test makes.
        SetPlatform(platform);
        RegisterSettings();
        SDKManager::InitializeSDK();
        JavaBridge::ClearCalls();
    }

    // A request whose actions write "<tag>.finish" or "<tag>.failed" into `ran`.
    void Request(const std::string& tag) {
        // The tag is captured by value because on a phone the actions run in a later frame, after
        // this function has returned and its parameter is gone.
        SDKManager::ShowRewardedVideoAd([this, tag] { ran.push_back(tag + ".finish"); },
                                        [this, tag] { ran.push_back(tag + ".failed"); });
    }

    // Outcomes accumulate in the order they ran, over the whole test. Code that wants to look at
    // one stretch alone must clear it first.
    std::vector<std::string> ran;
};

TEST_F(SDKManagerTest, OnTheDesktopAnAdIsReadyAndItsCompletionRunsInsideTheRequest) {
    SDKManager::InitializeSDK();
    EXPECT_TRUE(SDKManager::HasRewardedVideo(false));
    SDKManager::ShowRewardedVideoAd(
        [this] {
            ran.push_back("finish");
            // Sending an analytics event from within the completion shows that calling back into
            // SDKManager is allowed while a request is still on the stack.
            SDKManager::CustomEvent(SDKManager::Revive_Ad_Finish);
        },
        [this] { ran.push_back("failed"); });
    // The completion ran before the request returned.
    EXPECT_EQ(ran, std::vector<std::string>{"finish"});
    SDKManager::CustomEvent(SDKManager::Revive_Ad_Click);
    SDKManager::CustomEvent("finish_stage7", {{"stage", "7"}});
    // Nothing reached the native side, not even the analytics events.
    EXPECT_TRUE(JavaBridge::calls().empty());
    // Both actions may be null: the local completion then has nothing to run, and the size stays
    // at the 1 left by the first request.
    SDKManager::ShowRewardedVideoAd(nullptr, nullptr);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(SDKManagerTest, AdvertisementsAnswerLocallyInDebugBuildsAndOffThePhones) {
    struct Case {
        RuntimePlatform platform;
        bool debug;
        bool local;
    };
    // The expected value is true when the build is a debug one or the platform is not a phone.
    // Android gives false without debug and true with it, while Linux gives true even without
    // debug.
    for (const Case& c : {Case{RuntimePlatform::Android, false, false},
                          Case{RuntimePlatform::IPhonePlayer, false, false},
                          Case{RuntimePlatform::Android, true, true},
                          Case{RuntimePlatform::IPhonePlayer, true, true},
                          Case{RuntimePlatform::LinuxPlayer, false, true},
                          Case{RuntimePlatform::WindowsPlayer, true, true},
                          Case{RuntimePlatform::OSXPlayer, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        EXPECT_EQ(SDKManager::AdsAnswerLocally(c.debug, c.platform), c.local);
    }
    // This build is not a debug build: on a phone the SDK is asked.
    SetPlatform(RuntimePlatform::Android);
    // The returned value is ignored here; the proof is the one recorded call, which a local answer
    // would not have made.
    SDKManager::HasRewardedVideo();
    EXPECT_EQ(JavaBridge::CallsTo(kAds, "hasRewardedVideo").size(), 1u);
}

// One move in a scripted sequence. Native steps carry a neutral key such as "reward" instead of a
// real message name, so the same script can run on both phones.
struct Step {
    enum Kind { Request, Native } kind;
    std::string what;  // the request's tag, or the native message
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    // The exact actions expected, in order; an empty list means that no action may run.
    std::vector<std::string> ran;
};

TEST_F(SDKManagerTest, RewardedStateMachineOnPhonesAcrossMessageSequences) {
    const Step A{Step::Request, "A"}, B{Step::Request, "B"};
    // The table rests on a single pending pair. With A, B, reward, the second request replaces A's
    // actions, so the result is B.finish alone. A reward or a failed-to-play uses the pair up,
    // whereas a close or a load failure leaves it for a later message.
    const std::vector<SequenceCase> cases = {
        {"one request, one reward", {A, {Step::Native, "reward"}}, {"A.finish"}},
        {"two requests then one reward: only the second pair runs",
         {A, B, {Step::Native, "reward"}},
         {"B.finish"}},
        {"a second reward runs nothing",
         {A, {Step::Native, "reward"}, {Step::Native, "reward"}},
         {"A.finish"}},
        {"failed-to-play after a granted reward runs nothing",
         {A, {Step::Native, "reward"}, {Step::Native, "failedToPlay"}},
         {"A.finish"}},
        {"failed-to-play runs the failure action",
         {A, {Step::Native, "failedToPlay"}},
         {"A.failed"}},
        {"a reward after failed-to-play runs nothing",
         {A, {Step::Native, "failedToPlay"}, {Step::Native, "reward"}},
         {"A.failed"}},
        {"a close alone runs nothing", {A, {Step::Native, "close"}}, {}},
        {"a close leaves the pair pending for a late reward",
         {A, {Step::Native, "close"}, {Step::Native, "reward"}},
         {"A.finish"}},
        {"a load failure alone runs nothing", {A, {Step::Native, "loadFailure"}}, {}},
        {"a load failure leaves the pair pending",
         {A, {Step::Native, "loadFailure"}, {Step::Native, "failedToPlay"}},
         {"A.failed"}},
        {"shown, clicked, loaded and expired run nothing",
         {A,
          {Step::Native, "shown"},
          {Step::Native, "clicked"},
          {Step::Native, "loaded"},
          {Step::Native, "expired"},
          {Step::Native, "loadedCache"}},
         {}},
        {"a reward with nothing pending runs nothing", {{Step::Native, "reward"}}, {}},
    };
    // Translates the neutral keys into the method names that one platform sends. Every key used in
    // a script needs an entry here, since the lookup uses at(), which throws on a missing key.
    struct Platform {
        RuntimePlatform platform;
        std::map<std::string, std::string> messages;
    };
    const std::vector<Platform> platforms = {
        {RuntimePlatform::Android,
         {{"reward", "onRewardedVideoCompleted"},
          {"close", "onRewardedVideoClosed"},
          {"loadFailure", "onRewardedVideoLoadFailure"},
          {"shown", "onRewardedVideoStarted"},
          {"clicked", "onRewardedVideoClicked"},
          {"loaded", "onRewardedVideoLoadSuccess"},
          {"failedToPlay", "EmitRewardedVideoFailedToPlayEvent"},
          {"expired", "EmitRewardedVideoExpiredEvent"},
          {"loadedCache", "EmitRewardedVideoLoadedCacheEvent"}}},
        {RuntimePlatform::IPhonePlayer,
         {{"reward", "rewardedVideoAdShouldReward"},
          {"close", "rewardedVideoDidDisappear"},
          {"loadFailure", "rewardedVideoDidFailToLoadWithMsg"},
          {"shown", "rewardedVideoDidAppear"},
          {"clicked", "rewardedVideoDidReceiveTapEvent"},
          {"loaded", "rewardedVideoDidLoadAd"},
          {"failedToPlay", "EmitRewardedVideoFailedToPlayEvent"},
          {"expired", "EmitRewardedVideoExpiredEvent"},
          {"loadedCache", "EmitRewardedVideoLoadedCacheEvent"}}},
    };
    for (const Platform& p : platforms) {
        // The SDK is started once per platform, not once per case, so pending actions would carry
        // over from one case to the next without the reset below.
        StartOn(p.platform);
        for (const SequenceCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (p.platform == RuntimePlatform::Android ? " (Android)" : " (iPhone)"));
            // A granted reward leaves the machine idle for the next case.
            Request("reset");
            Native(p.messages.at("reward"));
            // Drops the "reset.finish" entry and the reset's own show call, so that both the
            // outcome list and the request count start from zero for this case.
            ran.clear();
            JavaBridge::ClearCalls();

            int requests = 0;
            for (const Step& step : c.steps) {
                // The emptiness check in this branch relies on every script placing its requests
                // before its native messages. A script with a request after a reward would fail
                // there, because the list would already hold an outcome.
                if (step.kind == Step::Request) {
                    Request(step.what);
                    ++requests;
                    // Nothing runs inside a request on a phone.
                    EXPECT_TRUE(ran.empty());
                } else {
                    // Every message gets the same payload, even those whose outcome does not
                    // depend on it. Native also steps the frame, so the effect is visible before
                    // the next step starts.
                    Native(p.messages.at(step.what), "state");
                }
            }
            EXPECT_EQ(ran, c.ran);
            // Every request is made, ready or not.
            EXPECT_EQ(JavaBridge::CallsTo(kAds, "showRewardedVideoAd").size(),
                      static_cast<std::size_t>(requests));
        }
    }
}

TEST_F(SDKManagerTest, OnAPhoneAvailabilityIsAskedAfreshEveryTime) {
    StartOn(RuntimePlatform::Android);
    // The answer changes between two calls with no message in between. A cached result would still
    // be false on the second call and would leave one recorded call instead of two.
    JavaBridge::SetResult(kAds, "hasRewardedVideo", false);
    EXPECT_FALSE(SDKManager::HasRewardedVideo());
    JavaBridge::SetResult(kAds, "hasRewardedVideo", true);
    EXPECT_TRUE(SDKManager::HasRewardedVideo());
    EXPECT_EQ(JavaBridge::CallsTo(kAds, "hasRewardedVideo").size(), 2u);
    EXPECT_TRUE(JavaBridge::CallsTo(kAds, "hasRewardedVideo")[0].args.empty());
}

TEST_F(SDKManagerTest, BridgeErrorsAreCaughtLoggedAndAFailedRequestRunsItsFailureAction) {
    StartOn(RuntimePlatform::Android);
    // The exceptions are installed after StartOn, so start-up itself runs against a working
    // bridge.
    JavaBridge::SetException(kAds, "hasRewardedVideo", "java.lang.IllegalStateException");
    JavaBridge::SetException(kAds, "showRewardedVideoAd", "java.lang.IllegalStateException");
    JavaBridge::SetException(kStats, "customEvent", "java.lang.NullPointerException");
    LogCapture capture;

    // Starting from true means the later false can only have come from the call, which turns the
    // bridge error into "no video".
    bool has = true;
    EXPECT_NO_THROW(has = SDKManager::HasRewardedVideo());
    EXPECT_FALSE(has);
    EXPECT_TRUE(capture.Contains("HasRewardedVideo", LogType::Error));

    // Here the failure action runs inside the request, with no native message needed, unlike a
    // phone request that reaches the SDK.
    EXPECT_NO_THROW(Request("A"));
    EXPECT_EQ(ran, std::vector<std::string>{"A.failed"});
    EXPECT_TRUE(capture.Contains("ShowRewardedVideoAd", LogType::Error));
    // The failed pair is gone: a stray reward runs nothing.
    Native("onRewardedVideoCompleted");
    EXPECT_EQ(ran, std::vector<std::string>{"A.failed"});

    EXPECT_NO_THROW(SDKManager::CustomEvent(SDKManager::GunBox_Ad_Click));
    EXPECT_TRUE(capture.Contains("CustomEvent", LogType::Error));

    // A missing advertisement class is caught the same way.
    JavaBridge::Reset();
    // The reset removed the exceptions set above, so this failure comes from the missing class
    // alone. The outcome list is not cleared, hence A.failed is still in front of B.failed.
    JavaBridge::SetClassMissing(kAds);
    EXPECT_NO_THROW(Request("B"));
    EXPECT_EQ(ran, (std::vector<std::string>{"A.failed", "B.failed"}));
}

TEST_F(SDKManagerTest, AnActionThatRequestsAgainKeepsItsNewPair) {
    StartOn(RuntimePlatform::Android);
    SDKManager::ShowRewardedVideoAd(
        [this] {
            ran.push_back("A.finish");
            // Runs while A's reward is being handled. The pair has to be taken out of its slot
            // before the action is called; clearing the slot afterwards would wipe B, and the
            // second reward would find nothing to run.
            Request("B");
        },
        nullptr);
    Native("onRewardedVideoCompleted");
    Native("onRewardedVideoCompleted");
    EXPECT_EQ(ran, (std::vector<std::string>{"A.finish", "B.finish"}));
}

TEST_F(SDKManagerTest, AnalyticsEventsGoToTheStatisticsClassOnPhonesOnly) {
    StartOn(RuntimePlatform::IPhonePlayer);
    SDKManager::CustomEvent(SDKManager::FreeGun_Ad_finish);
    // The stage number is appended to the event name, giving "finish_stage7". An event sent
    // without parameters still passes a second argument, the empty JSON object "{}".
    SDKManager::CustomEvent(SDKManager::Finish_Stage + "7");
    const auto calls = JavaBridge::CallsTo(kStats, "customEvent");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args,
              (std::vector<JavaValue>{std::string("freeGun_ad_finish"), std::string("{}")}));
    EXPECT_EQ(calls[1].args,
              (std::vector<JavaValue>{std::string("finish_stage7"), std::string("{}")}));

    // Only the platform changes, with no new initialisation, so this also shows that the platform
    // is consulted at the time of each event.
    SetPlatform(RuntimePlatform::WindowsPlayer);
    JavaBridge::ClearCalls();
    SDKManager::CustomEvent(SDKManager::FreeGun_Ad_Click);
    EXPECT_TRUE(JavaBridge::calls().empty());
}

TEST_F(SDKManagerTest, PurchasesOffAPhoneFailAndOnAPhoneWaitForTheResult) {
    // The actions capture these counters by reference, so they must stay in scope until the last
    // native result has been delivered.
    int success = 0, failed = 0;
    SDKManager::InternalPay(
        "gems", [&] { ++success; }, [&] { ++failed; });
    SDKManager::Subscription(
        "vip", [&] { ++success; }, [&] { ++failed; });
    EXPECT_EQ(success, 0);
    // One failure from each of the two purchase calls, both before any frame has run: off a phone
    // the refusal is immediate.
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(JavaBridge::calls().empty());

    StartOn(RuntimePlatform::IPhonePlayer);
    success = failed = 0;
    SDKManager::InternalPay(
        "gems", [&] { ++success; }, [&] { ++failed; });
    EXPECT_EQ(JavaBridge::CallsTo(QuillonMobileAndroid::kPayClass, "InternalPay").size(), 1u);
    // The payload decides the outcome: "1" runs the success action, while "cancelled" further down
    // runs the failure action.
    Native("internalPayResult", "1");
    EXPECT_EQ(success, 1);
    // The pair is cleared with the result.
    Native("internalPayResult", "0");
    // Adding both counters catches a stray call of either action. With the pair gone, the "0"
    // result changes nothing and the total stays at 1.
    EXPECT_EQ(success + failed, 1);

    SDKManager::Subscription(
        "vip", [&] { ++success; }, [&] { ++failed; });
    // A subscription is answered by the same message as a single purchase, so both kinds of
    // purchase share this result path.
    Native("internalPayResult", "cancelled");
    EXPECT_EQ(failed, 1);
}

TEST_F(SDKManagerTest, BuyProductIsALoggedNoOpOffTheAndroidPlayer) {
    LogCapture capture;
    SDKManager::BuyProduct(4.99);
    EXPECT_TRUE(JavaBridge::calls().empty());
    EXPECT_TRUE(capture.Contains("BuyProduct"));

    SetPlatform(RuntimePlatform::Android);
    SDKManager::BuyProduct(4.99);
    const auto calls = JavaBridge::CallsTo(kStats, "buyProduct");
    ASSERT_EQ(calls.size(), 1u);
    // The price crosses the bridge as text. JavaValue compares the held type as well as the value,
    // so passing the number 4.99 would not match.
    EXPECT_EQ(calls[0].args, std::vector<JavaValue>{std::string("4.99")});
}

TEST_F(SDKManagerTest, PurchaseHistoryOnAndroidOnlyAndItsJsonCases) {
    std::vector<std::vector<std::string>> answers;
    // Each answer is appended, even an empty one, so the size counts how often the callback ran
    // and tells "answered with nothing" from "not answered".
    const auto remember = [&](const std::vector<std::string>& list) { answers.push_back(list); };
    LogCapture capture;
    SDKManager::QueryHistroyPurchases("inapp", remember);
    EXPECT_TRUE(capture.Contains("这个函数只对Android平台有效", LogType::Error));
    EXPECT_TRUE(JavaBridge::calls().empty());

    StartOn(RuntimePlatform::Android);
    // Anything other than an array made up wholly of strings yields an empty list. In the last
    // case the number 2 discards the valid "order-1" too, so a caller never sees a partial
    // history.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {R"(["order-1","order-2"])", {"order-1", "order-2"}},
        {"[]", {}},
        {"not json", {}},
        {R"({"order":"1"})", {}},
        {R"(["order-1",2])", {}},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        answers.clear();
        SDKManager::QueryHistroyPurchases("inapp", remember);
        Native("HistoryPurchase", json);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], expected);
        // The callback is cleared once it has run.
        Native("HistoryPurchase", json);
        EXPECT_EQ(answers.size(), 1u);
    }
    capture.Clear();
    // Called directly, with the last callback already used up, so it also covers a malformed
    // answer that nobody is waiting for. The capture is cleared first because the malformed cases
    // above may have logged as well.
    SDKManager::OnPHistoryPurchase("[1]");
    EXPECT_EQ(capture.Count(LogType::Warning), 1u);
}

TEST_F(SDKManagerTest, RestoreOnTheIPhoneOnly) {
    LogCapture capture;
    std::vector<OrderiOS> restored;
    int calls = 0;
    const auto remember = [&](const std::vector<OrderiOS>& orders) {
        restored = orders;
        ++calls;
    };
    SetPlatform(RuntimePlatform::Android);
    // The callback is not run by this refusal: the counter is still expected to be exactly 1 after
    // the iPhone answer below.
    SDKManager::Restore(remember);
    EXPECT_TRUE(capture.Contains("这个函数只对IOS平台有效", LogType::Error));

    StartOn(RuntimePlatform::IPhonePlayer);
    SDKManager::Restore(remember);
    Native("restoreResult", R"([{"orderId":"o1","purchaseTime":"1700","productId":"vip"}])");
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].productId, "vip");
    EXPECT_TRUE(capture.Contains("OnRestoreResult, orders.Count = 1"));
}

TEST_F(SDKManagerTest, OutcomeLogLines) {
    StartOn(RuntimePlatform::Android);
    LogCapture capture;
    // No request was made in this test, so these log lines are written whether or not a pair is
    // pending.
    Native("onRewardedVideoCompleted");
    Native("EmitRewardedVideoFailedToPlayEvent", "timeout");
    Native("onRewardedVideoClosed");
    EXPECT_TRUE(
        capture.Contains("OnRewardedVideoReceivedReward: Android_onRewardedVideoCompleted, , 1"));
    EXPECT_TRUE(capture.Contains("OnRewardedVideoFailedToPlay: timeout, "));
    EXPECT_TRUE(capture.Contains("OnRewardedVideoClosed: Android_onRewardedVideoClosed"));
}

TEST_F(SDKManagerTest, IsBackFromAdAnswersOnceAfterAPhoneRequest) {
    StartOn(RuntimePlatform::Android);
    // The first answer is thrown away because the flag is static and an earlier test may have left
    // it set. Reading it clears it, so the next read must be false.
    SDKManager::IsBackFromAd();
    EXPECT_FALSE(SDKManager::IsBackFromAd());
    Request("A");
    EXPECT_TRUE(SDKManager::IsBackFromAd());
    EXPECT_FALSE(SDKManager::IsBackFromAd());
}

// Vibration.
class VibrateTest : public ServicesTest {};

TEST_F(VibrateTest, PulsesAreGatedByPlatformAndSettingWithAThreeMillisecondMinimum) {
    struct Case {
        RuntimePlatform platform;
        bool shock;
        double milliseconds;
        // The duration expected to reach the vibrator, or nullopt when no call may be made at all.
        std::optional<std::int64_t> sent;
    };
    // Durations are cut to whole milliseconds and raised to at least 3: 10.7 becomes 10, while 2.9
    // and -5.0 both become 3. The setting and the platform each block the pulse on their own.
    const std::vector<Case> cases = {
        {RuntimePlatform::Android, true, 1.0, 3},
        {RuntimePlatform::Android, true, 10.0, 10},
        {RuntimePlatform::Android, true, 3.0, 3},
        {RuntimePlatform::Android, true, 2.9, 3},
        {RuntimePlatform::Android, true, 10.7, 10},
        {RuntimePlatform::Android, true, -5.0, 3},
        {RuntimePlatform::Android, false, 10.0, std::nullopt},
        {RuntimePlatform::IPhonePlayer, true, 10.0, std::nullopt},
        {RuntimePlatform::LinuxPlayer, true, 10.0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.platform)) + " " +
                     std::to_string(c.milliseconds) + (c.shock ? " on" : " off"));
        SetPlatform(c.platform);
        UserData::IsShock(c.shock);
        JavaBridge::ClearCalls();
        Vibrate::Begin(c.milliseconds);
        // Collects calls to any method of the class, not just startVibrator, so an unexpected
        // extra call would break the count below.
        const auto calls = MethodCalls(Vibrate::kVibratorClass);
        if (!c.sent) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].member, "startVibrator");
        ASSERT_EQ(calls[0].args.size(), 2u);
        // The first argument must be a Java object holding the activity. get_if gives null for any
        // other type, so the pointer is asserted before it is used.
        const auto* activity = std::get_if<engine::JavaObject>(&calls[0].args[0]);
        ASSERT_NE(activity, nullptr);
        EXPECT_EQ(activity->className(), JavaBridge::kActivityClass);
        EXPECT_EQ(calls[0].args[1], JavaValue(*c.sent));
    }
}

TEST_F(VibrateTest, AFailingVibratorIsLoggedAndALaterPulseWorks) {
    SetPlatform(RuntimePlatform::Android);
    UserData::IsShock(true);
    JavaBridge::SetClassMissing(Vibrate::kVibratorClass);
    LogCapture capture;
    EXPECT_NO_THROW(Vibrate::Begin(10));
    EXPECT_TRUE(capture.Contains("Android Vibrator Error"));

    // Makes the class available again, so that the second failure comes from the method call and
    // not from the class lookup.
    JavaBridge::SetClassMissing(Vibrate::kVibratorClass, false);
    JavaBridge::SetException(Vibrate::kVibratorClass, "startVibrator", "SecurityException");
    capture.Clear();
    EXPECT_NO_THROW(Vibrate::Begin(10));
    EXPECT_TRUE(capture.Contains("Android Vibrator Error"));

    // Clears the exception but leaves the platform and the vibration setting alone, so the next
    // pulse passes the gate and shows that earlier failures did not switch vibration off.
    JavaBridge::Reset();
    Vibrate::Begin(10);
    EXPECT_EQ(JavaBridge::CallsTo(Vibrate::kVibratorClass, "startVibrator").size(), 1u);
}

TEST_F(VibrateTest, TheUngatedPulseIgnoresTheSettingAndTheMinimum) {
    SetPlatform(RuntimePlatform::Android);
    UserData::IsShock(false);
    // With the setting off, 1 is sent on unchanged, where Vibrate::Begin would have sent nothing,
    // or 3 with the setting on.
    Utils::Vibrate(1);
    const auto calls = JavaBridge::CallsTo(Vibrate::kVibratorClass, "startVibrator");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[1], JavaValue(std::int64_t{1}));
    JavaBridge::SetException(Vibrate::kVibratorClass, "startVibrator", "SecurityException");
    // Unlike Vibrate::Begin, this path lets the Java exception through, so its callers have to
    // handle it on Android.
    EXPECT_THROW(Utils::Vibrate(5), engine::JavaException);
    SetPlatform(RuntimePlatform::IPhonePlayer);
    // The exception is still installed, so the absence of a throw shows that startVibrator is not
    // reached on this platform.
    EXPECT_NO_THROW(Utils::Vibrate(5));
}

}  // namespace
