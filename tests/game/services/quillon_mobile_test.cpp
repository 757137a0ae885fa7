// The SDK wrapper against the Java-bridge stand-in: every outgoing call with its class, method,
// typed arguments and log line; every incoming message with its event, payload and log line; the
// advertisement-id JSON and the start-up; the answers of the desktop backend.
#include "game/services/quillon_mobile.h"

#include <functional>
#include <map>
#include <sstream>

#include "game/services/quillon_mobile_content.h"
#include "game/services/quillon_mobile_editor.h"
#include "game/services/quillon_mobile_manger.h"
#include "game/services/sdk_manager.h"
#include "services_fixture.h"

using engine::JavaBridge;
using engine::JavaCall;
using engine::JavaCallKind;
using engine::JavaValue;
using engine::LogCapture;
using engine::LogType;
using Pos = QuillonMobileBase::AdPosition;
using Size = QuillonMobileBase::AdSize;

namespace {

// The bridge records calls under these Java class names, so the same constants serve for expected
// calls, set results and set exceptions.
constexpr const char* kAds = QuillonMobileAndroid::kAdManagerClass;
constexpr const char* kStats = QuillonMobileAndroid::kStatisticsClass;
constexpr const char* kNotify = QuillonMobileAndroid::kNotificationClass;
constexpr const char* kPay = QuillonMobileAndroid::kPayClass;

// Marks the place of the current activity in an expected argument list.
const JavaValue kActivity = std::string("<activity>");

// One row of the outgoing table: the wrapper call to run, and the single bridge call and log lines
// it must produce. An empty logs list is also a check, since the wrapper must then write no
// prefixed line.
struct OutgoingCase {
    const char* name;
    std::function<void()> call;
    const char* className;
    JavaCallKind kind;
    const char* method;
    std::vector<JavaValue> args;
    std::vector<std::string> logs;  // the wrapper's lines, "Quillon->" left out
};

class QuillonOutgoingTest : public ServicesTest {};

// Runs each row against an emptied call list and a fresh log capture, then compares class, kind,
// method, arguments and log lines exactly. A new wrapper call needs only a new row here.
TEST_F(QuillonOutgoingTest, EveryCallReachesItsClassWithTypedArgumentsAndItsLogLine) {
    using A = QuillonMobile;
    // Expected arguments stand in the order of the Java method, which can differ from the C++ one:
    // _Pay(9.99, 3, 100.0) arrives as 9.99, 100.0, 3. Enums arrive as integers, so TopRight with
    // H_90 is 2 and 90. Without a size the banner gets 50 and writes its log line twice.
    // _buyProduct sends its price as text without trailing zeros, so 5.0 becomes "5".
    const std::vector<OutgoingCase> cases = {
        {"load rewarded",
         [] { A::_LoadRewardedVideoAd(); },
         kAds,
         JavaCallKind::Static,
         "loadRewardedVideoAd",
         {},
         {"QuillonMobileAndroid:_LoadRewardedVideoAd"}},
        {"show rewarded",
         [] { A::_ShowRewardedVideoAd(); },
         kAds,
         JavaCallKind::Static,
         "showRewardedVideoAd",
         {},
         {"QuillonMobileAndroid:_ShowRewardedVideoAd"}},
        {"show rewarded by id",
         [] { A::_ShowRewardedVideoAd("video-7"); },
         kAds,
         JavaCallKind::Static,
         "showRewardedVideoAd",
         {std::string("video-7")},
         {"QuillonMobileAndroid:_ShowRewardedVideoAd"}},
        {"has rewarded",
         [] { A::_HasRewardedVideo(); },
         kAds,
         JavaCallKind::Static,
         "hasRewardedVideo",
         {},
         {}},
        {"has rewarded by id",
         [] { A::_HasRewardedVideo("video-7"); },
         kAds,
         JavaCallKind::Static,
         "hasRewardedVideo",
         {std::string("video-7")},
         {}},
        {"load interstitial",
         [] { A::_LoadInterstitialAd(); },
         kAds,
         JavaCallKind::Static,
         "loadInterstitialAd",
         {},
         {"QuillonMobileAndroid:_LoadInterstitialAd"}},
        {"show interstitial",
         [] { A::_ShowInterstitialAd(); },
         kAds,
         JavaCallKind::Static,
         "showInterstitialAd",
         {},
         {"_ShowInterstitialAd"}},
        {"banner",
         [] { A::_LoadAndShowBannerAd(Pos::TopRight, Size::H_90); },
         kAds,
         JavaCallKind::Static,
         "loadAndShowBannerAd",
         {2, 90},
         {"_LoadAndShowBannerAd--TopRight"}},
        {"banner at the smallest height",
         [] { A::_LoadAndShowBannerAd(Pos::BottomCenter); },
         kAds,
         JavaCallKind::Static,
         "loadAndShowBannerAd",
         {5, 50},
         {"_LoadAndShowBannerAd--BottomCenter", "_LoadAndShowBannerAd--BottomCenter"}},
        {"hide banner",
         [] { A::_HideBannerAd(); },
         kAds,
         JavaCallKind::Static,
         "hideBannerAd",
         {},
         {}},
        {"pause", [] { A::onPause(); }, kAds, JavaCallKind::Static, "onMopubPause", {}, {}},
        {"resume", [] { A::onResume(); }, kAds, JavaCallKind::Static, "onMopubResume", {}, {}},
        {"custom event without labels",
         [] { A::_CustomEvent("level_up", {}); },
         kStats,
         JavaCallKind::Static,
         "customEvent",
         {std::string("level_up"), std::string("{}")},
         {"_CustomEvent--key"}},
        {"custom event with labels",
         [] {
             // The labels travel as one JSON string. Its keys come out sorted, count before item
             // although item is given first, and the quotes around the 7 are escaped.
             A::_CustomEvent("shop", {{"item", "gun \"7\""}, {"count", "2"}});
         },
         kStats,
         JavaCallKind::Static,
         "customEvent",
         {std::string("shop"), std::string(R"({"count":"2","item":"gun \"7\""})")},
         {"_CustomEvent--key"}},
        {"start level",
         [] { A::_StartLevel("stage3"); },
         kStats,
         JavaCallKind::Static,
         "startLevel",
         {std::string("stage3")},
         {"_StartLevel"}},
        {"finish level",
         [] { A::_FinishLevel("stage3"); },
         kStats,
         JavaCallKind::Static,
         "finishLevel",
         {std::string("stage3")},
         {"_FinishLevel"}},
        {"fail level",
         [] { A::_FailLevel("stage3"); },
         kStats,
         JavaCallKind::Static,
         "failLevel",
         {std::string("stage3")},
         {"_FailLevel"}},
        {"buy product",
         [] { A::_buyProduct(0.99); },
         kStats,
         JavaCallKind::Static,
         "buyProduct",
         {std::string("0.99")},
         {"_buyProduct"}},
        {"buy product, whole price",
         [] { A::_buyProduct(5.0); },
         kStats,
         JavaCallKind::Static,
         "buyProduct",
         {std::string("5")},
         {"_buyProduct"}},
        {"buy product event",
         [] { A::_buyProductEvent("1.49"); },
         kStats,
         JavaCallKind::Static,
         "buyProduct",
         {std::string("1.49")},
         {"_buyProductEvent"}},
        {"pay",
         [] { A::_Pay(9.99, 3, 100.0); },
         kStats,
         JavaCallKind::Static,
         "pay",
         {9.99, 100.0, 3},
         {"payEvent"}},
        {"pay item",
         [] { A::_PayItem(9.99, 2, "gem", 4, 1.25); },
         kStats,
         JavaCallKind::Static,
         "pay",
         {9.99, std::string("gem"), 4, 1.25, 2},
         {"_PayItem"}},
        {"buy",
         [] { A::_Buy("gem", 5, 0.5); },
         kStats,
         JavaCallKind::Static,
         "buy",
         {std::string("gem"), 5, 0.5},
         {"_Buy"}},
        {"use",
         [] { A::_Use("gem", 1, 0.5); },
         kStats,
         JavaCallKind::Static,
         "use",
         {std::string("gem"), 1, 0.5},
         {"_Use"}},
        {"bonus",
         [] { A::_Bonus(50.0, 1); },
         kStats,
         JavaCallKind::Static,
         "bonus",
         {50.0, 1},
         {"_Bonus"}},
        {"bonus item",
         [] { A::_BonusItem("gem", 2, 0.5, 4); },
         kStats,
         JavaCallKind::Static,
         "bonus",
         {std::string("gem"), 2, 0.5, 4},
         {"_BonusItem"}},
        {"set notification",
         [] { A::_SetLocalNotification(7, "Come back", "Guns wait", 3600); },
         kNotify,
         JavaCallKind::Static,
         "SetLocalNotification",
         {7, std::string("Come back"), std::string("Guns wait"), 3600},
         {}},
        {"cancel notification",
         [] { A::_CancelLocalNotification(7); },
         kNotify,
         JavaCallKind::Static,
         "CancelLocalNotification",
         {7},
         {}},
        {"cancel every notification",
         [] { A::_CancelAllLocalNotification(); },
         kNotify,
         JavaCallKind::Static,
         "CancelAllLocalNotification",
         {},
         {}},
        {"facebook login",
         [] { A::_LoginUseFacebook(); },
         QuillonMobileAndroid::kLoginClass,
         JavaCallKind::Static,
         "loginToFacebook",
         {kActivity},
         {}},
        {"share",
         [] { A::_ShareText("Merge with me"); },
         QuillonMobileAndroid::kShareClass,
         JavaCallKind::Static,
         "shareText",
         {kActivity, std::string("Merge with me")},
         {}},
        {"one-time purchase",
         [] { A::_InternalPay("gems_100"); },
         kPay,
         JavaCallKind::Instance,
         "InternalPay",
         {kActivity, std::string("gems_100"), std::string("inapp")},
         {}},
        {"subscription",
         [] { A::Subscription("vip"); },
         kPay,
         JavaCallKind::Instance,
         "InternalPay",
         {kActivity, std::string("vip"), std::string("subs")},
         {}},
        {"check purchases",
         [] { A::CheckPurchases("inapp"); },
         kPay,
         JavaCallKind::Instance,
         "checkPurchases",
         {kActivity, std::string("inapp")},
         {}},
        {"query purchases",
         [] { A::QueryPurchases("subs"); },
         kPay,
         JavaCallKind::Instance,
         "queryPurchases",
         {kActivity, std::string("subs")},
         {}},
        {"query history",
         [] { A::QueryHistoryPurchases("inapp"); },
         kPay,
         JavaCallKind::Instance,
         "queryHistoryPurchases",
         {kActivity, std::string("inapp")},
         {}},
        {"sku details",
         [] {
             // The list of ids becomes a single JSON array string, not one argument for each id.
             A::_querySkuDetail({"gems_100", "vip"});
         },
         kPay,
         JavaCallKind::Instance,
         "querySkuDetail",
         {kActivity, std::string(R"(["gems_100","vip"])")},
         {}},
    };
    for (const OutgoingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the calls of earlier rows would still be listed and the count of one below
        // would fail.
        JavaBridge::ClearCalls();
        LogCapture capture;
        c.call();

        // Only real method calls are kept. A purchase call also constructs its Java object, and
        // the bridge records that as "<init>", which would otherwise spoil the count.
        std::vector<JavaCall> calls;
        for (const JavaCall& call : JavaBridge::calls()) {
            if (call.kind == JavaCallKind::Static || call.kind == JavaCallKind::Instance) {
                calls.push_back(call);
            }
        }
        // Has to be an ASSERT, because the lines below index calls[0]. A failure here ends the
        // whole test, so later rows are not run.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].className, c.className);
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_EQ(calls[0].member, c.method);
        // The row is const, so the activity marker is replaced in a copy. The real activity is
        // asked from the bridge at this point and is not fixed in the table.
        std::vector<JavaValue> expected = c.args;
        for (JavaValue& v : expected) {
            if (v == kActivity) v = JavaBridge::CurrentActivity();
        }
        EXPECT_EQ(calls[0].args, expected);

        std::vector<std::string> logs;
        for (const std::string& line : Messages(capture)) {
            // The prefix is 9 characters long, so substr(9) leaves just the wrapper's own words.
            // Lines without the prefix are passed over and cannot fail a row.
            if (line.rfind("Quillon->", 0) == 0) logs.push_back(line.substr(9));
        }
        // Compares the whole list, so order and repeats count: the banner row without a size needs
        // its line twice.
        EXPECT_EQ(logs, c.logs);
    }
}

// Purchase methods are instance calls, so each needs a Java object. The test makes sure that the
// wrapper builds a new one every time and does not keep one between calls.
TEST_F(QuillonOutgoingTest, PurchaseCallsEachMakeAFreshPurchaseObject) {
    QuillonMobile::_InternalPay("a");
    QuillonMobile::QueryPurchases("inapp");
    // Constructors are looked up by the name "<init>". MethodCalls further down leaves them out,
    // which is why both lists hold two entries.
    const auto made = JavaBridge::CallsTo(kPay, "<init>");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0].args.empty());
    const auto calls = MethodCalls(kPay);
    ASSERT_EQ(calls.size(), 2u);
    // The object ids tie each call to its receiver; equal ids would mean that one object served
    // both calls.
    EXPECT_NE(calls[0].objectId, calls[1].objectId);
}

