// QuillonMobileContent: the start-up parameters of the advertisement SDK, read from the settings
// asset "AdManagerSettings": the advertisement-id JSON and the app ids of the Android build.
#pragma once

#include <string>

class QuillonMobileContent {
  public:
    // The Android unit ids as compact JSON: {"bannerIds":[...],"interstIds":[...],"videoIds":[...]}
    // in this key order; an unset list is null. Logged once per call. Without the settings asset
    // all three lists are null.
    static std::string AdJsonString();
    // These answer the empty text without the settings asset, except the display name, which
    // then answers its default.
    static std::string FacebookAppid();
    static std::string UmengAppid();
    static std::string Admob_appid();
    static std::string FacebookDisplayName();
    static std::string Channel();
    static std::string AppsFlyerAppid();
    // The attribution developer key from the settings asset; empty when none is set. It is never
    // logged.
    static std::string APPSFLYER_DEV_KEY();
};
