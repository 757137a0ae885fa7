// Shared set-up of the service tests: a headless engine with an in-memory store, the Java-bridge
// stand-in reset, the platform chosen per test, the settings asset registered, and the native
// messages delivered to their scene object once a frame, as on a phone.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "game/core/user_data.h"
#include "game/services/ad_manager_settings.h"

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::JavaBridge::Reset();
        engine::Application::SetPlatformForTesting(engine::RuntimePlatform::LinuxPlayer);
        engine::Resources::Clear();
        harness.LoadScene([] {});
        deliver = engine::Engine::Hook(engine::FramePhase::NativeMessages).Subscribe([] {
            engine::JavaBridge::DeliverNativeMessages([](const std::string& objectName,
                                                         const std::string& method,
                                                         const std::string& payload) {
                engine::Ref<engine::GameObject> target = engine::GameObject::Find(objectName);
                if (!target) return false;
                bool received = false;
                for (int i = 0; i < target->componentCount(); ++i) {
                    if (target->GetComponentAt(i)->ReceiveMessage(method, payload)) {
                        received = true;
                    }
                }
                return received;
            });
        });
    }

    void TearDown() override {
        engine::Engine::Hook(engine::FramePhase::NativeMessages).Unsubscribe(deliver);
        engine::Application::SetPlatformForTesting(std::nullopt);
        engine::Resources::Clear();
        engine::JavaBridge::Reset();
    }

    void SetPlatform(engine::RuntimePlatform platform) {
        engine::Application::SetPlatformForTesting(platform);
    }

    // Registers a settings asset as content does and answers it for changes.
    std::shared_ptr<AdManagerSettings> RegisterSettings() {
        auto settings = std::make_shared<AdManagerSettings>();
        engine::Resources::Register<AdManagerSettings>("AdManagerSettings", settings);
        AdManagerSettings::instance = nullptr;
        return settings;
    }

    // Sends a message from the native side and runs the frame that delivers it.
    void Native(const std::string& method, const std::string& payload = {}) {
        engine::JavaBridge::SendMessage("QuillonMobile", method, payload);
        harness.Step();
    }

    // The outgoing method calls (static and instance) of one class, in order.
    static std::vector<engine::JavaCall> MethodCalls(std::string_view className) {
        std::vector<engine::JavaCall> found;
        for (const engine::JavaCall& call : engine::JavaBridge::calls()) {
            const bool method = call.kind == engine::JavaCallKind::Static ||
                                call.kind == engine::JavaCallKind::Instance;
            if (method && call.className == className) found.push_back(call);
        }
        return found;
    }

    // The messages of one type logged while `capture` lived, in order.
    static std::vector<std::string> Messages(const engine::LogCapture& capture,
                                             engine::LogType type = engine::LogType::Log) {
        std::vector<std::string> found;
        for (const engine::LogEntry& entry : capture.entries()) {
            if (entry.type == type) found.push_back(entry.message);
        }
        return found;
    }

    engine::testing::Harness harness;
    engine::Event<>::Connection deliver = 0;
};
