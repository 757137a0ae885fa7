// Shared scene of the panel tests: a headless canvas with an event system, a toast pool, English
// texts, a fresh save, and the main screen's links replaced by recorders. It builds the buttons,
// texts and images that panels reference, and can pretend to be a phone so that the analytics
// events and a late advertisement reward can be seen.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/guide/guide_mask.h"
#include "game/main_screen/ui_main.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_android.h"
#include "game/services/sdk_manager.h"
#include "game/ui/base_panel.h"
#include "game/ui/generic_tip.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/tips_manager.h"
#include "tests/engine/ui/ui_test_support.h"

namespace panelstest {

using engine::Button;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

// One burst asked of the top bar.
struct Burst {
    std::string kind;  // "gold" or "diamond"
    Vector3 from;
    int count;
};

class PanelsTest : public engine::uitest::UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        engine::JavaBridge::Reset();
        engine::Application::SetPlatformForTesting(engine::RuntimePlatform::LinuxPlayer);
        UserData::Init();
        LocalizationManager::Instance().Init(Localization::ENG);
        // The panels talk to recorders here, not to a main screen.
        MainScreenLinks::Clear();
        MainScreenLinks::RefreshUI = [this] { ++refreshes; };
        MainScreenLinks::ShowAddGoldTween = [this](Vector3 from, int n, std::function<void()> cb) {
            bursts.push_back({"gold", from, n});
            if (n > 0) pendingBursts.push_back(std::move(cb));
        };
        MainScreenLinks::ShowAddDiamondTween = [this](Vector3 from, int n,
                                                      std::function<void()> cb) {
            bursts.push_back({"diamond", from, n});
            if (n > 0) pendingBursts.push_back(std::move(cb));
        };

