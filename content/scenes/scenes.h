// The game's scenes by build index: 0 the splash, 1 the game.
#pragma once

// Registers every scene builder with the SceneManager.
void RegisterScenes();

// Scene 0: the splash that starts the game.
void BuildSplashScene();
