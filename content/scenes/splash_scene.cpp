// Scene 0, the splash. It holds no objects yet: the start-up road (logo, native SDK start and the
// load of the game scene) is built into it with the screens.
#include "content/scenes/scenes.h"

void BuildSplashScene() {}