// The wrapper adds no judgement of its own: it hands back the SDK's answer, and it lets a bridge
// exception out to the caller. Callers that must go on, such as a screen or the start-up, have to
// catch it themselves.
TEST_F(QuillonOutgoingTest, AvailabilityIsTheSdksAnswerAndBridgeErrorsReachTheCaller) {
    JavaBridge::SetResult(kAds, "hasRewardedVideo", true);
    EXPECT_TRUE(QuillonMobile::_HasRewardedVideo());
    // Results are set by class and method name, so this one setting also answers the overload that
    // takes an id. Switching from true to false shows that the answer is neither fixed nor
    // remembered.
    JavaBridge::SetResult(kAds, "hasRewardedVideo", false);
    EXPECT_FALSE(QuillonMobile::_HasRewardedVideo("video-7"));

    JavaBridge::SetException(kAds, "showRewardedVideoAd", "java.lang.IllegalStateException");
    EXPECT_THROW(QuillonMobile::_ShowRewardedVideoAd(), engine::JavaException);
}

// Incoming messages. Every event of the callback object is recorded as "Event(arg|arg...)".
class QuillonIncomingTest : public ServicesTest {
  protected:
    // Subscribes a recorder to the events before a test sends anything, so one list shows which
    // events came, with what payload and in what order. An event added to the callback object
    // needs a recorder here, or its messages will seem to raise nothing.
    void SetUp() override {
        ServicesTest::SetUp();
        // Asking for the instance creates the callback object, which has to exist before its
        // events can be subscribed to. The base SetUp must have run first to prepare the engine.
        manager = QuillonMobileManger::Instance();
        Record1(manager->MloginUseFacebookEvent, "MloginUseFacebookEvent");
        Record1(manager->MOnConversionDataEvent, "MOnConversionDataEvent");
        Record1(manager->MOnImpressionDataEvent, "MOnImpressionDataEvent");
        Record1(manager->MOnSkuDetailEvent, "MOnSkuDetailEvent");
        Record1(manager->MloginDidCompleteEvent, "MloginDidCompleteEvent");
        manager->MhasRewardedVideoEvent.Subscribe(
            [this](const std::map<std::string, nlohmann::json>& map) {
                // The map is wrapped into JSON so that it prints as one text with sorted keys. An
                // empty map prints as {}, the form the malformed-payload test expects.
                events.push_back("MhasRewardedVideoEvent(" + nlohmann::json(map).dump() + ")");
            });
        manager->RestoreResultEvent.Subscribe([this](const std::vector<OrderiOS>& orders) {
            // Each order is written as its three fields with a closing semicolon, for example
            // "o1,t1,p1;". An empty list therefore leaves nothing between the brackets:
            // "RestoreResultEvent()".
            std::string text = "RestoreResultEvent(";
            for (const OrderiOS& o : orders) {
                text += o.orderId + "," + o.purchaseTime + "," + o.productId + ";";
            }
            events.push_back(text + ")");
        });
        Record1(manager->MOnPurchaseEvent, "MOnPurchaseEvent");
        Record1(manager->MOnPHistoryPurchaseEvent, "MOnPHistoryPurchaseEvent");
        Record1(manager->MOnPayResultEvent, "MOnPayResultEvent");
        manager->MOnAdLoadedEvent.Subscribe([this](const std::string& a, float f) {
            events.push_back("MOnAdLoadedEvent(" + a + "|" + Number(f) + ")");
        });
        Record2(manager->MOnAdFailedEvent, "MOnAdFailedEvent");
        Record1(manager->MOnAdClickedEvent, "MOnAdClickedEvent");
        Record1(manager->MOnInterstitialLoadedEvent, "MOnInterstitialLoadedEvent");
        Record2(manager->MOnInterstitialFailedEvent, "MOnInterstitialFailedEvent");
        Record1(manager->MOnInterstitialDismissedEvent, "MOnInterstitialDismissedEvent");
        Record1(manager->MOnInterstitialShownEvent, "MOnInterstitialShownEvent");
        Record1(manager->MOnInterstitialClickedEvent, "MOnInterstitialClickedEvent");
        Record1(manager->MOnRewardedVideoLoadedEvent, "MOnRewardedVideoLoadedEvent");
        Record1(manager->MOnRewardedVideoLoadedCacheEvent, "MOnRewardedVideoLoadedCacheEvent");
        Record2(manager->MOnRewardedVideoFailedEvent, "MOnRewardedVideoFailedEvent");
        Record1(manager->MOnRewardedVideoShownEvent, "MOnRewardedVideoShownEvent");
        Record1(manager->MOnRewardedVideoClickedEvent, "MOnRewardedVideoClickedEvent");
        Record1(manager->MOnRewardedVideoExpiredEvent, "MOnRewardedVideoExpiredEvent");
        Record2(manager->MOnRewardedVideoFailedToPlayEvent, "MOnRewardedVideoFailedToPlayEvent");
        manager->MOnRewardedVideoReceivedRewardEvent.Subscribe(
            [this](const std::string& a, const std::string& b, float f) {
                events.push_back("MOnRewardedVideoReceivedRewardEvent(" + a + "|" + b + "|" +
                                 Number(f) + ")");
            });
        Record1(manager->MOnRewardedVideoClosedEvent, "MOnRewardedVideoClosedEvent");
    }

