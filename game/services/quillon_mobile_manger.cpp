// QuillonMobileManger: the SDK's incoming messages, each logged and raised as its event, the
// parsing of the JSON answers, and the pause notices.
#include "game/services/quillon_mobile_manger.h"

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/java_exception.h"
#include "game/services/quillon_mobile.h"
#include "game/services/quillon_mobile_content.h"

// The one shared handle. It stays empty until Instance() first runs and is emptied again by the
// hook below, so code should go through Instance() rather than keep its own copy across an engine
// reset.
engine::Ref<QuillonMobileManger> QuillonMobileManger::instance;

// The value itself carries nothing; its initialiser runs the subscription before the game asks for
// the component. Statics of one source file are initialised in the order of their definitions, so
// instance has to stay above this line.
const bool QuillonMobileManger::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { instance.Reset(); });
    return true;
}();

namespace {

// The Android callbacks log their name with this prefix, and most pass the line on as payload.
std::string AndroidLog(const char* name) {
    // For "onBannerLoaded" the line logged and returned is "Android_onBannerLoaded". Callers that
    // pass it on as payload thus give subscribers exactly the logged text.
    std::string line = std::string("Android_") + name;
    engine::Debug::Log(line);
    return line;
}

// Returns nothing, unlike AndroidLog, because the iPhone messages bring their own text, which is
// what their events carry.
void IosLog(const char* name) { engine::Debug::Log(std::string("ios_") + name); }

// The purchase callbacks log their name, then the JSON they carry.
void LogJson(const char* title, const std::string& json) {
    // The title is written as given, without a prefix, so callers that want one include it
    // themselves.
    engine::Debug::Log(title);
    engine::Debug::Log("json--" + json);
}

}  // namespace

// Builds the table from message names to methods. The quoted names are the contract with the
// sender: a method may be renamed freely, but its text must stay as the SDK sends it. A new
// callback needs a line here as well as a method, or no message will reach it.
QuillonMobileManger::QuillonMobileManger() {
    using M = QuillonMobileManger;
    // RegisterInvokable is used for the methods without a parameter and RegisterMessage for those
    // taking the message's text, so changing a callback's signature means changing its
    // registration too.
    RegisterInvokable("onRewardedVideoLoadSuccess", &M::onRewardedVideoLoadSuccess);
    RegisterMessage("onRewardedVideoLoadFailure", &M::onRewardedVideoLoadFailure);
    RegisterInvokable("onRewardedVideoStarted", &M::onRewardedVideoStarted);
    RegisterInvokable("onRewardedVideoClicked", &M::onRewardedVideoClicked);
    RegisterInvokable("onRewardedVideoCompleted", &M::onRewardedVideoCompleted);
    RegisterInvokable("onRewardedVideoClosed", &M::onRewardedVideoClosed);
    RegisterInvokable("onInterstitialLoaded", &M::onInterstitialLoaded);
    RegisterMessage("onInterstitialFailed", &M::onInterstitialFailed);
    RegisterInvokable("onInterstitialShown", &M::onInterstitialShown);
    RegisterInvokable("onInterstitialClicked", &M::onInterstitialClicked);
    RegisterInvokable("onInterstitialDismissed", &M::onInterstitialDismissed);
    RegisterInvokable("onBannerLoaded", &M::onBannerLoaded);
    RegisterMessage("onBannerFailed", &M::onBannerFailed);
    RegisterInvokable("onBannerClicked", &M::onBannerClicked);
    RegisterMessage("Purchase", &M::Purchase);
    RegisterMessage("SkuDetail", &M::SkuDetail);
    RegisterMessage("HistoryPurchase", &M::HistoryPurchase);

    RegisterMessage("rewardedVideoDidLoadAd", &M::rewardedVideoDidLoadAd);
    RegisterMessage("rewardedVideoDidFailToLoadWithMsg", &M::rewardedVideoDidFailToLoadWithMsg);
    RegisterMessage("rewardedVideoDidAppear", &M::rewardedVideoDidAppear);
    RegisterMessage("rewardedVideoDidReceiveTapEvent", &M::rewardedVideoDidReceiveTapEvent);
    RegisterMessage("rewardedVideoAdShouldReward", &M::rewardedVideoAdShouldReward);
    RegisterMessage("rewardedVideoDidDisappear", &M::rewardedVideoDidDisappear);
    RegisterMessage("interstitialDidLoadAd", &M::interstitialDidLoadAd);
    RegisterMessage("interstitialDidFailToLoadWithMsg", &M::interstitialDidFailToLoadWithMsg);
    RegisterMessage("interstitialDidAppear", &M::interstitialDidAppear);
    RegisterMessage("interstitialDidReceiveTapEvent", &M::interstitialDidReceiveTapEvent);
    RegisterMessage("interstitialDidDisappear", &M::interstitialDidDisappear);
    RegisterMessage("bannerDidLoadAd", &M::bannerDidLoadAd);
    RegisterMessage("bannerDidFailToLoadWithMsg", &M::bannerDidFailToLoadWithMsg);
    RegisterMessage("bannerDidReceiveTapEvent", &M::bannerDidReceiveTapEvent);
    RegisterMessage("internalPayResult", &M::internalPayResult);
    RegisterMessage("restoreResult", &M::restoreResult);

    // These names carry no platform in their handling: the same method answers whichever SDK sends
    // the message.
    RegisterMessage("hasRewardedVideo", &M::hasRewardedVideo);
    RegisterMessage("loginDidComplete", &M::loginDidComplete);
    RegisterMessage("loginUseFacebookDidComplete", &M::loginUseFacebookDidComplete);
    RegisterMessage("ConversionData", &M::ConversionData);
    RegisterMessage("ImpressionData", &M::ImpressionData);

    RegisterMessage("EmitRewardedVideoLoadedCacheEvent", &M::EmitRewardedVideoLoadedCacheEvent);
    RegisterMessage("EmitRewardedVideoExpiredEvent", &M::EmitRewardedVideoExpiredEvent);
    RegisterMessage("EmitRewardedVideoFailedToPlayEvent", &M::EmitRewardedVideoFailedToPlayEvent);
}

