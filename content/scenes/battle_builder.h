// The battle half of the game scene: the 3D world, the camera rig that walks between wave
// positions, the "LevelManager" object, the player with its gun holder, and the battle HUD and
// pause/countdown/failed/victory panels on the canvas.
#pragma once

namespace engine {
class Transform;
}

// Builds the battle objects under `sceneRoot` (3D world) and `canvas` (the game scene's canvas).
// Call once while the game scene is being built, after the canvas exists.
void BuildBattle(engine::Transform* sceneRoot, engine::Transform* canvas);