    // Stream output drops trailing zeros, so a reward of 1.0f is recorded as "1" and not as the
    // "1.000000" of std::to_string. The expected texts in the tables rely on this.
    static std::string Number(float f) {
        std::ostringstream out;
        out << f;
        return out.str();
    }
    void Record1(QuillonMobileManger::TextEvent& event, std::string name) {
        // The name is captured by value because the handler stays subscribed long after this call
        // has returned.
        event.Subscribe(
            [this, name](const std::string& a) { events.push_back(name + "(" + a + ")"); });
    }
    // Writes both texts with a bar between them, so an empty second text still shows: "no fill"
    // alone becomes "(no fill|)".
    void Record2(QuillonMobileManger::TwoTextEvent& event, std::string name) {
        event.Subscribe([this, name](const std::string& a, const std::string& b) {
            events.push_back(name + "(" + a + "|" + b + ")");
        });
    }

    // This reference turns false once the object is destroyed, and the tests use that to tell
    // whether the callback object is still alive.
    engine::Ref<QuillonMobileManger> manager;
    // Holds the events in the order they were raised. Tests that send several messages clear it
    // between them.
    std::vector<std::string> events;
};

// One row of the incoming table: the message name and payload as the SDK sends them, the exact log
// lines, and the one event expected in the recorder's notation.
struct IncomingCase {
    const char* message;
    const char* payload;
    std::vector<std::string> logs;
    const char* event;
};

