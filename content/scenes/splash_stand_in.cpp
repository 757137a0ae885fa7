// SplashStandIn: the SDK start and the delayed load of the game scene.
#include "content/scenes/splash_stand_in.h"

#include "engine/core/scene_manager.h"
#include "game/services/sdk_manager.h"

namespace content {

SplashStandIn::SplashStandIn() { RegisterInvokable("NextScene", &SplashStandIn::NextScene); }

void SplashStandIn::Start() {
    SDKManager::InitializeSDK();
    Invoke("NextScene", 3.0f);
}

void SplashStandIn::NextScene() { engine::SceneManager::LoadSceneAsync(1); }

}  // namespace content
