// SDKManager: the facade over the SDK wrapper. The phone paths catch what the bridge throws where
// the game cannot be expected to: a failed advertisement request runs its failure action, a
// failed availability query answers "none", a failed analytics event is dropped.
#include "game/services/sdk_manager.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "game/core/cfg.h"
#include "game/services/quillon_mobile.h"
#include "game/services/quillon_mobile_manger.h"

namespace {

// The given name completes the log line: "HasRewardedVideo" gives "SDKManager.HasRewardedVideo
// failed: " and then the exception's text.
void LogBridgeError(const char* what, const std::exception& e) {
    engine::Debug::LogError(std::string("SDKManager.") + what + " failed: " + e.what());
}

// Runs one action of a stored pair after clearing both, so that an action which makes a new
// request keeps the pair it stores.
void RunAndClear(SDKManager::Action& run, SDKManager::Action& other) {
    // Moved into a local first, so the action stays alive while it runs even if it stores a new
    // pair over the old one.
    SDKManager::Action action = std::move(run);
    // A moved-from std::function is left in an unspecified state, so the explicit null is what
    // makes it reliably empty.
    run = nullptr;
    // The counterpart is dropped without running: one request has one outcome.
    other = nullptr;
    if (action) action();
}

bool AdsAnswerHere() {
    return SDKManager::AdsAnswerLocally(Cfg::IsDebug, engine::Application::platform());
}

}  // namespace

// Pending actions may refer to objects of the game that is being reset, so they are dropped
// without running. A new static callback or flag of this class belongs in this list too, or it
// would carry over into the next run.
const bool SDKManager::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] {
        paySuccess = nullptr;
        payFailed = nullptr;
        queryCallback = nullptr;
        restoreCallback = nullptr;
        onShowRewardedVideoFinish = nullptr;
        onShowRewardedVideoFailed = nullptr;
        rewardVideoPlayCompleted = false;
        isBackFromAd = false;
    });
    return true;
}();

bool SDKManager::IsPhone() { return IsPhone(engine::Application::platform()); }

bool SDKManager::IsPhone(engine::RuntimePlatform platform) {
    return platform == engine::RuntimePlatform::Android ||
           platform == engine::RuntimePlatform::IPhonePlayer;
}

// Takes its inputs as parameters, so it can be evaluated for any platform. A debug build on
// Android gives true, a normal build on Android false, and a desktop true in both.
bool SDKManager::AdsAnswerLocally(bool isDebug, engine::RuntimePlatform platform) {
    return isDebug || !IsPhone(platform);
}

void SDKManager::InitializeSDK() {
    if (!IsPhone()) return;
    engine::Ref<QuillonMobileManger> manager = QuillonMobileManger::Instance();
    try {
        manager->Initialize();
    } catch (const std::exception& e) {
        // The game runs on without advertisements rather than stop at the splash screen.
        LogBridgeError("InitializeSDK", e);
    }
    // Subscribed even after a failed start. The events belong to the component, so after an engine
    // reset, when Instance() makes a new one, this method has to run again before any outcome
    // arrives here.
    manager->MOnPayResultEvent.Subscribe(&SDKManager::OnPayResult);
    manager->MOnPHistoryPurchaseEvent.Subscribe(&SDKManager::OnPHistoryPurchase);
    manager->RestoreResultEvent.Subscribe(&SDKManager::OnRestoreResult);
    manager->MOnRewardedVideoLoadedEvent.Subscribe(&SDKManager::OnRewardedVideoLoaded);
    manager->MOnRewardedVideoLoadedCacheEvent.Subscribe(&SDKManager::OnRewardedVideoLoadedCache);
    manager->MOnRewardedVideoFailedEvent.Subscribe(&SDKManager::OnRewardedVideoFailed);
    manager->MOnRewardedVideoShownEvent.Subscribe(&SDKManager::OnRewardedVideoShown);
    manager->MOnRewardedVideoClickedEvent.Subscribe(&SDKManager::OnRewardedVideoClicked);
    manager->MOnRewardedVideoExpiredEvent.Subscribe(&SDKManager::OnRewardedVideoExpired);
    manager->MOnRewardedVideoFailedToPlayEvent.Subscribe(&SDKManager::OnRewardedVideoFailedToPlay);
    manager->MOnRewardedVideoReceivedRewardEvent.Subscribe(
        &SDKManager::OnRewardedVideoReceivedReward);
    manager->MOnRewardedVideoClosedEvent.Subscribe(&SDKManager::OnRewardedVideoClosed);
}