// Sends every message of the table by name, as the native side does, and checks log and events
// together. The names are a contract with the native code, so renaming a handler makes its row
// fail.
TEST_F(QuillonIncomingTest, EveryMessageRaisesItsEventWithItsPayloadAndLogLine) {
    // Events of one kind share a shape on both platforms: a failure carries its text and an empty
    // second text, a reward carries an empty second text and the amount 1, and a loaded banner
    // carries 0. Among the Android rows onRewardedVideoLoadSuccess stands out, because its event
    // text lacks the "Android_" that its log line has. The purchase and SKU messages write a
    // second line with the JSON they received.
    const std::vector<IncomingCase> cases = {
        // Android: the payload is mostly the log line; texts of messages without one are ignored.
        {"onRewardedVideoLoadSuccess",
         "x",
         {"Android_onRewardedVideoLoadSuccess"},
         "MOnRewardedVideoLoadedEvent(onRewardedVideoLoadSuccess)"},
        {"onRewardedVideoLoadFailure",
         "no fill",
         {"Android_onRewardedVideoLoadFailure"},
         "MOnRewardedVideoFailedEvent(no fill|)"},
        {"onRewardedVideoStarted",
         "x",
         {"Android_onRewardedVideoStarted"},
         "MOnRewardedVideoShownEvent(Android_onRewardedVideoStarted)"},
        {"onRewardedVideoClicked",
         "x",
         {"Android_onRewardedVideoClicked"},
         "MOnRewardedVideoClickedEvent(Android_onRewardedVideoClicked)"},
        {"onRewardedVideoCompleted",
         "x",
         {"Android_onRewardedVideoCompleted"},
         "MOnRewardedVideoReceivedRewardEvent(Android_onRewardedVideoCompleted||1)"},
        {"onRewardedVideoClosed",
         "x",
         {"Android_onRewardedVideoClosed"},
         "MOnRewardedVideoClosedEvent(Android_onRewardedVideoClosed)"},
        {"onInterstitialLoaded",
         "x",
         {"Android_onInterstitialLoaded"},
         "MOnInterstitialLoadedEvent(Android_onInterstitialLoaded)"},
        {"onInterstitialFailed",
         "timeout",
         {"Android_onInterstitialFailed"},
         "MOnInterstitialFailedEvent(timeout|)"},
        {"onInterstitialShown",
         "x",
         {"Android_onInterstitialShown"},
         "MOnInterstitialShownEvent(Android_onInterstitialShown)"},
        {"onInterstitialClicked",
         "x",
         {"Android_onInterstitialClicked"},
         "MOnInterstitialClickedEvent(Android_onInterstitialClicked)"},
        {"onInterstitialDismissed",
         "x",
         {"Android_onInterstitialDismissed"},
         "MOnInterstitialDismissedEvent(Android_onInterstitialDismissed)"},
        {"onBannerLoaded",
         "x",
         {"Android_onBannerLoaded"},
         "MOnAdLoadedEvent(Android_onBannerLoaded|0)"},
        {"onBannerFailed", "no fill", {"Android_onBannerFailed"}, "MOnAdFailedEvent(no fill|)"},
        {"onBannerClicked",
         "x",
         {"Android_onBannerClicked"},
         "MOnAdClickedEvent(Android_onBannerClicked)"},
        {"Purchase",
         R"({"sku":"vip"})",
         {"android_Purchase", R"(json--{"sku":"vip"})"},
         R"(MOnPurchaseEvent({"sku":"vip"}))"},
        {"SkuDetail", "[]", {"SkuDetail", "json--[]"}, "MOnSkuDetailEvent([])"},
        {"HistoryPurchase",
         R"(["a"])",
         {"android_HistoryPurchase", R"(json--["a"])"},
         R"(MOnPHistoryPurchaseEvent(["a"]))"},
        // iPhone: each logs its name and passes its text on.
        {"rewardedVideoDidLoadAd",
         "s",
         {"ios_rewardedVideoDidLoadAd"},
         "MOnRewardedVideoLoadedEvent(s)"},
        {"rewardedVideoDidFailToLoadWithMsg",
         "s",
         {"ios_rewardedVideoDidFailToLoadWithMsg"},
         "MOnRewardedVideoFailedEvent(s|)"},
        {"rewardedVideoDidAppear",
         "s",
         {"ios_rewardedVideoDidAppear"},
         "MOnRewardedVideoShownEvent(s)"},
        {"rewardedVideoDidReceiveTapEvent",
         "s",
         {"ios_rewardedVideoDidReceiveTapEvent"},
         "MOnRewardedVideoClickedEvent(s)"},
        {"rewardedVideoAdShouldReward",
         "s",
         {"ios_rewardedVideoAdShouldReward"},
         "MOnRewardedVideoReceivedRewardEvent(s||1)"},
        {"rewardedVideoDidDisappear",
         "s",
         {"ios_rewardedVideoDidDisappear"},
         "MOnRewardedVideoClosedEvent(s)"},
        {"interstitialDidLoadAd",
         "s",
         {"ios_interstitialDidLoadAd"},
         "MOnInterstitialLoadedEvent(s)"},
        {"interstitialDidFailToLoadWithMsg",
         "s",
         {"ios_interstitialDidFailToLoadWithMsg"},
         "MOnInterstitialFailedEvent(s|)"},
        {"interstitialDidAppear",
         "s",
         {"ios_interstitialDidAppear"},
         "MOnInterstitialShownEvent(s)"},
        {"interstitialDidReceiveTapEvent",
         "s",
         {"ios_interstitialDidReceiveTapEvent"},
         "MOnInterstitialClickedEvent(s)"},
        {"interstitialDidDisappear",
         "s",
         {"ios_interstitialDidDisappear"},
         "MOnInterstitialDismissedEvent(s)"},
        {"bannerDidLoadAd", "s", {"ios_bannerDidLoadAd"}, "MOnAdLoadedEvent(s|0)"},
        {"bannerDidFailToLoadWithMsg",
         "s",
         {"ios_bannerDidFailToLoadWithMsg"},
         "MOnAdFailedEvent(s|)"},
        {"bannerDidReceiveTapEvent", "s", {"ios_bannerDidReceiveTapEvent"}, "MOnAdClickedEvent(s)"},
        {"internalPayResult", "1", {"ios_internalPayResult"}, "MOnPayResultEvent(1)"},
        {"restoreResult",
         R"([{"orderId":"o1","purchaseTime":"t1","productId":"p1"},)"
         R"({"orderId":"o2","purchaseTime":"t2","productId":"p2"}])",
         {"ios_restoreResult"},
         "RestoreResultEvent(o1,t1,p1;o2,t2,p2;)"},
        // Either platform, without a log line.
        {"hasRewardedVideo",
         R"({"ready":true,"count":2})",
         {},
         R"(MhasRewardedVideoEvent({"count":2,"ready":true}))"},
        {"loginDidComplete", "{}", {}, "MloginDidCompleteEvent({})"},
        {"loginUseFacebookDidComplete", "fb", {}, "MloginUseFacebookEvent(fb)"},
        {"ConversionData", "c", {}, "MOnConversionDataEvent(c)"},
        {"ImpressionData", "i", {}, "MOnImpressionDataEvent(i)"},
        {"EmitRewardedVideoLoadedCacheEvent", "e", {}, "MOnRewardedVideoLoadedCacheEvent(e)"},
        {"EmitRewardedVideoExpiredEvent", "e", {}, "MOnRewardedVideoExpiredEvent(e)"},
        {"EmitRewardedVideoFailedToPlayEvent", "e", {}, "MOnRewardedVideoFailedToPlayEvent(e|)"},
    };
    for (const IncomingCase& c : cases) {
        SCOPED_TRACE(c.message);
        // The recorder belongs to the fixture and not to the loop, so it would otherwise still
        // hold the event of the row before.
        events.clear();
        LogCapture capture;
        Native(c.message, c.payload);
        EXPECT_EQ(Messages(capture), c.logs);
        // A message that finds no handler is logged as an error, so an empty error list also shows
        // that the name was recognised.
        EXPECT_TRUE(Messages(capture, LogType::Error).empty());
        EXPECT_TRUE(Messages(capture, LogType::Warning).empty());
        // Comparing with a list of one element proves two things: the right event came, and no
        // second event came with it.
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
}

// Raising an event nobody listens to must still log and must not fail, and a message name without
// a handler must end as a logged error.
TEST_F(QuillonIncomingTest, EventsWithoutSubscribersAndUnknownMessagesAreHarmless) {
    // A fresh callback object has no subscribers at all.
    engine::Object::Destroy(manager->gameObject());
    // The object is gone only after a frame has passed; the assertion below makes sure of that
    // before a new one is asked for.
    harness.Step();
    ASSERT_FALSE(manager);
    // This is a new object, so the subscriptions made in SetUp went away with the old one. That is
    // why events stays empty although the message below is handled and logged.
    manager = QuillonMobileManger::Instance();
    LogCapture capture;
    Native("onRewardedVideoCompleted");
    EXPECT_EQ(Messages(capture), std::vector<std::string>{"Android_onRewardedVideoCompleted"});
    EXPECT_TRUE(events.empty());

    Native("noSuchCallback", "x");
    EXPECT_TRUE(capture.Contains("noSuchCallback", LogType::Error));
}

// Broken JSON must not stop the event: subscribers waiting for an answer still get one, only with
// nothing in it, and the log holds one warning.
TEST_F(QuillonIncomingTest, MalformedJsonFromTheSdkIsLoggedAndGivesAnEmptyPayload) {
    // The rows cover text that does not parse, a wrong outer type (an object for the orders, an
    // array or a bare true for the map), elements that are not objects, a number where a string
    // belongs, and empty text. In the row with o1 and o2 the first order is complete but the
    // second lacks fields; the result is still an empty list, so orders are taken all together or
    // not at all.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"restoreResult", "not json"},
        {"restoreResult", R"({"orderId":"o1"})"},
        {"restoreResult", "[1,2]"},
        {"restoreResult", R"([{"orderId":7,"purchaseTime":"t","productId":"p"}])"},
        {"restoreResult",
         R"([{"orderId":"o1","purchaseTime":"t1","productId":"p1"},{"orderId":"o2"}])"},
        {"restoreResult", ""},
        {"hasRewardedVideo", "[true]"},
        {"hasRewardedVideo", "{\"ready\":"},
        {"hasRewardedVideo", "true"},
        {"hasRewardedVideo", ""},
    };
    for (const auto& [message, payload] : cases) {
        SCOPED_TRACE(std::string(message) + " " + payload);
        events.clear();
        LogCapture capture;
        Native(message, payload);
        EXPECT_EQ(capture.Count(LogType::Warning), 1u);
        // The message is turned into a std::string because comparing two const char pointers would
        // compare addresses and not their text.
        const std::string empty = std::string(message) == "restoreResult"
                                      ? "RestoreResultEvent()"
                                      : "MhasRewardedVideoEvent({})";
        EXPECT_EQ(events, std::vector<std::string>{empty});
    }
}

