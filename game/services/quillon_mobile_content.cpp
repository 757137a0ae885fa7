// QuillonMobileContent: the getters over the settings asset, and the advertisement-id JSON.
#include "game/services/quillon_mobile_content.h"

#include <nlohmann/json.hpp>

#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_base.h"

namespace {

// Turns the settings asset into the strings that InitializeSdk hands to the SDK. Each getter
// fetches the asset anew and has a fallback for its absence, so callers need no check. In the
// JSON, an unset id list becomes null while a set but empty one becomes [], and the two stay
// distinct.
nlohmann::ordered_json IdArray(const AdManagerSettings::IdList& ids) {
    if (!ids) return nullptr;
    return nlohmann::ordered_json(*ids);
}

}  // namespace

std::string QuillonMobileContent::AdJsonString() {
    const std::shared_ptr<AdManagerSettings> settings = AdManagerSettings::Instance();
    // Stands in for each list when the asset is missing, so all three keys are still written, with
    // null values.
    const AdManagerSettings::IdList none;
    // An ordered object keeps the keys in the order the SDK documents them.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // With banner ids a and b, an empty interstitial list and no video list, the result is
    // {"bannerIds":["a","b"],"interstIds":[],"videoIds":null}.
    json["bannerIds"] = IdArray(settings ? settings->AndroidBannerID : none);
    json["interstIds"] = IdArray(settings ? settings->AndroidInterstitialID : none);
    json["videoIds"] = IdArray(settings ? settings->AndroidVideoID : none);
    std::string text = json.dump();
    QuillonMobileBase::QuillonLog("json字符串的值" + text);
    return text;
}

std::string QuillonMobileContent::FacebookAppid() {
    const auto settings = AdManagerSettings::Instance();
    return settings ? settings->AndroidFacebookID : std::string();
}

std::string QuillonMobileContent::UmengAppid() {
    const auto settings = AdManagerSettings::Instance();
    return settings ? settings->AndroidUmengAppid : std::string();
}

std::string QuillonMobileContent::Admob_appid() {
    const auto settings = AdManagerSettings::Instance();
    return settings ? settings->TevAndroidAdmobId : std::string();
}

// Falls back to the default held by a newly constructed settings object, so that default is
// defined in one place.
std::string QuillonMobileContent::FacebookDisplayName() {
    const auto settings = AdManagerSettings::Instance();
    return settings ? settings->AndroidFacebookDisplayname
                    : AdManagerSettings().AndroidFacebookDisplayname;
}

std::string QuillonMobileContent::Channel() { return "GooglePlay"; }

std::string QuillonMobileContent::AppsFlyerAppid() { return "GooglePlay"; }

std::string QuillonMobileContent::APPSFLYER_DEV_KEY() {
    const auto settings = AdManagerSettings::Instance();
    return settings ? settings->AppsFlyerDevKey : std::string();
}