engine::Ref<QuillonMobileManger> QuillonMobileManger::Instance() {
    // Runs on first use and again after a reset. The events are members of the component, so a
    // newly made one starts without subscribers, and whoever listened to the earlier one has to
    // subscribe again.
    if (!instance) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(kObjectName);
        // The handle is set only once AddComponent has returned. The constructor therefore must
        // not call Instance(): it would still find the handle empty and start building another
        // object.
        instance = object->AddComponent<QuillonMobileManger>();
        // Without this the object would go with its scene, and later messages from the SDK would
        // find no receiver.
        engine::Object::DontDestroyOnLoad(object);
    }
    return instance;
}

void QuillonMobileManger::Initialize() {
    // Fetched once into a local, since each call of AdJsonString writes a log line. The start-up
    // call takes four texts in a row, so a swapped pair would still compile; the order is JSON,
    // Facebook id, attribution id, Umeng id. What the start-up throws is not caught here but in
    // SDKManager::InitializeSDK.
    const std::string jsonAds = QuillonMobileContent::AdJsonString();
    const std::string facebookId = QuillonMobileContent::FacebookAppid();
    const std::string umengId = QuillonMobileContent::UmengAppid();
    // The attribution id is not part of the SDK's start-up call.
    QuillonMobile::InitializeSdk(jsonAds, facebookId, std::string(), umengId);
}

void QuillonMobileManger::OnApplicationPause(bool paused) {
    // A notice the SDK cannot take must not stop the engine's pause handling.
    try {
        // The engine reports both directions through this one method: true is the pause, false the
        // return to the foreground.
        if (paused) {
            QuillonMobile::onPause();
        } else {
            QuillonMobile::onResume();
        }
    } catch (const engine::JavaException& e) {
        // The failed notice is logged and dropped, not repeated; the next pause or resume makes a
        // fresh attempt. Exceptions of other types still pass through.
        engine::Debug::LogError(std::string("QuillonMobile pause notice failed: ") + e.what());
    }
}

