// QuillonMobileAndroid: the outgoing calls of the advertisement SDK wrapper on Android, one bridge
// call each, with the wrapper's log line where the SDK's integration guide asks for one.
#include "game/services/quillon_mobile_android.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/log/debug.h"
#include "engine/platform/java_bridge.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_content.h"

namespace {

// The shortest text that reads back as the same double, as the SDK's statistics expect prices.
std::string DecimalText(double value) {
    // The longest shortest-form double, such as -1.7976931348623157e+308, has 24 characters, so
    // the buffer cannot run out and the error code needs no check. to_chars writes no terminating
    // zero, which is why the string is built from the end pointer.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The local static runs its initialiser once, even with several threads, and stays uninitialised
// if that throws. Callers therefore use this method both for the handles and for its side effect.
// Nothing reached from InitManager may call Handles again, since re-entering a static's
// initialiser is undefined behaviour.
const QuillonMobileAndroid::Classes& QuillonMobileAndroid::Handles() {
    static const Classes classes = [] {
        // The values fill the struct in member order, so reordering its fields would silently swap
        // classes. The first and last handles name the same platform class.
        Classes made{engine::JavaClass(kAdManagerClass), engine::JavaClass(kSdkClass),
                     engine::JavaClass(kStatisticsClass), engine::JavaClass(kNotificationClass),
                     engine::JavaClass(kAdManagerClass)};
        // Reached only once the classes are made; an exception from here also discards the
        // handles, and the next call starts over.
        InitManager();
        return made;
    }();
    return classes;
}

// Not kept beside the class handles, because Android can replace the activity while the process
// lives on.
engine::JavaObject QuillonMobileAndroid::CurrentActivity() {
    return engine::JavaClass(engine::JavaBridge::kPlayerClass)
        .GetStatic<engine::JavaObject>(engine::JavaBridge::kCurrentActivityField);
}

// The order is handles, settings, repeat time, start. An exception at one step leaves the later
// ones undone and goes to the caller.
void QuillonMobileAndroid::InitializeSdk(const std::string& jsonAds, const std::string& facebookid,
                                         const std::string& /*app_flyers_id*/,
                                         const std::string& umengId) {
    // Comes before the settings check, so the callback object exists even when the method returns
    // early.
    const Classes& classes = Handles();
    const std::shared_ptr<AdManagerSettings> settings = AdManagerSettings::Instance();
    if (!settings) {
        // The repeat time and the unit ids live in the asset: without it there is nothing to
        // start the SDK with, and the game goes on without advertisements.
        engine::Debug::LogError(
            "AdManagerSettings not found: the advertisement SDK is not started");
        return;
    }
    const engine::JavaClass player(engine::JavaBridge::kPlayerClass);
    classes.PluginClass.CallStatic("setRepeatTime", settings->RepeatTime);
    const auto activity =
        player.GetStatic<engine::JavaObject>(engine::JavaBridge::kCurrentActivityField);
    // Arguments are matched by position: the empty text holds the fourth place, and leaving it out
    // would move the analytics id into it.
    classes.VantrelClass.CallStatic("initOrrinAdSdk", activity, jsonAds, facebookid, std::string(),
                                    umengId);
}

// Without the settings asset these getters still return values, and the overload above then stops
// before making any SDK call.
void QuillonMobileAndroid::InitializeSdk() {
    InitializeSdk(QuillonMobileContent::AdJsonString(), QuillonMobileContent::FacebookAppid(),
                  QuillonMobileContent::AppsFlyerAppid(), QuillonMobileContent::UmengAppid());
}

// The log line follows the bridge call, so it appears only when that call did not throw. Most
// calls below keep this order.
void QuillonMobileAndroid::_LoadRewardedVideoAd() {
    Handles().PluginClass.CallStatic("loadRewardedVideoAd");
    QuillonLog("QuillonMobileAndroid:_LoadRewardedVideoAd");
}

void QuillonMobileAndroid::_ShowRewardedVideoAd() {
    Handles().PluginClass.CallStatic("showRewardedVideoAd");
    QuillonLog("QuillonMobileAndroid:_ShowRewardedVideoAd");
}

void QuillonMobileAndroid::_ShowRewardedVideoAd(const std::string& adid) {
    Handles().PluginClass.CallStatic("showRewardedVideoAd", adid);
    QuillonLog("QuillonMobileAndroid:_ShowRewardedVideoAd");
}

// The template argument states the Java return type, which is part of how a method is looked up.
// The answer comes back directly, not through an event.
bool QuillonMobileAndroid::_HasRewardedVideo() {
    return Handles().PluginClass.CallStatic<bool>("hasRewardedVideo");
}

bool QuillonMobileAndroid::_HasRewardedVideo(const std::string& adId) {
    return Handles().PluginClass.CallStatic<bool>("hasRewardedVideo", adId);
}

void QuillonMobileAndroid::_LoadInterstitialAd() {
    Handles().PluginClass.CallStatic("loadInterstitialAd");
    QuillonLog("QuillonMobileAndroid:_LoadInterstitialAd");
}

void QuillonMobileAndroid::_ShowInterstitialAd() {
    Handles().PluginClass.CallStatic("showInterstitialAd");
    QuillonLog("_ShowInterstitialAd");
}

// Logged before the call, so the requested position is on record even if the bridge throws. The
// enum numbers themselves are sent: TopRight with H_90 goes out as 2 and 90, so they must not be
// renumbered.
void QuillonMobileAndroid::_LoadAndShowBannerAd(AdPosition adPostion, AdSize adSize) {
    QuillonLog("_LoadAndShowBannerAd--" + PositionName(adPostion));
    Handles().PluginClass.CallStatic("loadAndShowBannerAd", static_cast<int>(adPostion),
                                     static_cast<int>(adSize));
}

void QuillonMobileAndroid::_LoadAndShowBannerAd(AdPosition adPostion) {
    QuillonLog("_LoadAndShowBannerAd--" + PositionName(adPostion));
    _LoadAndShowBannerAd(adPostion, AdSize::H_50);
}

void QuillonMobileAndroid::_HideBannerAd() { Handles().PluginClass.CallStatic("hideBannerAd"); }

// Pause and resume use the separate ad manager handle, not PluginClass, though both are made from
// the same class name.
void QuillonMobileAndroid::onPause() { Handles().VantrelAdManagerClass.CallStatic("onMopubPause"); }

void QuillonMobileAndroid::onResume() {
    Handles().VantrelAdManagerClass.CallStatic("onMopubResume");
}

void QuillonMobileAndroid::_CustomEvent(const std::string& key,
                                        const std::map<std::string, std::string>& lable) {
    // A std::map gives its keys in sorted order, so labels b=2 and a=1 become {"a":"1","b":"2"}.
    // The dump throws on text that is not valid UTF-8, before anything is sent.
    const std::string labels = nlohmann::json(lable).dump();
    Handles().StatisticsClass.CallStatic("customEvent", key, labels);
    QuillonLog("_CustomEvent--key");
}

void QuillonMobileAndroid::_StartLevel(const std::string& levelName) {
    Handles().StatisticsClass.CallStatic("startLevel", levelName);
    QuillonLog("_StartLevel");
}

void QuillonMobileAndroid::_FinishLevel(const std::string& levelName) {
    Handles().StatisticsClass.CallStatic("finishLevel", levelName);
    QuillonLog("_FinishLevel");
}

void QuillonMobileAndroid::_FailLevel(const std::string& levelName) {
    Handles().StatisticsClass.CallStatic("failLevel", levelName);
    QuillonLog("_FailLevel");
}

// Reaches the same Java method as _buyProductEvent: a price of 0.99 here sends what "0.99" sends
// there.
void QuillonMobileAndroid::_buyProduct(double price) {
    Handles().StatisticsClass.CallStatic("buyProduct", DecimalText(price));
    QuillonLog("_buyProduct");
}

void QuillonMobileAndroid::_buyProductEvent(const std::string& price) {
    Handles().StatisticsClass.CallStatic("buyProduct", price);
    QuillonLog("_buyProductEvent");
}

// The SDK takes the source last, unlike this signature: _Pay(4.99, 2, 100) sends 4.99, 100.0, 2.
// The int and double types matter too, as they select the Java method.
void QuillonMobileAndroid::_Pay(double cash, int source, double coin) {
    Handles().StatisticsClass.CallStatic("pay", cash, coin, source);
    QuillonLog("payEvent");
}

// Shares the Java name "pay" with _Pay and is told apart by its five arguments. _PayItem(1.99, 1,
// "gem", 3, 0.5) sends 1.99, "gem", 3, 0.5, 1.
void QuillonMobileAndroid::_PayItem(double cash, int source, const std::string& itemName,
                                    int amount, double price) {
    Handles().StatisticsClass.CallStatic("pay", cash, itemName, amount, price, source);
    QuillonLog("_PayItem");
}

void QuillonMobileAndroid::_Buy(const std::string& itemName, int amount, double price) {
    Handles().StatisticsClass.CallStatic("buy", itemName, amount, price);
    QuillonLog("_Buy");
}

void QuillonMobileAndroid::_Use(const std::string& itemName, int amount, double price) {
    Handles().StatisticsClass.CallStatic("use", itemName, amount, price);
    QuillonLog("_Use");
}

void QuillonMobileAndroid::_Bonus(double coin, int source) {
    Handles().StatisticsClass.CallStatic("bonus", coin, source);
    QuillonLog("_Bonus");
}

// The longer form of "bonus": the item's name, amount and price take the place of the coin value,
// and the source stays last.
void QuillonMobileAndroid::_BonusItem(const std::string& itemName, int amount, double price,
                                      int source) {
    Handles().StatisticsClass.CallStatic("bonus", itemName, amount, price, source);
    QuillonLog("_BonusItem");
}

// Java names are case-sensitive, and this class's methods start with a capital, unlike the other
// SDK calls here. The delay is passed on without conversion.
void QuillonMobileAndroid::_SetLocalNotification(int id, const std::string& title,
                                                 const std::string& content, int delayTime) {
    Handles().NotificationClass.CallStatic("SetLocalNotification", id, title, content, delayTime);
}

void QuillonMobileAndroid::_CancelLocalNotification(int id) {
    Handles().NotificationClass.CallStatic("CancelLocalNotification", id);
}

void QuillonMobileAndroid::_CancelAllLocalNotification() {
    Handles().NotificationClass.CallStatic("CancelAllLocalNotification");
}

// The calls below use no class handle of their own, but like every call of the wrapper they make
// sure of the handles and the callback object first, so that the SDK's answer has somewhere to go.
void QuillonMobileAndroid::_LoginUseFacebook() {
    Handles();
    // The static login method is called through a new object of its class, whereas _ShareText uses
    // the class alone.
    const engine::JavaObject login(kLoginClass);
    login.CallStatic("loginToFacebook", CurrentActivity());
}

void QuillonMobileAndroid::_ShareText(const std::string& extraText) {
    Handles();
    engine::JavaClass(kShareClass).CallStatic("shareText", CurrentActivity(), extraText);
}

namespace {

// Every purchase call goes through a purchase object of its own.
template <typename... Args>
void CallPay(const char* method, const Args&... args) {
    // The object is local to the call, so no purchase state is carried over on this side. Callers
    // evaluate the arguments, the activity included, before it is made.
    const engine::JavaObject pay(QuillonMobileAndroid::kPayClass);
    pay.Call(method, args...);
}

}  // namespace

// Shares the Java method "InternalPay" with Subscription; only the last argument differs. It is
// wrapped in std::string because the template would otherwise pass a character array type to the
// bridge.
void QuillonMobileAndroid::_InternalPay(const std::string& productId) {
    Handles();
    CallPay("InternalPay", CurrentActivity(), productId, std::string("inapp"));
}

void QuillonMobileAndroid::Subscription(const std::string& productId) {
    Handles();
    CallPay("InternalPay", CurrentActivity(), productId, std::string("subs"));
}

// The type is forwarded unchecked here and in the two queries below; the purchase calls above use
// "inapp" and "subs".
void QuillonMobileAndroid::CheckPurchases(const std::string& skuType) {
    Handles();
    CallPay("checkPurchases", CurrentActivity(), skuType);
}

void QuillonMobileAndroid::QueryPurchases(const std::string& skuType) {
    Handles();
    CallPay("queryPurchases", CurrentActivity(), skuType);
}

void QuillonMobileAndroid::QueryHistoryPurchases(const std::string& skuType) {
    Handles();
    CallPay("queryHistoryPurchases", CurrentActivity(), skuType);
}

// The list travels as one JSON text: a and b become ["a","b"], and an empty list becomes [].
void QuillonMobileAndroid::_querySkuDetail(const std::vector<std::string>& skus) {
    Handles();
    CallPay("querySkuDetail", CurrentActivity(), nlohmann::json(skus).dump());
}
