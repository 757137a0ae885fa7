// A stand-in phone for tests of rewarded advertisements: the program pretends to run on Android
// with the SDK started and an advertisement ready, so that a reward arrives only when the native
// side sends it, and each frame drains the native messages as the desktop shell does.
#pragma once

#include "engine/base/event.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/shell/desktop_shell.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/quillon_mobile_android.h"
#include "game/services/sdk_manager.h"

class AndroidRewards {
  public:
    AndroidRewards() = default;
    AndroidRewards(const AndroidRewards&) = delete;
    AndroidRewards& operator=(const AndroidRewards&) = delete;
    ~AndroidRewards() { Leave(); }

    // Becomes Android; a second call changes nothing more.
    void Become() {
        engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
        AdManagerSettings::instance = nullptr;
        SDKManager::InitializeSDK();
        engine::JavaBridge::SetResult(QuillonMobileAndroid::kAdManagerClass, "hasRewardedVideo",
                                      true);
        if (!deliver_)
            deliver_ = engine::Engine::Hook(engine::FramePhase::NativeMessages).Subscribe([] {
                engine::JavaBridge::DeliverNativeMessages(
                    &engine::DesktopShell::DispatchNativeMessage);
            });
    }
    // Queues the native side's report that the advertisement was watched to the end; it reaches
    // the game in the next frame.
    static void SendReward() {
        engine::JavaBridge::SendMessage("QuillonMobile", "onRewardedVideoCompleted", "state");
    }
    // Stops draining native messages and drops the settings asset read on the way in.
    void Leave() {
        if (deliver_)
            engine::Engine::Hook(engine::FramePhase::NativeMessages).Unsubscribe(deliver_);
        deliver_ = 0;
        AdManagerSettings::instance = nullptr;
    }

  private:
    engine::Event<>::Connection deliver_ = 0;
};