// Android.

void QuillonMobileManger::onRewardedVideoLoadSuccess() {
    AndroidLog("onRewardedVideoLoadSuccess");
    // Unlike the other callbacks, the loaded event carries the bare callback name.
    MOnRewardedVideoLoadedEvent.Invoke("onRewardedVideoLoadSuccess");
}

void QuillonMobileManger::onRewardedVideoLoadFailure(const std::string& errorMsg) {
    // Only the callback's name is logged. The error text goes to the subscribers as the first of
    // the two texts, and the second is empty because the message brings a single one.
    AndroidLog("onRewardedVideoLoadFailure");
    MOnRewardedVideoFailedEvent.Invoke(errorMsg, "");
}

void QuillonMobileManger::onRewardedVideoStarted() {
    // The argument is evaluated first, so the log line is written before any subscriber runs and
    // the log keeps the order of cause and effect.
    MOnRewardedVideoShownEvent.Invoke(AndroidLog("onRewardedVideoStarted"));
}

void QuillonMobileManger::onRewardedVideoClicked() {
    MOnRewardedVideoClickedEvent.Invoke(AndroidLog("onRewardedVideoClicked"));
}

void QuillonMobileManger::onRewardedVideoCompleted() {
    // Completion, not closing, is what raises the reward. The message has no amount, so 1.0 is
    // filled in. SDKManager runs the stored finish action on this event.
    MOnRewardedVideoReceivedRewardEvent.Invoke(AndroidLog("onRewardedVideoCompleted"), "", 1.0f);
}

void QuillonMobileManger::onRewardedVideoClosed() {
    MOnRewardedVideoClosedEvent.Invoke(AndroidLog("onRewardedVideoClosed"));
}

void QuillonMobileManger::onInterstitialLoaded() {
    MOnInterstitialLoadedEvent.Invoke(AndroidLog("onInterstitialLoaded"));
}

void QuillonMobileManger::onInterstitialFailed(const std::string& errorMsg) {
    AndroidLog("onInterstitialFailed");
    MOnInterstitialFailedEvent.Invoke(errorMsg, "");
}

void QuillonMobileManger::onInterstitialShown() {
    MOnInterstitialShownEvent.Invoke(AndroidLog("onInterstitialShown"));
}

void QuillonMobileManger::onInterstitialClicked() {
    MOnInterstitialClickedEvent.Invoke(AndroidLog("onInterstitialClicked"));
}

void QuillonMobileManger::onInterstitialDismissed() {
    MOnInterstitialDismissedEvent.Invoke(AndroidLog("onInterstitialDismissed"));
}

void QuillonMobileManger::onBannerLoaded() {
    // The message brings no number, so the event's second value is a constant 0; subscribers
    // cannot learn anything from it.
    MOnAdLoadedEvent.Invoke(AndroidLog("onBannerLoaded"), 0.0f);
}

void QuillonMobileManger::onBannerFailed(const std::string& errorMsg) {
    AndroidLog("onBannerFailed");
    MOnAdFailedEvent.Invoke(errorMsg, "");
}

void QuillonMobileManger::onBannerClicked() {
    MOnAdClickedEvent.Invoke(AndroidLog("onBannerClicked"));
}

void QuillonMobileManger::Purchase(const std::string& json) {
    // The JSON goes on unparsed and unchecked, so a subscriber must be ready for malformed text.
    LogJson("android_Purchase", json);
    MOnPurchaseEvent.Invoke(json);
}

void QuillonMobileManger::SkuDetail(const std::string& json) {
    LogJson("SkuDetail", json);
    MOnSkuDetailEvent.Invoke(json);
}

void QuillonMobileManger::HistoryPurchase(const std::string& json) {
    // SDKManager::ParseHistory reads this text and expects a JSON array of texts.
    LogJson("android_HistoryPurchase", json);
    MOnPHistoryPurchaseEvent.Invoke(json);
}

// iPhone.