// The callback object passes the application's pause and resume on to the ad SDK, one call for
// each change and in the same order.
TEST_F(QuillonIncomingTest, PauseAndResumeOfTheApplicationReachTheSdk) {
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    const auto calls = MethodCalls(kAds);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].member, "onMopubPause");
    EXPECT_EQ(calls[1].member, "onMopubResume");

    // A notice the SDK refuses is logged, and the engine's pause goes on.
    JavaBridge::SetException(kAds, "onMopubPause", "java.lang.RuntimeException");
    // The capture starts after the first pair of calls, so it can only hold what the refused pause
    // writes.
    LogCapture capture;
    EXPECT_NO_THROW(engine::Engine::SetPaused(true));
    // Either text will do: the log may name the refused method or the exception. What matters is
    // that an error is logged and nothing is thrown out of SetPaused.
    EXPECT_TRUE(capture.Contains("onMopubPause", LogType::Error) ||
                capture.Contains("RuntimeException", LogType::Error));
}

// Subscribers hold on to this object's events, so a second instance or one lost with its scene
// would cut them off from the SDK's answers.
TEST_F(QuillonIncomingTest, TheCallbackObjectIsMadeOnceAndOutlivesSceneLoads) {
    // The object is also looked up by this name when the start-up test checks that none was made.
    EXPECT_EQ(manager->gameObject()->name(), "QuillonMobile");
    EXPECT_EQ(QuillonMobileManger::Instance().get(), manager.get());
    harness.LoadScene([] {}, "Other");
    // Gives the scene change a frame to remove what it is going to remove; only then does the
    // check that the object is still alive mean something.
    harness.Step();
    ASSERT_TRUE(manager);
    EXPECT_EQ(QuillonMobileManger::Instance().get(), manager.get());
}

