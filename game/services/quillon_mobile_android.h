// QuillonMobileAndroid: the Android backend of the advertisement SDK wrapper. Every operation is
// one call into the SDK's platform classes through the Java bridge. Errors of the bridge are not
// caught here: they reach the caller, which knows what a failed call means for it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/java_class.h"
#include "engine/platform/java_object.h"
#include "game/services/quillon_mobile_base.h"

class QuillonMobileAndroid : public QuillonMobileBase {
  public:
    // The SDK's platform classes.
    static constexpr const char* kAdManagerClass = "com.vantrel.mobile.ads.VantrelAdManager";
    static constexpr const char* kSdkClass = "com.vantrel.mobile.VantrelSdk";
    static constexpr const char* kStatisticsClass = "com.vantrel.mobile.stats.StatisticsManager";
    static constexpr const char* kNotificationClass = "com.vantrel.mobile.notify.NotificationUtil";
    static constexpr const char* kLoginClass = "com.vantrel.mobile.login.LoginUtils";
    static constexpr const char* kPayClass = "com.vantrel.mobile.pay.PayUtil";
    static constexpr const char* kShareClass = "com.vantrel.mobile.share.ShareUtil";

    // Start-up: "setRepeatTime" with the settings' repeat time, then "initOrrinAdSdk" with the
    // activity, the advertisement-id JSON, the social app id, an empty text and the analytics
    // app id. The attribution id is not sent. Without the settings asset nothing is called and
    // the error is logged: the game then runs without advertisements.
    static void InitializeSdk(const std::string& jsonAds, const std::string& facebookid,
                              const std::string& app_flyers_id, const std::string& umengId);
    // The same with the parameters of the settings asset (the wrapper's test screen).
    static void InitializeSdk();

    static void _LoadRewardedVideoAd();
    static void _ShowRewardedVideoAd();
    static void _ShowRewardedVideoAd(const std::string& adid);
    static bool _HasRewardedVideo();
    static bool _HasRewardedVideo(const std::string& adId);
    static void _LoadInterstitialAd();
    static void _ShowInterstitialAd();
    static void _LoadAndShowBannerAd(AdPosition adPostion, AdSize adSize);
    // At the smallest banner height; the position line is logged twice.
    static void _LoadAndShowBannerAd(AdPosition adPostion);
    static void _HideBannerAd();

    // Pause and resume notices of the advertisement manager.
    static void onPause();
    static void onResume();

    // Statistics. The labels are sent as a compact JSON object ("{}" without labels).
    static void _CustomEvent(const std::string& key,
                             const std::map<std::string, std::string>& lable);
    static void _StartLevel(const std::string& levelName);
    static void _FinishLevel(const std::string& levelName);
    static void _FailLevel(const std::string& levelName);
    // The price goes as its shortest decimal text ("0.99", "5").
    static void _buyProduct(double price);
    static void _buyProductEvent(const std::string& price);
    static void _Pay(double cash, int source, double coin);
    static void _PayItem(double cash, int source, const std::string& itemName, int amount,
                         double price);
    static void _Buy(const std::string& itemName, int amount, double price);
    static void _Use(const std::string& itemName, int amount, double price);
    static void _Bonus(double coin, int source);
    static void _BonusItem(const std::string& itemName, int amount, double price, int source);

    static void _SetLocalNotification(int id, const std::string& title, const std::string& content,
                                      int delayTime);
    static void _CancelLocalNotification(int id);
    static void _CancelAllLocalNotification();

    static void _LoginUseFacebook();
    static void _ShareText(const std::string& extraText);

    // Store purchases through a fresh purchase object: one-time items ("inapp") and
    // subscriptions ("subs"), and the purchase queries.
    static void _InternalPay(const std::string& productId);
    static void Subscription(const std::string& productId);
    static void CheckPurchases(const std::string& skuType);
    static void QueryPurchases(const std::string& skuType);
    static void QueryHistoryPurchases(const std::string& skuType);
    static void _querySkuDetail(const std::vector<std::string>& skus);
    // Restoring purchases and the shared secret belong to the iPhone; on Android they do nothing.
    static void _Restore() {}
    static void _InitApplePaySharedSecretKey(const std::string& /*sharedSecret*/) {}

  private:
    // The class handles, made once on first use, after which the callback object is made sure
    // of. A class that cannot be found leaves them unmade, so the next call tries again.
    struct Classes {
        engine::JavaClass PluginClass;
        engine::JavaClass VantrelClass;
        engine::JavaClass StatisticsClass;
        engine::JavaClass NotificationClass;
        engine::JavaClass VantrelAdManagerClass;
    };
    static const Classes& Handles();
    // The current activity, read from the player class at the moment of the call.
    static engine::JavaObject CurrentActivity();
};
