// AdManagerSettings: loading the settings asset by path and keeping it.
#include "game/services/ad_manager_settings.h"

#include "engine/log/debug.h"
#include "engine/resources/resources.h"

std::shared_ptr<AdManagerSettings> AdManagerSettings::instance;

std::shared_ptr<AdManagerSettings> AdManagerSettings::Instance() {
    if (!instance) {
        instance = engine::Resources::Load<AdManagerSettings>("AdManagerSettings");
        if (!instance) return nullptr;
        engine::Debug::Log("AdManagerSettings Loaded");
    }
    return instance;
}
