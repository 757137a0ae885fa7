// Scene registry: build index, name and builder of each scene.
#include "content/scenes/scenes.h"

#include "content/templates/ui_templates.h"
#include "engine/core/scene_manager.h"

void RegisterScenes() {
    engine::SceneManager::RegisterScene(0, "Splash", &BuildSplashScene);
    engine::SceneManager::RegisterScene(1, "Game", &BuildGameScene);
    content::UiTemplates::Register();
}
