// BattleTemplates: the object templates the battle loads by path, each a builder that makes a
// fresh object tree: guns ("Prefabs/Guns/" + PName), waves ("Prefabs/Waves/"), broken targets
// ("Prefabs/Targets/TargetBroke_" + model), hit effects ("Prefabs/HitEffects/"), sights
// ("Prefabs/Sights/"), shell cases ("Prefabs/ShellCase/") and cartridge icons ("Prefabs/UI/
// bullet_" + calibre), the debug test cube ("Prefabs/Cube"), and the few the scene wires in
// directly (bullet hole, impact effects).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace content {

class BattleTemplates {
  public:
    // A gun of the combat table's row: a model of boxes and cylinders shaped by the gun type and
    // coloured by the gun's level, the Gun component with its animator, muzzle flash, shell port
    // and lift curves. Null for an id the table lacks.
    static std::shared_ptr<engine::ObjectTemplate> Gun(int gunId);

    // A wave of a node: "Wave<node>_<variant>" for ordinary battles (placed relative to the camera
    // rig, which carries it) or "WaveNode<node>_<variant>" for challenges (in world coordinates
    // in front of the node). Its targets grow in number and kind with the node number.
    static std::shared_ptr<engine::ObjectTemplate> Wave(int node, int variant, bool challenge);
    // The template name of a wave as the location node asks for it.
    static std::string WaveName(int node, int variant, bool challenge);

    // One target of a wave: a carrier at `position` under `parent` holding the target "Target_" +
    // its row's 模型ID, whose intact model carries the box collider that shots hit (layer
    // "Target", a tag holding "tag_target" and its surface) and a face tagged "tag_target" that
    // takes the row's texture. `copy` numbers carriers and objects apart.
    static engine::Ref<engine::GameObject> PlaceTarget(engine::Transform* parent, int targetId,
                                                       engine::Vector3 position, int copy);

    // The broken model of a target model number (101, 201, 203, 301 to 304, 401).
    static std::shared_ptr<engine::ObjectTemplate> TargetBroke(int model);
    static const std::vector<int>& TargetModels();

    // Hit effects by name: "yanwu_Effect", "shanguang_Effect", "uiSplashEffect",
    // "shuimo_Effect_1", "shuimo_Effect_2", "Baozha_Effect". Null for another name.
    static std::shared_ptr<engine::ObjectTemplate> HitEffect(const std::string& name);
    static const std::vector<std::string>& HitEffectNames();

    // Sights by name: "pistolSight", "shotGunSight", "assaultSight", "heavySight",
    // "sniperSight", "submachineSight". Null for another name.
    static std::shared_ptr<engine::ObjectTemplate> Sight(const std::string& name);
    static const std::vector<std::string>& SightNames();

    // Shell cases by 子弹类型 (0 to 5): a falling, spinning case of that calibre.
    static std::shared_ptr<engine::ObjectTemplate> ShellCase(int bulletType);
    // Cartridge icons of the ammunition column by suffix ("12", "556", "762", "9", "45", "5").
    static std::shared_ptr<engine::ObjectTemplate> BulletIcon(const std::string& suffix);
    static const std::vector<std::string>& CalibreSuffixes();

    // The bullet hole the shots leave, and the impact puffs of the three surface kinds
    // ("metal", "wood", "concrete").
    static std::shared_ptr<engine::ObjectTemplate> BulletHole();
    static std::shared_ptr<engine::ObjectTemplate> ImpactEffect(const std::string& surface);

    // The debug test cube ("Prefabs/Cube") that the debug reset button hangs in front of the
    // camera: a plain grey box of one unit with a collider on the "Target" layer, so shots and
    // the crosshair can be tried on it.
    static std::shared_ptr<engine::ObjectTemplate> Cube();
};

}  // namespace content
