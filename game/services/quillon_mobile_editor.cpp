// QuillonMobileEditor: the desktop answers. Every operation first makes sure of the callback
// object; those the desktop has no answer for do nothing else.
#include "game/services/quillon_mobile_editor.h"

#include <nlohmann/json.hpp>

#include "engine/core/routine.h"
#include "game/services/quillon_mobile_manger.h"

namespace {

using Manager = engine::Ref<QuillonMobileManger>;

using LoadedEvent = QuillonMobileManger::TextEvent QuillonMobileManger::*;

// A load answers with its own name.
engine::Routine AnswerLoad(Manager manager, LoadedEvent loaded, std::string name) {
    // The answer waits one step, so the caller's load request returns before its event is raised.
    // The coroutine takes manager and name by value, so both live in its frame across this wait; a
    // reference or a char pointer to a caller's buffer could be stale by then.
    co_await nullptr;
    (manager.get()->*loaded).Invoke(name);
}

// Plays a whole successful viewing without any input: shown, then after one more wait the reward
// and the close. No failure event is ever raised from here.
engine::Routine AnswerRewardedShow(Manager manager) {
    co_await nullptr;
    manager->MOnRewardedVideoShownEvent.Invoke("");
    co_await nullptr;
    // The reward is raised before the close and in the same step, so a subscriber that reacts to
    // the close already knows of the reward. The amount 1.0 matches what the phone callbacks of
    // QuillonMobileManger report.
    manager->MOnRewardedVideoReceivedRewardEvent.Invoke("", "", 1.0f);
    manager->MOnRewardedVideoClosedEvent.Invoke("");
}

// Has the same two waits as the rewarded answer, but there is no reward between shown and
// dismissed.
engine::Routine AnswerInterstitialShow(Manager manager) {
    co_await nullptr;
    manager->MOnInterstitialShownEvent.Invoke("");
    co_await nullptr;
    manager->MOnInterstitialDismissedEvent.Invoke("");
}

// Starts an answer on the callback object, whose routines end with it.
void Answer(engine::Routine (*routine)(Manager)) {
    // The handle is fetched once and used both as the routine's argument and as its owner, so the
    // events are raised on the very component that runs the routine.
    Manager manager = QuillonMobileManger::Instance();
    manager->StartCoroutine(routine(manager));
}

// Logs the name at once and raises it as the event's text later. The member pointer picks the
// event, so the rewarded and interstitial loads share one routine.
void Load(LoadedEvent loaded, const char* name) {
    QuillonMobileBase::QuillonLog(name);
    Manager manager = QuillonMobileManger::Instance();
    manager->StartCoroutine(AnswerLoad(manager, loaded, name));
}

}  // namespace

// The ids and the advertisement JSON are ignored; both overloads come down to the same step.
void QuillonMobileEditor::InitializeSdk(const std::string&, const std::string&, const std::string&,
                                        const std::string&) {
    InitManager();
}

void QuillonMobileEditor::InitializeSdk() { InitManager(); }

void QuillonMobileEditor::_LoadRewardedVideoAd() {
    InitManager();
    Load(&QuillonMobileManger::MOnRewardedVideoLoadedEvent, "_LoadRewardedVideoAd");
}

void QuillonMobileEditor::_ShowRewardedVideoAd() {
    InitManager();
    QuillonLog("_ShowRewardedVideoAd");
    Answer(&AnswerRewardedShow);
}

// The advertisement id is dropped, so every id gives the same sequence of events.
void QuillonMobileEditor::_ShowRewardedVideoAd(const std::string&) { _ShowRewardedVideoAd(); }

void QuillonMobileEditor::_LoadInterstitialAd() {
    InitManager();
    Load(&QuillonMobileManger::MOnInterstitialLoadedEvent, "_LoadInterstitialAd");
}

void QuillonMobileEditor::_ShowInterstitialAd() {
    InitManager();
    QuillonLog("_ShowInterstitialAd");
    Answer(&AnswerInterstitialShow);
}

// Leaves only a log line with the position; the size is ignored and no banner event is raised.
void QuillonMobileEditor::_LoadAndShowBannerAd(AdPosition adPostion, AdSize) {
    InitManager();
    QuillonLog("_LoadAndShowBannerAd--" + PositionName(adPostion));
}

void QuillonMobileEditor::_LoadAndShowBannerAd(AdPosition adPostion) {
    _LoadAndShowBannerAd(adPostion, AdSize::H_50);
}

// Two ids a and b are logged as ["a","b"], and an empty list as []. The parentheses matter: brace
// initialisation could wrap the list in a second array. dump() throws when an id is not valid
// UTF-8.
void QuillonMobileEditor::_querySkuDetail(const std::vector<std::string>& skus) {
    InitManager();
    QuillonLog(nlohmann::json(skus).dump());
}

// The desktop has no statistics, notifications, login, sharing or store.
void QuillonMobileEditor::_HideBannerAd() { InitManager(); }
void QuillonMobileEditor::onPause() { InitManager(); }
void QuillonMobileEditor::onResume() { InitManager(); }
void QuillonMobileEditor::_CustomEvent(const std::string&,
                                       const std::map<std::string, std::string>&) {
    InitManager();
}
void QuillonMobileEditor::_StartLevel(const std::string&) { InitManager(); }
void QuillonMobileEditor::_FinishLevel(const std::string&) { InitManager(); }
void QuillonMobileEditor::_FailLevel(const std::string&) { InitManager(); }
void QuillonMobileEditor::_buyProduct(double) { InitManager(); }
void QuillonMobileEditor::_buyProductEvent(const std::string&) { InitManager(); }
void QuillonMobileEditor::_Pay(double, int, double) { InitManager(); }
void QuillonMobileEditor::_PayItem(double, int, const std::string&, int, double) { InitManager(); }
void QuillonMobileEditor::_Buy(const std::string&, int, double) { InitManager(); }
void QuillonMobileEditor::_Use(const std::string&, int, double) { InitManager(); }
void QuillonMobileEditor::_Bonus(double, int) { InitManager(); }
void QuillonMobileEditor::_BonusItem(const std::string&, int, double, int) { InitManager(); }
void QuillonMobileEditor::_SetLocalNotification(int, const std::string&, const std::string&, int) {
    InitManager();
}
void QuillonMobileEditor::_CancelLocalNotification(int) { InitManager(); }
void QuillonMobileEditor::_CancelAllLocalNotification() { InitManager(); }
void QuillonMobileEditor::_LoginUseFacebook() { InitManager(); }
void QuillonMobileEditor::_ShareText(const std::string&) { InitManager(); }
void QuillonMobileEditor::_InternalPay(const std::string&) { InitManager(); }
void QuillonMobileEditor::Subscription(const std::string&) { InitManager(); }
void QuillonMobileEditor::CheckPurchases(const std::string&) { InitManager(); }
void QuillonMobileEditor::QueryPurchases(const std::string&) { InitManager(); }
void QuillonMobileEditor::QueryHistoryPurchases(const std::string&) { InitManager(); }
void QuillonMobileEditor::_Restore() { InitManager(); }
void QuillonMobileEditor::_InitApplePaySharedSecretKey(const std::string&) { InitManager(); }
