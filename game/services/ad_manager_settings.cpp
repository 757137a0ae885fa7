// AdManagerSettings: loading the settings asset by path and keeping it.
#include "game/services/ad_manager_settings.h"

#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/resources/resources.h"

std::shared_ptr<AdManagerSettings> AdManagerSettings::instance;

namespace {
// A reset of the engine starts a new run, which loads the asset anew.
[[maybe_unused]] const bool g_resetHooked = [] {
    engine::Engine::resetting().Subscribe([] { AdManagerSettings::instance = nullptr; });
    return true;
}();
}  // namespace

std::shared_ptr<AdManagerSettings> AdManagerSettings::Instance() {
    if (!instance) {
        instance = engine::Resources::Load<AdManagerSettings>("AdManagerSettings");
        if (!instance) return nullptr;
        engine::Debug::Log("AdManagerSettings Loaded");
    }
    return instance;
}
