// Scene registry: build index, name and builder of each scene.
#include "content/scenes/scenes.h"

#include "engine/core/scene_manager.h"

void RegisterScenes() { engine::SceneManager::RegisterScene(0, "Splash", &BuildSplashScene); }