// The desktop backend answers a frame later through the callback object's events.
TEST_F(QuillonIncomingTest, DesktopBackendAnswersLoadsAndShowsOnLaterFrames) {
    // One capture covers the whole test, so the log checks at the end can look back at calls made
    // before the frames were stepped.
    LogCapture capture;
    EXPECT_TRUE(QuillonMobileEditor::_HasRewardedVideo());
    QuillonMobileEditor::_ShowRewardedVideoAd();
    // Nothing may be raised inside the call itself. Callers can rely on setting up their own state
    // after asking for a video and before any answer comes.
    EXPECT_TRUE(events.empty());
    harness.Step();
    EXPECT_EQ(events, std::vector<std::string>{"MOnRewardedVideoShownEvent()"});
    harness.Step();
    // The reward comes before the close, as two events in the same frame. The shown event stays in
    // the list because events has not been cleared since the frame before.
    EXPECT_EQ(events, (std::vector<std::string>{"MOnRewardedVideoShownEvent()",
                                                "MOnRewardedVideoReceivedRewardEvent(||1)",
                                                "MOnRewardedVideoClosedEvent()"}));

    events.clear();
    QuillonMobileEditor::_LoadRewardedVideoAd();
    QuillonMobileEditor::_LoadInterstitialAd();
    QuillonMobileEditor::_ShowInterstitialAd();
    // Two frames are needed because showing an interstitial takes two answers, shown and then
    // dismissed. The load answers carry the name of the method that asked, while the show answers
    // carry empty text.
    harness.Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"MOnRewardedVideoLoadedEvent(_LoadRewardedVideoAd)",
                                                "MOnInterstitialLoadedEvent(_LoadInterstitialAd)",
                                                "MOnInterstitialShownEvent()",
                                                "MOnInterstitialDismissedEvent()"}));
    // The banner's log line is checked without another step, so it has to be written during the
    // call.
    QuillonMobileEditor::_LoadAndShowBannerAd(Pos::Centered);
    EXPECT_TRUE(capture.Contains("Quillon->_LoadAndShowBannerAd--Centered"));
    EXPECT_TRUE(capture.Contains("Quillon->_ShowRewardedVideoAd"));
    // None of the desktop calls above may reach Java, which is what lets this backend run where no
    // Java side exists.
    EXPECT_TRUE(JavaBridge::calls().empty());
}

