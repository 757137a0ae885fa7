// The game's scenes by build index: 0 the splash, 1 the game.
#pragma once

// Registers every scene builder with the SceneManager, and the interface templates the scenes
// instantiate.
void RegisterScenes();

// Scene 0: the splash that starts the game.
void BuildSplashScene();
// Scene 1: the game, the idle main screen and the battle.
void BuildGameScene();
