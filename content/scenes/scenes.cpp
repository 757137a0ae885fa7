// Scene registry: build index, name and builder of each scene.
#include "content/scenes/scenes.h"

#include "content/resources/battle_resources.h"
#include "content/templates/ui_templates.h"
#include "engine/core/scene_manager.h"

void RegisterScenes() {
    engine::SceneManager::RegisterScene(0, "Splash", &BuildSplashScene);
    engine::SceneManager::RegisterScene(1, "Game", &BuildGameScene);
    // The templates the game scene instantiates: the main screen's and the battle's.
    content::UiTemplates::Register();
    RegisterBattleTemplates();
}