// The advertisement-id JSON and the start-up.
class QuillonStartupTest : public ServicesTest {};

TEST_F(QuillonStartupTest, AdvertisementIdJsonIsCompactInKeyOrder) {
    struct Case {
        const char* name;
        // An id list can be unset or empty, and the two differ in the JSON: std::nullopt becomes
        // null and an empty vector becomes [].
        AdManagerSettings::IdList banners, interstitials, videos;
        const char* json;
    };
    // In the last row the banner id itself contains quotes, brackets and a comma. It has to stay
    // one string inside bannerIds; joined in without escaping it would close the list and add a
    // key named x.
    const std::vector<Case> cases = {
        {"two banners, no interstitial, one video", std::vector<std::string>{"ban-1", "ban-2"},
         std::vector<std::string>{}, std::vector<std::string>{"vid-1"},
         R"({"bannerIds":["ban-1","ban-2"],"interstIds":[],"videoIds":["vid-1"]})"},
        {"unset lists are null", std::nullopt, std::nullopt, std::vector<std::string>{"v"},
         R"({"bannerIds":null,"interstIds":null,"videoIds":["v"]})"},
        {"ids are escaped, not pasted", std::vector<std::string>{R"(a"],"x":["b)"},
         std::vector<std::string>{"\\"}, std::vector<std::string>{},
         R"({"bannerIds":["a\"],\"x\":[\"b"],"interstIds":["\\"],"videoIds":[]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row registers its own settings, so no list is left over from the row before.
        auto settings = RegisterSettings();
        settings->AndroidBannerID = c.banners;
        settings->AndroidInterstitialID = c.interstitials;
        settings->AndroidVideoID = c.videos;
        LogCapture capture;
        EXPECT_EQ(QuillonMobileContent::AdJsonString(), c.json);
        // The Chinese words belong to the wrapper's log line and mean "the value of the JSON
        // string". They have to match byte for byte, so keep this source in the same encoding.
        EXPECT_TRUE(capture.Contains(std::string("Quillon->json字符串的值") + c.json));
    }

    engine::Resources::Clear();
    // The static instance is cleared together with the resources, so the settings of the last row
    // cannot answer. With no settings at all the lists count as unset and the JSON still has its
    // three keys.
    AdManagerSettings::instance = nullptr;
    EXPECT_EQ(QuillonMobileContent::AdJsonString(),
              R"({"bannerIds":null,"interstIds":null,"videoIds":null})");
}

