// QuillonMobileEditor: a desktop backend of the advertisement SDK wrapper with the operations of
// the Android one. It calls nothing outside the program: advertisements are always there, and
// loads and shows answer through the callback object's events a frame later, as the SDK would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/services/quillon_mobile_base.h"

class QuillonMobileEditor : public QuillonMobileBase {
  public:
    static void InitializeSdk(const std::string& jsonAds, const std::string& facebookid,
                              const std::string& app_flyers_id, const std::string& umengId);
    static void InitializeSdk();

    // Raises the rewarded loaded event with "_LoadRewardedVideoAd" a frame later.
    static void _LoadRewardedVideoAd();
    // Raises the shown event a frame later, and a frame after that the reward event and then the
    // closed event, all with empty texts.
    static void _ShowRewardedVideoAd();
    static void _ShowRewardedVideoAd(const std::string& adid);
    static bool _HasRewardedVideo() { return true; }
    static bool _HasRewardedVideo(const std::string& /*adId*/) { return true; }
    // Raises the interstitial loaded event with "_LoadInterstitialAd" a frame later.
    static void _LoadInterstitialAd();
    // Raises the interstitial shown event a frame later and the dismissed event a frame after.
    static void _ShowInterstitialAd();
    static void _LoadAndShowBannerAd(AdPosition adPostion, AdSize adSize);
    static void _LoadAndShowBannerAd(AdPosition adPostion);
    static void _HideBannerAd();

    static void onPause();
    static void onResume();

    static void _CustomEvent(const std::string& key,
                             const std::map<std::string, std::string>& lable);
    static void _StartLevel(const std::string& levelName);
    static void _FinishLevel(const std::string& levelName);
    static void _FailLevel(const std::string& levelName);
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

    static void _InternalPay(const std::string& productId);
    static void Subscription(const std::string& productId);
    static void CheckPurchases(const std::string& skuType);
    static void QueryPurchases(const std::string& skuType);
    static void QueryHistoryPurchases(const std::string& skuType);
    // Logs the JSON text of the ids.
    static void _querySkuDetail(const std::vector<std::string>& skus);
    static void _Restore();
    static void _InitApplePaySharedSecretKey(const std::string& sharedSecret);
};