void QuillonMobileManger::rewardedVideoDidLoadAd(const std::string& stateStr) {
    // From here on the event carries the text the SDK sent, not the logged line, so a subscriber
    // sees different payloads on the two platforms for the same event.
    IosLog("rewardedVideoDidLoadAd");
    MOnRewardedVideoLoadedEvent.Invoke(stateStr);
}

void QuillonMobileManger::rewardedVideoDidFailToLoadWithMsg(const std::string& stateStr) {
    IosLog("rewardedVideoDidFailToLoadWithMsg");
    MOnRewardedVideoFailedEvent.Invoke(stateStr, "");
}

void QuillonMobileManger::rewardedVideoDidAppear(const std::string& stateStr) {
    IosLog("rewardedVideoDidAppear");
    MOnRewardedVideoShownEvent.Invoke(stateStr);
}

void QuillonMobileManger::rewardedVideoDidReceiveTapEvent(const std::string& stateStr) {
    IosLog("rewardedVideoDidReceiveTapEvent");
    MOnRewardedVideoClickedEvent.Invoke(stateStr);
}

void QuillonMobileManger::rewardedVideoAdShouldReward(const std::string& stateStr) {
    IosLog("rewardedVideoAdShouldReward");
    // Fills in the same empty second text and amount 1.0 as the Android completion, so subscribers
    // can treat both platforms alike.
    MOnRewardedVideoReceivedRewardEvent.Invoke(stateStr, "", 1.0f);
}

void QuillonMobileManger::rewardedVideoDidDisappear(const std::string& stateStr) {
    IosLog("rewardedVideoDidDisappear");
    MOnRewardedVideoClosedEvent.Invoke(stateStr);
}

void QuillonMobileManger::interstitialDidLoadAd(const std::string& stateStr) {
    IosLog("interstitialDidLoadAd");
    MOnInterstitialLoadedEvent.Invoke(stateStr);
}

void QuillonMobileManger::interstitialDidFailToLoadWithMsg(const std::string& stateStr) {
    IosLog("interstitialDidFailToLoadWithMsg");
    MOnInterstitialFailedEvent.Invoke(stateStr, "");
}

void QuillonMobileManger::interstitialDidAppear(const std::string& stateStr) {
    IosLog("interstitialDidAppear");
    MOnInterstitialShownEvent.Invoke(stateStr);
}

void QuillonMobileManger::interstitialDidReceiveTapEvent(const std::string& stateStr) {
    IosLog("interstitialDidReceiveTapEvent");
    MOnInterstitialClickedEvent.Invoke(stateStr);
}

void QuillonMobileManger::interstitialDidDisappear(const std::string& stateStr) {
    IosLog("interstitialDidDisappear");
    MOnInterstitialDismissedEvent.Invoke(stateStr);
}

void QuillonMobileManger::bannerDidLoadAd(const std::string& stateStr) {
    IosLog("bannerDidLoadAd");
    MOnAdLoadedEvent.Invoke(stateStr, 0.0f);
}

void QuillonMobileManger::bannerDidFailToLoadWithMsg(const std::string& stateStr) {
    IosLog("bannerDidFailToLoadWithMsg");
    MOnAdFailedEvent.Invoke(stateStr, "");
}

void QuillonMobileManger::bannerDidReceiveTapEvent(const std::string& stateStr) {
    IosLog("bannerDidReceiveTapEvent");
    MOnAdClickedEvent.Invoke(stateStr);
}

void QuillonMobileManger::internalPayResult(const std::string& stateStr) {
    IosLog("internalPayResult");
    // Passed on unchanged, because SDKManager::OnPayResult compares the whole text with "1".
    MOnPayResultEvent.Invoke(stateStr);
}

void QuillonMobileManger::restoreResult(const std::string& json) {
    IosLog("restoreResult");
    // The event is raised even when parsing fails, with an empty list, so a waiting restore still
    // gets its answer. Only the log tells that case from a restore without purchases.
    RestoreResultEvent.Invoke(ParseOrders(json));
}