// Follows settings values through SDKManager into the two bridge calls of a phone start-up:
// RepeatTime goes to the ad manager class, the ids go to the SDK class.
TEST_F(QuillonStartupTest, StartUpOnAPhoneSendsRepeatTimeThenTheIdsAndAppIds) {
    SetPlatform(engine::RuntimePlatform::Android);
    auto settings = RegisterSettings();
    settings->RepeatTime = 90;
    settings->AndroidBannerID = std::vector<std::string>{"b1", "b2"};
    // Set to an empty list on purpose: it has to reach the SDK as [] and not as null.
    settings->AndroidInterstitialID = std::vector<std::string>{};
    settings->AndroidVideoID = std::vector<std::string>{"v1"};
    settings->AndroidFacebookID = "fb-123";
    settings->AndroidUmengAppid = "um-456";
    settings->AppsFlyerDevKey = "K3yFromTheBuildSettings";
    LogCapture capture;
    SDKManager::InitializeSDK();

    const auto ads = MethodCalls(kAds);
    // Exactly one call means that start-up sets the repeat time and does not load an ad by itself.
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].member, "setRepeatTime");
    EXPECT_EQ(ads[0].args, std::vector<JavaValue>{90});
    const auto sdk = MethodCalls(QuillonMobileAndroid::kSdkClass);
    ASSERT_EQ(sdk.size(), 1u);
    EXPECT_EQ(sdk[0].member, "initOrrinAdSdk");
    // The Java method takes these by position: activity, id JSON, the Facebook id, an empty text
    // and the Umeng id. All but the first are strings, so two swapped ones would still be accepted
    // by type and only this comparison would show it.
    const std::vector<JavaValue> expected = {
        JavaBridge::CurrentActivity(),
        std::string(R"({"bannerIds":["b1","b2"],"interstIds":[],"videoIds":["v1"]})"),
        std::string("fb-123"), std::string(), std::string("um-456")};
    EXPECT_EQ(sdk[0].args, expected);
    EXPECT_TRUE(capture.Contains("AdManagerSettings Loaded"));
    // The developer key is a setting that start-up neither sends nor logs.
    EXPECT_EQ(QuillonMobileContent::APPSFLYER_DEV_KEY(), "K3yFromTheBuildSettings");
    // Looks for the key anywhere inside each message, so a line that merely contains it among
    // other words fails too.
    for (const auto& entry : capture.entries()) {
        EXPECT_EQ(entry.message.find("K3yFromTheBuildSettings"), std::string::npos);
    }
    // Goes through the calls to every Java class, not just the two checked above.
    for (const auto& call : JavaBridge::calls()) {
        for (const auto& arg : call.args) EXPECT_NE(arg, JavaValue(settings->AppsFlyerDevKey));
    }
}

// The getters read the settings when they are called, so a value changed on the asset shows at
// once. They also have to answer before any asset exists.
TEST_F(QuillonStartupTest, ContentGettersFollowTheSettingsAsset) {
    // No settings are registered yet: the key is empty, while the display name falls back to
    // "Android".
    EXPECT_EQ(QuillonMobileContent::APPSFLYER_DEV_KEY(), "");
    EXPECT_EQ(QuillonMobileContent::FacebookDisplayName(), "Android");
    auto settings = RegisterSettings();
    // A registered asset whose key was never filled in answers the same as no asset.
    EXPECT_EQ(QuillonMobileContent::APPSFLYER_DEV_KEY(), "");
    settings->TevAndroidAdmobId = "admob-1";
    settings->AndroidFacebookDisplayname = "Merge Range";
    EXPECT_EQ(QuillonMobileContent::Admob_appid(), "admob-1");
    EXPECT_EQ(QuillonMobileContent::FacebookDisplayName(), "Merge Range");
    // No field was set for these two, and both answer "GooglePlay".
    EXPECT_EQ(QuillonMobileContent::Channel(), "GooglePlay");
    EXPECT_EQ(QuillonMobileContent::AppsFlyerAppid(), "GooglePlay");
}

// Missing settings cost the player the ads but not the game: InitializeSDK logs an error, makes
// neither of its two SDK calls, and returns normally.
TEST_F(QuillonStartupTest, MissingSettingsOnAPhoneIsLoggedAndTheGameGoesOnWithoutAds) {
    SetPlatform(engine::RuntimePlatform::Android);
    LogCapture capture;
    ASSERT_NO_THROW(SDKManager::InitializeSDK());
    EXPECT_TRUE(capture.Contains("AdManagerSettings", LogType::Error));
    EXPECT_TRUE(MethodCalls(QuillonMobileAndroid::kSdkClass).empty());
    EXPECT_TRUE(JavaBridge::CallsTo(kAds, "setRepeatTime").empty());

    // The outcome handlers are still in place.
    int finished = 0;
    // The video is asked for after the failed start-up and then reported complete by hand. A count
    // of exactly 1 shows that the outcome handlers were connected, and connected once.
    SDKManager::ShowRewardedVideoAd([&] { ++finished; }, nullptr);
    Native("onRewardedVideoCompleted");
    EXPECT_EQ(finished, 1);
}

// Here the settings are present and the SDK's own start call throws. The result must be like that
// of missing settings: an error in the log, no exception, and handlers that still work.
TEST_F(QuillonStartupTest, AStartUpTheSdkRefusesIsLoggedAndTheHandlersStillListen) {
    SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    RegisterSettings();
    // The exception is set on the same Java class although the platform is the iPhone, because in
    // this build the start-up goes through the bridge on either phone platform.
    JavaBridge::SetException(QuillonMobileAndroid::kSdkClass, "initOrrinAdSdk",
                             "java.lang.NoSuchMethodError");
    LogCapture capture;
    ASSERT_NO_THROW(SDKManager::InitializeSDK());
    EXPECT_TRUE(capture.Contains("NoSuchMethodError", LogType::Error));
    int finished = 0;
    SDKManager::ShowRewardedVideoAd([&] { ++finished; }, nullptr);
    // This is the iPhone's name for the reward message; it has to lead to the same callback as
    // Android's onRewardedVideoCompleted.
    Native("rewardedVideoAdShouldReward", "ok");
    EXPECT_EQ(finished, 1);
}

// The platform is left as the fixture sets it, which is not a phone.
TEST_F(QuillonStartupTest, OffAPhoneStartUpMakesNoCallAndNoCallbackObject) {
    // Settings are registered so that their absence cannot be the reason why no call is made.
    RegisterSettings();
    SDKManager::InitializeSDK();
    EXPECT_TRUE(JavaBridge::calls().empty());
    // Looks for the object by name, since asking QuillonMobileManger for its instance would create
    // the very object that must not exist.
    EXPECT_FALSE(engine::GameObject::Find("QuillonMobile"));
}

}  // namespace
