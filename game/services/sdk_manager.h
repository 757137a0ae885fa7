// SDKManager: what the game asks of the maker's native SDK: start-up, rewarded video
// advertisements with a completion and a failure action, and analytics events, with the calls
// that the game does not make (level statistics, notifications, store purchases). On a phone it
// goes through the SDK wrapper; everywhere else it answers by itself.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "game/services/order_ios.h"

class SDKManager {
  public:
    using Action = std::function<void()>;

    // Analytics event keys, read by the panels that send them.
    static inline const std::string Finish_Stage = "finish_stage";
    static inline const std::string FreeGun_Ad_Click = "freeGun_ad_click";
    static inline const std::string FreeGun_Ad_finish = "freeGun_ad_finish";
    static inline const std::string DoubleProfit_Ad_Click = "doubleProfit_ad_click";
    static inline const std::string DoubleProfit_Ad_Finish = "doubleProfit_ad_finish";
    static inline const std::string AutoMerge_Ad_Click = "autoMerge_ad_click";
    static inline const std::string AutoMerge_Ad_Finish = "autoMerge_ad_finish";
    static inline const std::string FiveTimes_Ad_Click = "fiveTimes_ad_click";
    static inline const std::string FiveTimes_Ad_Finish = "fiveTimes_ad_finish";
    static inline const std::string StageReward_Ad_Click = "stageReward_ad_click";
    static inline const std::string StageReward_Ad_Finish = "stageReward_ad_finish";
    static inline const std::string Revive_Ad_Click = "revive_ad_click";
    static inline const std::string Revive_Ad_Finish = "revive_ad_finish";
    static inline const std::string GunBox_Ad_Click = "gunBox_ad_click";
    static inline const std::string GunBox_Ad_Finish = "gunBox_ad_finish";

    // True on the Android and the iPhone player, where the native SDK is there to call.
    static bool IsPhone();
    static bool IsPhone(engine::RuntimePlatform platform);
    // Whether advertisements answer by themselves, without the SDK: in debug builds, and on every
    // platform but the phones. Analytics do not follow the debug flag.
    static bool AdsAnswerLocally(bool isDebug, engine::RuntimePlatform platform);

    // On a phone: starts the native SDK and subscribes the outcome handlers to the callback
    // object's events. Elsewhere nothing. A start-up the SDK refuses is logged; the game goes on.
    static void InitializeSDK();

    // Whether an advertisement can be shown. Off a phone (and in debug builds) always true; on a
    // phone the SDK's answer, asked afresh each call, or false when the SDK cannot be asked.
    static bool HasRewardedVideo(bool usePrevious = false);

    // Requests a rewarded advertisement. Off a phone (and in debug builds) finishAction runs
    // before this returns. On a phone the pair is kept (replacing a pending one, whose actions
    // then never run) until the reward runs finishAction or a failed-to-play report runs
    // failedAction; a close or a load failure leaves it pending. A request that cannot reach
    // the SDK runs failedAction at once.
    static void ShowRewardedVideoAd(Action finishAction, Action failedAction);

    // An analytics event with no labels (sent as "{}"), or with labels. Dropped off a phone;
    // an event the SDK cannot take is logged and dropped.
    static void CustomEvent(const std::string& key);
    static void CustomEvent(const std::string& key,
                            const std::map<std::string, std::string>& label);

    static void LoadRewardedVideoAd();
    // Answers whether a request was made since the last call, and forgets it.
    static bool IsBackFromAd();
    static void StartLevel(const std::string& levelName);
    static void FinishLevel(const std::string& levelName);
    static void FailLevel(const std::string& levelName);
    // A purchase statistic with the price; only the Android SDK can take it, so anywhere else
    // it is logged and dropped.
    static void BuyProduct(double price);
    static void SetLocalNotification(int id, const std::string& title, const std::string& content,
                                     int delayTime);
    static void CancelLocalNotification(int /*id*/) {}
    static void CancelAllLocalNotification() {}
    // Store purchases. Off a phone there is no store, so `failed` runs at once. On a phone the
    // pair is kept until the SDK reports the result ("1" is success).
    static void InternalPay(const std::string& productId, Action successed, Action failed);
    static void Subscription(const std::string& productId, Action successed, Action failed);
    // Android only: the purchase history of a kind, as a list of texts.
    static void QueryHistroyPurchases(
        const std::string& skuType, std::function<void(const std::vector<std::string>&)> callback);
    // iPhone only: the restored purchases.
    static void Restore(std::function<void(const std::vector<OrderiOS>&)> callback);

    // The outcome handlers, subscribed by InitializeSDK.
    static void OnPayResult(const std::string& result);
    static void OnPHistoryPurchase(const std::string& result);
    static void OnRestoreResult(const std::vector<OrderiOS>& orders);
    static void OnRewardedVideoLoaded(const std::string& /*arg*/) {}
    static void OnRewardedVideoLoadedCache(const std::string& /*arg*/) {}
    static void OnRewardedVideoFailed(const std::string& /*args1*/, const std::string& /*args2*/) {}
    static void OnRewardedVideoShown(const std::string& /*arg*/) {}
    static void OnRewardedVideoClicked(const std::string& /*arg*/) {}
    static void OnRewardedVideoExpired(const std::string& /*arg*/) {}
    static void OnRewardedVideoFailedToPlay(const std::string& args1, const std::string& args2);
    static void OnRewardedVideoReceivedReward(const std::string& args1, const std::string& args2,
                                              float param);
    static void OnRewardedVideoClosed(const std::string& arg);

    // The purchase history texts of a JSON array of texts; a malformed or wrongly typed answer is
    // logged and gives an empty list.
    static std::vector<std::string> ParseHistory(const std::string& result);

  private:
    static void StartPay(const std::string& productId, Action successed, Action failed,
                         bool subscription);

    static inline Action paySuccess;
    static inline Action payFailed;
    static inline std::function<void(const std::vector<std::string>&)> queryCallback;
    static inline std::function<void(const std::vector<OrderiOS>&)> restoreCallback;
    static inline Action onShowRewardedVideoFinish;
    static inline Action onShowRewardedVideoFailed;
    static inline bool rewardVideoPlayCompleted = false;
    static inline bool isBackFromAd = false;
    // Set at load time: a reset of the engine forgets the callbacks waiting on the platform and
    // the advert flags.
    static const bool resetHooked;
};