bool SDKManager::HasRewardedVideo(bool /*usePrevious*/) {
    if (AdsAnswerHere()) return true;
    try {
        return QuillonMobile::_HasRewardedVideo();
    } catch (const std::exception& e) {
        // An error is treated as no video available, so the caller can use the answer without a
        // handler of its own.
        LogBridgeError("HasRewardedVideo", e);
        return false;
    }
}

void SDKManager::ShowRewardedVideoAd(Action finishAction, Action failedAction) {
    if (AdsAnswerHere()) {
        // Here the finish action runs before this method returns, while on the SDK path it runs
        // later from an event. Callers must work with both. The failure action is not used on this
        // path, and none of the stored state is touched.
        if (finishAction) finishAction();
        return;
    }
    isBackFromAd = true;
    // Stored before the SDK is called, so an outcome finds the pair however early it arrives. Only
    // one pair is held: a new request replaces an unanswered one, whose actions then never run.
    onShowRewardedVideoFinish = std::move(finishAction);
    onShowRewardedVideoFailed = std::move(failedAction);
    rewardVideoPlayCompleted = false;
    try {
        QuillonMobile::_ShowRewardedVideoAd();
    } catch (const std::exception& e) {
        // No outcome will ever arrive for a request the SDK never got.
        LogBridgeError("ShowRewardedVideoAd", e);
        // Ends the request on the spot, so the caller learns of the failure and no later event can
        // run the finish action.
        RunAndClear(onShowRewardedVideoFailed, onShowRewardedVideoFinish);
    }
}

void SDKManager::CustomEvent(const std::string& key) { CustomEvent(key, {}); }

void SDKManager::CustomEvent(const std::string& key,
                             const std::map<std::string, std::string>& label) {
    if (!IsPhone()) return;
    try {
        QuillonMobile::_CustomEvent(key, label);
    } catch (const std::exception& e) {
        LogBridgeError("CustomEvent", e);
    }
}

void SDKManager::LoadRewardedVideoAd() {
    if (IsPhone()) QuillonMobile::_LoadRewardedVideoAd();
}

// Reading clears the mark: after one advertisement request the first call gives true and the
// second false. Only one place should ask, or one reader takes the answer from another.
bool SDKManager::IsBackFromAd() {
    const bool was = isBackFromAd;
    isBackFromAd = false;
    return was;
}

void SDKManager::StartLevel(const std::string& levelName) {
    if (IsPhone()) QuillonMobile::_StartLevel(levelName);
}

void SDKManager::FinishLevel(const std::string& levelName) {
    if (IsPhone()) QuillonMobile::_FinishLevel(levelName);
}

void SDKManager::FailLevel(const std::string& levelName) {
    if (IsPhone()) QuillonMobile::_FailLevel(levelName);
}

void SDKManager::BuyProduct(double price) {
    // Narrower than the level statistics above, which go to both phone platforms.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        engine::Debug::Log("SDKManager.BuyProduct: purchase statistics go to the Android SDK only");
        return;
    }
    QuillonMobile::_buyProduct(price);
}

void SDKManager::SetLocalNotification(int id, const std::string& title, const std::string& content,
                                      int delayTime) {
    if (IsPhone()) QuillonMobile::_SetLocalNotification(id, title, content, delayTime);
}

void SDKManager::InternalPay(const std::string& productId, Action successed, Action failed) {
    StartPay(productId, std::move(successed), std::move(failed), false);
}

void SDKManager::Subscription(const std::string& productId, Action successed, Action failed) {
    StartPay(productId, std::move(successed), std::move(failed), true);
}

void SDKManager::StartPay(const std::string& productId, Action successed, Action failed,
                          bool subscription) {
    if (!IsPhone()) {
        // There is no store to buy from here: nothing was bought.
        if (failed) failed();
        return;
    }
    // Stored before the purchase starts, because OnPayResult knows nothing but these two fields.
    // Purchases and subscriptions share them, so only the latest request can be answered.
    paySuccess = std::move(successed);
    payFailed = std::move(failed);
    if (subscription) {
        QuillonMobile::Subscription(productId);
    } else {
        QuillonMobile::_InternalPay(productId);
    }
}

