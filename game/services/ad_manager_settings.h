// AdManagerSettings: the settings asset "AdManagerSettings" of the advertisement SDK wrapper, with
// the advertisement unit ids and the app ids per platform. Content registers it for Resources.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdManagerSettings {
  public:
    // A list of unit ids that the asset may leave unset; an unset list is written to the SDK as
    // null, an empty one as [].
    using IdList = std::optional<std::vector<std::string>>;

    // The loaded asset, kept after the first successful load. A reset of the engine
    // clears it, so the next run loads it again.
    static std::shared_ptr<AdManagerSettings> instance;

    IdList iOSBannerID;
    IdList iOSInterstitialID;
    IdList iOSVideoID;
    IdList AndroidBannerID;
    IdList AndroidInterstitialID;
    IdList AndroidVideoID;
    // Seconds the SDK waits before it shows the same advertisement again.
    int RepeatTime = 120;
    std::string TevIosAdmobId;
    std::string AppleID;
    std::string iOSUmengAppid;
    std::string iOSFacebookID;
    std::string iOSFacebookDisplayname = "ios";
    std::string TevAndroidAdmobId;
    std::string AndroidUmengAppid;
    std::string AndroidFacebookID;
    std::string AndroidFacebookDisplayname = "Android";
    // The attribution service's developer key. It belongs to the build's settings and is never
    // written into the program; empty until a build fills it in.
    std::string AppsFlyerDevKey;

    // The asset "AdManagerSettings" from the resources, loaded on first use; null when the
    // resources hold none (the caller decides what to do without it).
    static std::shared_ptr<AdManagerSettings> Instance();
};