// Takes all or nothing. The text [] gives an empty list without a warning, while one faulty
// element empties the whole result. The order of the array and repeated orders are kept.
std::vector<OrderiOS> QuillonMobileManger::ParseOrders(const std::string& json) {
    // The text comes from outside the program: a malformed or wrongly typed answer is logged and
    // yields no orders, never an exception into the game.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    // With exceptions switched off, parse returns a discarded value for malformed text. That value
    // is not an array either, so this one test covers both broken JSON and valid JSON of another
    // shape, such as {}.
    if (!parsed.is_array()) {
        engine::Debug::LogWarning("restoreResult: the answer is not a JSON array of orders: " +
                                  json);
        return {};
    }
    std::vector<OrderiOS> orders;
    for (const nlohmann::json& element : parsed) {
        // Finds one text field without copying it. The pointer refers into parsed, so it must not
        // outlive this function. A missing key, a null and a number all give a null pointer:
        // "purchaseTime": 123 counts as absent.
        const auto text = [&element](const char* key) -> const std::string* {
            if (!element.is_object()) return nullptr;
            const auto found = element.find(key);
            if (found == element.end() || !found->is_string()) return nullptr;
            return found->get_ptr<const std::string*>();
        };
        const std::string* orderId = text("orderId");
        const std::string* purchaseTime = text("purchaseTime");
        const std::string* productId = text("productId");
        // Tests for presence only; an empty text is a valid field and passes.
        if (!orderId || !purchaseTime || !productId) {
            engine::Debug::LogWarning(
                "restoreResult: an order lacks a text orderId, purchaseTime or productId: " + json);
            // Orders collected so far are dropped with the rest: a good first element and a faulty
            // second one yield no orders, not one.
            return {};
        }
        // Copies the three texts, so the result stays valid after parsed is gone.
        orders.push_back(OrderiOS{*orderId, *purchaseTime, *productId});
    }
    return orders;
}

// Either platform.

void QuillonMobileManger::hasRewardedVideo(const std::string& json) {
    // Parsed without exceptions, as in ParseOrders: malformed text ends in the same warning as
    // JSON that is not an object.
    const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    std::map<std::string, nlohmann::json> answer;
    if (parsed.is_object()) {
        // Values keep their JSON type: {"a":true} becomes one entry "a" holding the boolean true.
        // The parsed object already has unique keys, so emplace never meets one that is taken.
        for (const auto& [key, value] : parsed.items()) answer.emplace(key, value);
    } else {
        engine::Debug::LogWarning("hasRewardedVideo: the answer is not a JSON object: " + json);
    }
    // Raised in either case, so that whoever asked gets an answer. The map is a local passed by
    // reference; a subscriber that needs it later has to copy it.
    MhasRewardedVideoEvent.Invoke(answer);
}

void QuillonMobileManger::loginDidComplete(const std::string& json) {
    // This and the following forwards hand the text on as received; checking its form is left to
    // the subscriber.
    MloginDidCompleteEvent.Invoke(json);
}

void QuillonMobileManger::loginUseFacebookDidComplete(const std::string& data) {
    MloginUseFacebookEvent.Invoke(data);
}

void QuillonMobileManger::ConversionData(const std::string& data) {
    MOnConversionDataEvent.Invoke(data);
}

void QuillonMobileManger::ImpressionData(const std::string& data) {
    MOnImpressionDataEvent.Invoke(data);
}

void QuillonMobileManger::EmitRewardedVideoLoadedCacheEvent(const std::string& text) {
    MOnRewardedVideoLoadedCacheEvent.Invoke(text);
}

void QuillonMobileManger::EmitRewardedVideoExpiredEvent(const std::string& text) {
    MOnRewardedVideoExpiredEvent.Invoke(text);
}

void QuillonMobileManger::EmitRewardedVideoFailedToPlayEvent(const std::string& text) {
    // The message has one text and the event two, so the second is empty. SDKManager reacts to
    // this event by running the stored failure action.
    MOnRewardedVideoFailedToPlayEvent.Invoke(text, "");
}