void SDKManager::QueryHistroyPurchases(
    const std::string& skuType, std::function<void(const std::vector<std::string>&)> callback) {
    // On another platform the callback is neither stored nor run; the caller gets only the log
    // line.
    if (engine::Application::platform() != engine::RuntimePlatform::Android) {
        engine::Debug::LogError("这个函数只对Android平台有效");
        return;
    }
    queryCallback = std::move(callback);
    QuillonMobile::QueryHistoryPurchases(skuType);
}

void SDKManager::Restore(std::function<void(const std::vector<OrderiOS>&)> callback) {
    // The mirror of the history query: this one is for the iPhone alone, and elsewhere its
    // callback is not run either.
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) {
        engine::Debug::LogError("这个函数只对IOS平台有效");
        return;
    }
    restoreCallback = std::move(callback);
    QuillonMobile::_Restore();
}

void SDKManager::OnPayResult(const std::string& result) {
    engine::Debug::Log("OnPayResult, result = " + result);
    // Only the exact text "1" is a success. An empty text, "01" or "1 " all run the failure
    // action.
    if (result == "1") {
        RunAndClear(paySuccess, payFailed);
    } else {
        RunAndClear(payFailed, paySuccess);
    }
}

// All or nothing: ["a","b"] gives two entries, ["a",5] none. An empty array is well formed and
// gives an empty list without a warning.
std::vector<std::string> SDKManager::ParseHistory(const std::string& result) {
    const nlohmann::json parsed = nlohmann::json::parse(result, nullptr, false);
    std::vector<std::string> history;
    bool wellFormed = parsed.is_array();
    if (wellFormed) {
        for (const nlohmann::json& element : parsed) {
            if (!element.is_string()) {
                wellFormed = false;
                break;
            }
            history.push_back(element.get<std::string>());
        }
    }
    if (!wellFormed) {
        engine::Debug::LogWarning("OnPHistoryPurchase: the answer is not a JSON array of texts");
        // Removes the entries read before the faulty one, so the caller never acts on part of a
        // history.
        history.clear();
    }
    return history;
}

void SDKManager::OnPHistoryPurchase(const std::string& result) {
    engine::Debug::Log("OnPHistoryPurchase, result = " + result);
    const std::vector<std::string> history = ParseHistory(result);
    // Taken out of the field before it runs, so a callback that starts another query does not have
    // its new callback wiped. A result without a waiting query is logged and otherwise ignored.
    auto callback = std::move(queryCallback);
    queryCallback = nullptr;
    if (callback) callback(history);
}

void SDKManager::OnRestoreResult(const std::vector<OrderiOS>& orders) {
    engine::Debug::Log("OnRestoreResult, orders.Count = " + std::to_string(orders.size()));
    // Same handover as for the history: the field is empty before the callback runs, and each
    // request is answered at most once.
    auto callback = std::move(restoreCallback);
    restoreCallback = nullptr;
    if (callback) callback(orders);
}

void SDKManager::OnRewardedVideoFailedToPlay(const std::string& args1, const std::string& args2) {
    engine::Debug::Log("OnRewardedVideoFailedToPlay: " + args1 + ", " + args2);
    // Once an outcome has run, both actions are empty, so a late failure after the reward does
    // nothing.
    if (onShowRewardedVideoFailed)
        RunAndClear(onShowRewardedVideoFailed, onShowRewardedVideoFinish);
}

void SDKManager::OnRewardedVideoReceivedReward(const std::string& args1, const std::string& args2,
                                               float param) {
    std::ostringstream line;
    line << "OnRewardedVideoReceivedReward: " << args1 << ", " << args2 << ", " << param;
    engine::Debug::Log(line.str());
    // A repeated reward message finds the pair empty, so one request pays out once.
    if (onShowRewardedVideoFinish)
        RunAndClear(onShowRewardedVideoFinish, onShowRewardedVideoFailed);
}

void SDKManager::OnRewardedVideoClosed(const std::string& arg) {
    // A close without a reward keeps the pair: the reward may still follow.
    engine::Debug::Log("OnRewardedVideoClosed: " + arg);
}
