// The battle half of the game scene: the 3D world, the camera rig that walks between wave
// positions, the "LevelManager" object, the player with its gun holder, and the battle HUD and
// pause/countdown/failed/victory panels on the canvas.
#pragma once

#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class BattleFailedPanel;
class BattleVictoryPanel;
class BulletPanel;
class CountdownPanel;
class CrossHair;
class FightPanel;
class PausePanel;

// The screens over a running battle, which UIMain opens.
struct BattlePanels {
    engine::Ref<PausePanel> pause;
    engine::Ref<CountdownPanel> countdown;
    engine::Ref<BattleFailedPanel> failed;
    engine::Ref<BattleVictoryPanel> victory;
};

// What the battle gives the rest of the game scene to wire.
struct Battle {
    BattlePanels panels;
    // The point of the main screen where the turntable gun stands; the game scene places it
    // among the main page's parts.
    engine::Ref<engine::RectTransform> gunShowPoint;
};

// Builds the battle objects under `sceneRoot` (3D world; null puts them at the scene's roots) and
// `canvas` (the game scene's canvas, which must be named "Canvas": the crosshair, the white flash
// and the floating words look it up by that name). Call once while the game scene is being built.
// The battle's listeners subscribe to UIMain in their Start, so build the battle before the object
// that carries UIMain, then hand UIMain the panels of the answer.
Battle BuildBattle(engine::Transform* sceneRoot, engine::Transform* canvas);

// The parts BuildBattle is made of, one file each.
namespace battle_scene {

// What the heads-up display gives the rest of the battle.
struct Hud {
    engine::Ref<FightPanel> fightPanel;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<CrossHair> crossHair;
    engine::Ref<BulletPanel> bulletPanel;
    // Where the floating words rise, and the word they copy.
    engine::Ref<engine::RectTransform> words;
    engine::Ref<engine::GameObject> wordTemplate;
    // The point of the main screen where the turntable gun stands.
    engine::Ref<engine::RectTransform> rayNode;
    // Debug buttons, hidden outside debug builds: the next gun of the table, and the test cube
    // in front of the camera.
    engine::Ref<engine::Button> changeGunButton;
    engine::Ref<engine::Button> resetTargetsButton;
};

// The display: title, timer, wave dots, pause button, start banner, ammunition column, crosshair,
// the layer of floating words and the two debug buttons, under a "BattleHud" rectangle filling
// `canvas`.
Hud BuildHud(engine::Transform* canvas);
// The pause menu and the three result screens, under a "BattlePanels" rectangle.
BattlePanels BuildPanels(engine::Transform* canvas);
// The ground, the walls, the light and the wave location nodes; answers the nodes' parent.
engine::Transform* BuildWorld(engine::Transform* sceneRoot);

}  // namespace battle_scene
