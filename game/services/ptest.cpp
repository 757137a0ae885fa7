// Ptest: building the test screen and following the SDK's answers.
#include "game/services/ptest.h"

#include <exception>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/quillon_mobile.h"
#include "game/services/quillon_mobile_manger.h"

namespace {

constexpr float kButtonWidth = 480.0f;
constexpr float kButtonHeight = 120.0f;
constexpr float kButtonGap = 20.0f;

std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void Ptest::Append(const std::string& line) {
    if (text) text->SetText(text->text() + line + "\n");
}

void Ptest::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    engine::Ref<engine::GameObject> ui = engine::GameObject::Find("Canvas/QuillonUI");
    if (ui) {
        text = ui->GetComponent<engine::Text>();
        if (auto* rect = engine::RectTransform::From(ui->transform())) {
            rect->SetSizeDelta({static_cast<float>(engine::Screen::width()),
                                static_cast<float>(engine::Screen::height())});
        }
    }

    try {
        QuillonMobile::InitializeSdk();
    } catch (const std::exception& e) {
        Append(std::string("InitializeSdk failed: ") + e.what());
    }

    engine::Ref<QuillonMobileManger> manager = QuillonMobileManger::Instance();
    engine::Ref<Ptest> self(this);
    const auto line = [self](const std::string& what) {
        if (self) self->Append(what);
    };
    manager->MOnRewardedVideoLoadedEvent.Subscribe(
        [line](const std::string& a) { line("RewardedVideoLoaded: " + a); });
    manager->MOnRewardedVideoFailedEvent.Subscribe(
        [line](const std::string& a, const std::string& b) {
            line("RewardedVideoFailed: " + a + " " + b);
        });
    manager->MOnRewardedVideoShownEvent.Subscribe(
        [line](const std::string& a) { line("RewardedVideoShown: " + a); });
    manager->MOnRewardedVideoReceivedRewardEvent.Subscribe(
        [line](const std::string& a, const std::string& b, float amount) {
            line("RewardedVideoReceivedReward: " + a + " " + b + " " + Number(amount));
        });
    manager->MOnRewardedVideoClosedEvent.Subscribe(
        [line](const std::string& a) { line("RewardedVideoClosed: " + a); });
    manager->MOnInterstitialLoadedEvent.Subscribe(
        [line](const std::string& a) { line("InterstitialLoaded: " + a); });
    manager->MOnInterstitialFailedEvent.Subscribe(
        [line](const std::string& a, const std::string& b) {
            line("InterstitialFailed: " + a + " " + b);
        });
    manager->MOnInterstitialDismissedEvent.Subscribe(
        [line](const std::string& a) { line("InterstitialDismissed: " + a); });
    manager->MOnAdLoadedEvent.Subscribe([line](const std::string& a, float height) {
        line("BannerLoaded: " + a + " " + Number(height));
    });
    manager->MloginUseFacebookEvent.Subscribe(
        [line](const std::string& a) { line("FacebookLogin: " + a); });

    MakeButton(0, kButtons[0], [] { QuillonMobile::_LoadRewardedVideoAd(); });
    MakeButton(1, kButtons[1], [] { QuillonMobile::_LoadInterstitialAd(); });
    MakeButton(2, kButtons[2], [] {
        QuillonMobile::_LoadAndShowBannerAd(QuillonMobileBase::AdPosition::BottomCenter);
    });
    MakeButton(3, kButtons[3], [line] {
        if (QuillonMobile::_HasRewardedVideo()) {
            QuillonMobile::_ShowRewardedVideoAd();
        } else {
            line("no rewarded video ready");
        }
    });
    MakeButton(4, kButtons[4], [] { QuillonMobile::_ShowInterstitialAd(); });
    MakeButton(5, kButtons[5], [] { QuillonMobile::_LoginUseFacebook(); });
}

void Ptest::MakeButton(int row, const char* label, std::function<void()> action) {
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    engine::Ref<engine::GameObject> object =
        engine::GameObject::Create<engine::RectTransform>(label, canvas->transform());
    auto* rect = engine::RectTransform::From(object->transform());
    // A column down the left edge, from the top.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({kButtonWidth, kButtonHeight});
    rect->SetAnchoredPosition(
        {kButtonGap, -kButtonGap - static_cast<float>(row) * (kButtonHeight + kButtonGap)});
    object->AddComponent<engine::Image>();
    engine::Ref<engine::Button> button = object->AddComponent<engine::Button>();

    engine::Ref<engine::GameObject> caption =
        engine::GameObject::Create<engine::RectTransform>("Text", object->transform());
    auto* captionRect = engine::RectTransform::From(caption->transform());
    captionRect->SetAnchorMin({0, 0});
    captionRect->SetAnchorMax({1, 1});
    captionRect->SetSizeDelta({0, 0});
    engine::Ref<engine::Text> captionText = caption->AddComponent<engine::Text>();
    captionText->SetText(label);
    captionText->SetAlignment(engine::TextAnchor::MiddleCenter);
    captionText->SetRaycastTarget(false);

    engine::Ref<Ptest> self(this);
    button->onClick.Subscribe([self, label = std::string(label), action = std::move(action)] {
        if (!self) return;
        self->Append(label);
        try {
            action();
        } catch (const std::exception& e) {
            self->Append(label + " failed: " + e.what());
        }
    });
}
