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

// Builds a developer screen in Start: it finds the output text, starts the SDK, subscribes to the
// callback object's events and then lays out six buttons. A click writes its label and makes one
// wrapper call; the SDK's answer comes back later as an event, whose handler adds another line.
// Append is the meeting point of both directions. The text is looked up first because Append drops
// lines while there is none. Event and button listeners share one list of connections.
constexpr float kButtonWidth = 480.0f;
constexpr float kButtonHeight = 120.0f;
constexpr float kButtonGap = 20.0f;

std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Without a text element the line is dropped, so callers need no check of their own.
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

    // A bridge error is caught here so that the listeners and buttons below are still set up. A
    // missing settings asset does not throw: InitializeSdk logs it to the engine's log and
    // returns, so no line appears on this screen.
    try {
        QuillonMobile::InitializeSdk();
    } catch (const std::exception& e) {
        Append(std::string("InitializeSdk failed: ") + e.what());
    }

    engine::Ref<QuillonMobileManger> manager = QuillonMobileManger::Instance();
    // The test screen keeps its connections, so no listener outlives it.
    const auto line = [this](const std::string& what) { Append(what); };
    // Handlers copy the small lambda instead of referring to it, because it is a local of Start
    // and they run after Start has returned.
    connections.push_back(manager->MOnRewardedVideoLoadedEvent.Connect(
        [line](const std::string& a) { line("RewardedVideoLoaded: " + a); }));
    connections.push_back(manager->MOnRewardedVideoFailedEvent.Connect(
        [line](const std::string& a, const std::string& b) {
            line("RewardedVideoFailed: " + a + " " + b);
        }));
    connections.push_back(manager->MOnRewardedVideoShownEvent.Connect(
        [line](const std::string& a) { line("RewardedVideoShown: " + a); }));
    connections.push_back(manager->MOnRewardedVideoReceivedRewardEvent.Connect(
        [line](const std::string& a, const std::string& b, float amount) {
            line("RewardedVideoReceivedReward: " + a + " " + b + " " + Number(amount));
        }));
    connections.push_back(manager->MOnRewardedVideoClosedEvent.Connect(
        [line](const std::string& a) { line("RewardedVideoClosed: " + a); }));
    connections.push_back(manager->MOnInterstitialLoadedEvent.Connect(
        [line](const std::string& a) { line("InterstitialLoaded: " + a); }));
    connections.push_back(manager->MOnInterstitialFailedEvent.Connect(
        [line](const std::string& a, const std::string& b) {
            line("InterstitialFailed: " + a + " " + b);
        }));
    connections.push_back(manager->MOnInterstitialDismissedEvent.Connect(
        [line](const std::string& a) { line("InterstitialDismissed: " + a); }));
    connections.push_back(
        manager->MOnAdLoadedEvent.Connect([line](const std::string& a, float height) {
            line("BannerLoaded: " + a + " " + Number(height));
        }));
    connections.push_back(manager->MloginUseFacebookEvent.Connect(
        [line](const std::string& a) { line("FacebookLogin: " + a); }));

    // The row number sets the button's place in the column and matches its index in kButtons, so
    // both change together.
    MakeButton(0, kButtons[0], [] { QuillonMobile::_LoadRewardedVideoAd(); });
    MakeButton(1, kButtons[1], [] { QuillonMobile::_LoadInterstitialAd(); });
    // The overload without a size picks H_50, so the SDK receives position 5 and height 50.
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

// Without a canvas no button is made, and the rest of the screen carries on.
void Ptest::MakeButton(int row, const char* label, std::function<void()> action) {
    engine::Ref<engine::GameObject> canvas = engine::GameObject::Find("Canvas");
    if (!canvas) return;
    engine::Ref<engine::GameObject> object =
        engine::GameObject::Create<engine::RectTransform>(label, canvas->transform());
    auto* rect = engine::RectTransform::From(object->transform());
    // A column down the left edge, from the top.
    rect->SetAnchorMin({0, 1});
    // Anchors and pivot all sit at the top left, so the position below is the distance from the
    // canvas corner to the button's own corner.
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({kButtonWidth, kButtonHeight});
    // Y grows upwards, hence the minus signs. Each row takes 120 + 20 = 140 units: row 0 starts at
    // -20, row 1 at -160 and row 5 at -720.
    rect->SetAnchoredPosition(
        {kButtonGap, -kButtonGap - static_cast<float>(row) * (kButtonHeight + kButtonGap)});
    object->AddComponent<engine::Image>();
    engine::Ref<engine::Button> button = object->AddComponent<engine::Button>();

    engine::Ref<engine::GameObject> caption =
        engine::GameObject::Create<engine::RectTransform>("Text", object->transform());
    auto* captionRect = engine::RectTransform::From(caption->transform());
    // Anchors on opposite corners with a zero size delta make the caption exactly as large as the
    // button.
    captionRect->SetAnchorMin({0, 0});
    captionRect->SetAnchorMax({1, 1});
    captionRect->SetSizeDelta({0, 0});
    engine::Ref<engine::Text> captionText = caption->AddComponent<engine::Text>();
    captionText->SetText(label);
    captionText->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must not become the pointer's target itself.
    captionText->SetRaycastTarget(false);

    // The closure owns a string copy of the label and the moved action, as it outlives this call.
    // The label is written before the action runs, so an answer given during the call appears
    // below its click.
    connections.push_back(
        button->onClick.Connect([this, label = std::string(label), action = std::move(action)] {
            Append(label);
            try {
                action();
            } catch (const std::exception& e) {
                Append(label + " failed: " + e.what());
            }
        }));
}