        tipContainer = At("Tips", {540, 1600}, {10, 10});
        Ref<TipsManager> tips = GameObject::Create("TipsManager")->AddComponent<TipsManager>();
        tips->m_TipContainer = static_cast<engine::Transform*>(tipContainer);
        tips->m_TipPrefab = engine::ObjectTemplate::Make("Tip", [] {
            Ref<GameObject> tip = GameObject::Create<RectTransform>("Tip");
            Ref<GameObject> label = GameObject::Create<RectTransform>("Label", tip->transform());
            tip->AddComponent<GenericTip>()->m_Text = label->AddComponent<Text>();
            return tip;
        });
    }

    void TearDown() override {
        if (deliver) engine::Engine::Hook(engine::FramePhase::NativeMessages).Unsubscribe(deliver);
        engine::Application::SetPlatformForTesting(std::nullopt);
        engine::Resources::Clear();
        engine::JavaBridge::Reset();
        UiScene::TearDown();
    }

    // --- Building -----------------------------------------------------------------------------

    // A full-screen panel root (inactive, as panels wait in the scene) carrying T.
    template <typename T>
    T* MakePanel(const std::string& name) {
        RectTransform* root = Box(name, nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        Ref<T> panel = root->gameObject()->template AddComponent<T>();
        root->gameObject()->SetActive(false);
        return panel.get();
    }
    // A button with an image to hit, centred at a screen point.
    Ref<Button> MakeButton(const std::string& name, Vector2 at, RectTransform* parent,
                           Vector2 size = {200, 100}) {
        RectTransform* rt = At(name, at, size, parent);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->AddComponent<Button>();
    }
    Ref<Text> MakeText(const std::string& name, RectTransform* parent) {
        return At(name, {540, 200}, {300, 60}, parent)->gameObject()->AddComponent<Text>();
    }
    Ref<Image> MakeImage(const std::string& name, Vector2 at, RectTransform* parent,
                         Vector2 size = {100, 100}) {
        return At(name, at, size, parent)->gameObject()->AddComponent<Image>();
    }
    static RectTransform* RectOf(engine::Component* c) {
        return static_cast<RectTransform*>(c->transform());
    }

    // The tutorial overlay: a full-screen mask and a hand above it. It hides itself as it wakes.
    GuideManager* MakeGuide() {
        RectTransform* overlay =
            Box("Guide", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform* maskRect =
            Box("Mask", overlay, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        RectTransform* hand = At("Hand", {540, 1080}, {80, 80}, overlay);
        hand->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
        // The references are the editor's, in place before the overlay wakes.
        overlay->gameObject()->SetActive(false);
        Ref<GuideManager> guide = overlay->gameObject()->AddComponent<GuideManager>();
        guide->m_GuideMask = maskRect->gameObject()->AddComponent<GuideMask>();
        guide->m_HandeImgRT = hand;
        overlay->gameObject()->SetActive(true);
        return guide.get();
    }

    // Shows a panel as the main screen does, and lets its first frame run (the start step binds
    // its buttons).
    void Open(BasePanel* panel) {
        panel->Show();
        harness.Step();
    }
    void Tap(const Ref<Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->name() << " is hidden";
        Vector3 p = button->transform()->position();
        pointer.Tap({p.x, p.y});
    }
    static bool Shown(const engine::Component* c) { return c->gameObject()->activeInHierarchy(); }

    // --- Observing ----------------------------------------------------------------------------

    // Texts of the toasts playing now, oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < tipContainer->childCount(); ++i) {
            Ref<GenericTip> tip = tipContainer->GetChild(i)->GetComponent<GenericTip>();
            if (tip && tip->IsPlaying()) texts.push_back(tip->m_Text->text());
        }
        return texts;
    }
    // Lets every toast run out.
    void DrainToasts() { harness.StepSeconds(2.0); }
    // Lands every burst asked for so far, running their callbacks.
    void LandBursts() {
        std::vector<std::function<void()>> due;
        due.swap(pendingBursts);
        for (auto& cb : due)
            if (cb) cb();
    }

    // --- A phone ------------------------------------------------------------------------------

    // Pretends to run on Android with the SDK started, so that analytics events reach the
    // statistics class and a reward arrives only when the native side sends it.
    void BecomeAndroid(bool adReady = true) {
        engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
        auto settings = std::make_shared<AdManagerSettings>();
        engine::Resources::Register<AdManagerSettings>("AdManagerSettings", settings);
        AdManagerSettings::instance = nullptr;
        SDKManager::InitializeSDK();
        SetAdReady(adReady);
        engine::JavaBridge::ClearCalls();
        deliver = engine::Engine::Hook(engine::FramePhase::NativeMessages).Subscribe([] {
            engine::JavaBridge::DeliverNativeMessages([](const std::string& objectName,
                                                         const std::string& method,
                                                         const std::string& payload) {
                Ref<GameObject> target = GameObject::Find(objectName);
                if (!target) return false;
                bool received = false;
                for (int i = 0; i < target->componentCount(); ++i)
                    received |= target->GetComponentAt(i)->ReceiveMessage(method, payload);
                return received;
            });
        });
    }
    void SetAdReady(bool ready) {
        engine::JavaBridge::SetResult(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo",
                                      ready);
    }
    // The native side grants the pending reward, or reports that the video failed to play.
    void NativeReward() { Native("onRewardedVideoCompleted"); }
    void NativeFailedToPlay() { Native("EmitRewardedVideoFailedToPlayEvent"); }
    void Native(const std::string& method) {
        engine::JavaBridge::SendMessage("QuillonMobile", method, "state");
        harness.Step();
    }
    // Analytics event keys sent so far, in order.
    static std::vector<std::string> Events() {
        std::vector<std::string> keys;
        for (const engine::JavaCall& call :
             engine::JavaBridge::CallsTo(QuillonMobileAndroid::kStatisticsClass, "customEvent"))
            keys.push_back(std::get<std::string>(call.args.at(0)));
        return keys;
    }
    static std::size_t AdRequests() {
        return engine::JavaBridge::CallsTo(QuillonMobileAndroid::kAdManagerClass,
                                           "showRewardedVideoAd")
            .size();
    }

    int refreshes = 0;
    std::vector<Burst> bursts;
    std::vector<std::function<void()>> pendingBursts;
    RectTransform* tipContainer = nullptr;
    engine::Event<>::Connection deliver = 0;
};

// The texts the tests expect, in English.
inline const std::string kNoAd = "No available advertisement now";
inline const std::string kGot = "Get the reward!";
inline const std::string kFailed = "Fail to obtain the reward";
inline const std::string kNoDiamond = "Not enough Gold";
inline const std::string kNoGold = "Not enough money";
inline const std::string kNoSlot = "No free slot";

}  // namespace panelstest
