// HeadlessGame: the surroundings the game scene runs in without a window, shared by the scene
// tests and the benchmarks: the logical screen, an English desktop player on a fixed day
// (2024-03-05, noon), fresh saved-data caches and all content registered. Leave undoes what
// Enter set and tears the engine down again.
#pragma once

#include <cstdint>
#include <optional>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/resources/resources.h"
#include "engine/time/engine.h"
#include "game/core/user_data.h"
#include "game/ui/ui_main.h"

namespace headless_game {

inline void Enter() {
    engine::Screen::SetSize(1080, 2160);
    UserData::Reset();
    UIMain::IsShowPanel = false;
    engine::Application::SetPlatformForTesting(engine::RuntimePlatform::LinuxPlayer);
    engine::Application::SetSystemLanguageForTesting(engine::SystemLanguage::English);
    engine::JavaBridge::Reset();
    const std::int64_t ticks = engine::WallClock::FromDateTime(2024, 3, 5, 12);
    engine::WallClock::SetNowProvider([ticks] { return ticks; });
    RegisterContent();
}

inline void Leave() {
    engine::Engine::Reset();
    UserData::OnLevelUp = nullptr;
    UIMain::IsShowPanel = false;
    engine::WallClock::SetNowProvider({});
    engine::Application::SetPlatformForTesting(std::nullopt);
    engine::Application::SetSystemLanguageForTesting(std::nullopt);
    engine::JavaBridge::Reset();
    engine::SceneManager::ClearRegistry();
    engine::Resources::Clear();
}

}  // namespace headless_game
