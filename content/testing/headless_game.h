// HeadlessGame: the surroundings the game scene runs in without a window, shared by the scene
// tests and the benchmarks: the logical screen, an English desktop player on a fixed day
// (2024-03-05, noon) and all content registered; the game's own state starts fresh with every
// reset of the engine. Leave undoes what Enter set and tears the engine down again.
#pragma once

#include <cstdint>
#include <optional>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/resources/resources.h"

namespace headless_game {

inline void Enter() {
    engine::Screen::SetSize(1080, 2160);
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::LinuxPlayer);
    engine::Application::SetSystemLanguageForTesting(engine::SystemLanguage::English);
    engine::JavaBridge::Reset();
    const std::int64_t ticks = engine::WallClock::FromDateTime(2024, 3, 5, 12);
    engine::WallClock::SetNowProvider([ticks] { return ticks; });
    RegisterContent();
}

inline void Leave() {
    engine::Engine::Reset();
    engine::WallClock::SetNowProvider({});
    engine::Application::SetPlatformForTesting(std::nullopt);
    engine::Application::SetSystemLanguageForTesting(std::nullopt);
    engine::JavaBridge::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Resources::Clear();
}

}  // namespace headless_game
