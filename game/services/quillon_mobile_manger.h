// QuillonMobileManger: the callback object "QuillonMobile" of the advertisement SDK wrapper. The
// SDK answers by sending a message (a method name and one text) to that object; each message
// logs its line and raises a typed event that the game subscribes to. It also passes the
// application's pause and resume on to the SDK.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/order_ios.h"

class QuillonMobileManger : public engine::Component {
  public:
    // The name of the callback object, which the SDK addresses its messages to.
    static constexpr const char* kObjectName = "QuillonMobile";

    QuillonMobileManger();

    // The component, creating the object "QuillonMobile" (kept across scene loads) on first use.
    static engine::Ref<QuillonMobileManger> Instance();
    // Starts the SDK with the advertisement-id JSON and the app ids of the settings asset.
    void Initialize();

    using TextEvent = engine::Event<const std::string&>;
    using TwoTextEvent = engine::Event<const std::string&, const std::string&>;

    // Raising an event with no subscriber does nothing. Subscribe and Unsubscribe of each event
    // are its subscribe and unsubscribe operations.
    TextEvent MloginUseFacebookEvent;
    TextEvent MOnConversionDataEvent;
    TextEvent MOnImpressionDataEvent;
    TextEvent MOnSkuDetailEvent;
    TextEvent MloginDidCompleteEvent;
    // The availability answer as a map; empty when the SDK's text is not a JSON object.
    engine::Event<const std::map<std::string, nlohmann::json>&> MhasRewardedVideoEvent;
    // The restored purchases; empty when the SDK's text is not a well-formed list of orders.
    engine::Event<const std::vector<OrderiOS>&> RestoreResultEvent;
    TextEvent MOnPurchaseEvent;
    TextEvent MOnPHistoryPurchaseEvent;
    TextEvent MOnPayResultEvent;
    engine::Event<const std::string&, float> MOnAdLoadedEvent;
    TwoTextEvent MOnAdFailedEvent;
    TextEvent MOnAdClickedEvent;
    TextEvent MOnInterstitialLoadedEvent;
    TwoTextEvent MOnInterstitialFailedEvent;
    TextEvent MOnInterstitialDismissedEvent;
    TextEvent MOnInterstitialShownEvent;
    TextEvent MOnInterstitialClickedEvent;
    TextEvent MOnRewardedVideoLoadedEvent;
    TextEvent MOnRewardedVideoLoadedCacheEvent;
    TwoTextEvent MOnRewardedVideoFailedEvent;
    TextEvent MOnRewardedVideoShownEvent;
    TextEvent MOnRewardedVideoClickedEvent;
    TextEvent MOnRewardedVideoExpiredEvent;
    TwoTextEvent MOnRewardedVideoFailedToPlayEvent;
    engine::Event<const std::string&, const std::string&, float>
        MOnRewardedVideoReceivedRewardEvent;
    TextEvent MOnRewardedVideoClosedEvent;

    // Messages of the Android SDK. Those without a parameter ignore the message's text.
    void onRewardedVideoLoadSuccess();
    void onRewardedVideoLoadFailure(const std::string& errorMsg);
    void onRewardedVideoStarted();
    void onRewardedVideoClicked();
    void onRewardedVideoCompleted();
    void onRewardedVideoClosed();
    void onInterstitialLoaded();
    void onInterstitialFailed(const std::string& errorMsg);
    void onInterstitialShown();
    void onInterstitialClicked();
    void onInterstitialDismissed();
    void onBannerLoaded();
    void onBannerFailed(const std::string& errorMsg);
    void onBannerClicked();
    void Purchase(const std::string& json);
    void SkuDetail(const std::string& json);
    void HistoryPurchase(const std::string& json);

    // Messages of the iPhone SDK.
    void rewardedVideoDidLoadAd(const std::string& stateStr);
    void rewardedVideoDidFailToLoadWithMsg(const std::string& stateStr);
    void rewardedVideoDidAppear(const std::string& stateStr);
    void rewardedVideoDidReceiveTapEvent(const std::string& stateStr);
    void rewardedVideoAdShouldReward(const std::string& stateStr);
    void rewardedVideoDidDisappear(const std::string& stateStr);
    void interstitialDidLoadAd(const std::string& stateStr);
    void interstitialDidFailToLoadWithMsg(const std::string& stateStr);
    void interstitialDidAppear(const std::string& stateStr);
    void interstitialDidReceiveTapEvent(const std::string& stateStr);
    void interstitialDidDisappear(const std::string& stateStr);
    void bannerDidLoadAd(const std::string& stateStr);
    void bannerDidFailToLoadWithMsg(const std::string& stateStr);
    void bannerDidReceiveTapEvent(const std::string& stateStr);
    void internalPayResult(const std::string& stateStr);
    void restoreResult(const std::string& json);

    // Messages of either SDK, without a log line.
    void hasRewardedVideo(const std::string& json);
    void loginDidComplete(const std::string& json);
    void loginUseFacebookDidComplete(const std::string& data);
    void ConversionData(const std::string& data);
    void ImpressionData(const std::string& data);

    // Emitters that the SDK also reaches by message; these three events have no other source.
    void EmitRewardedVideoLoadedCacheEvent(const std::string& text);
    void EmitRewardedVideoExpiredEvent(const std::string& text);
    void EmitRewardedVideoFailedToPlayEvent(const std::string& text);

    // The orders of a restore result: a JSON array of objects whose "orderId", "purchaseTime"
    // and "productId" are texts. Anything else is logged and gives no orders at all.
    static std::vector<OrderiOS> ParseOrders(const std::string& json);

  protected:
    void OnApplicationPause(bool paused) override;

  private:
    static engine::Ref<QuillonMobileManger> instance;
    // Set at load time: a reset of the engine drops the handle with the scene.
    static const bool resetHooked;
};
