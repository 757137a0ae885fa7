// The battle half of the game scene: the 3D world, the camera rig that walks between wave
// positions, the "LevelManager" object, the player with its gun holder, and the battle HUD and
// pause/countdown/failed/victory panels on the canvas.
#pragma once

namespace engine {
class Transform;
}

// Builds the battle objects under `sceneRoot` (3D world; null puts them at the scene's roots) and
// `canvas` (the game scene's canvas, which must be named "Canvas": the crosshair, the white flash
// and the floating words look it up by that name). Call once while the game scene is being built.
// The battle's listeners subscribe to UIMain in their Start, so build the battle before the object
// that carries UIMain. The panels UIMain opens are named after its fields: "PausePanel",
// "CountdownPanel", "BattleFailedPanel" and "BattleVictoryPanel".
void BuildBattle(engine::Transform* sceneRoot, engine::Transform* canvas);
