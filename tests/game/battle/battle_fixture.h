// A headless battle scene for the battle tests: the main screen controller with the battle's
// panels, the battle manager with its words and slow motion, a camera rig on a walker, a row of
// wave positions, the heads-up display, and wave, broken-model and effect templates registered
// under their resource paths. Targets are hit directly through their operations, as the shot
// resolution does, with a gun whose damage the test chooses.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/log/debug.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/box_collider.h"
#include "engine/scene3d/camera.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_system.h"
#include "engine/scene3d/rigidbody.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/battle/battle_failed_panel.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/countdown_panel.h"
#include "game/battle/fight_panel.h"
#include "game/battle/gunner_walk.h"
#include "game/battle/hurt_effect_control.h"
#include "game/battle/hurt_effect_screen_delay.h"
#include "game/battle/level_manager.h"
#include "game/battle/particle_auto_control.h"
#include "game/battle/pause_panel.h"
#include "game/battle/player/gun.h"
#include "game/battle/target.h"
#include "game/battle/target_broke.h"
#include "game/battle/time_ease.h"
#include "game/battle/ui_random_power.h"
#include "game/battle/ui_wave_panel.h"
#include "game/battle/wave_location_node.h"
#include "game/battle/waves.h"
#include "game/battle/white_screen_effect.h"
#include "game/battle/words_animation.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/economy/top_panel.h"
#include "game/main_screen/ui_main.h"
#include "game/services/audio_manager.h"

namespace battletest {

// How many times each template path was built since the test began.
inline std::map<std::string, int> gBuilt;

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The wave positions of the scene, one every 10 units along z: ordinary stage 1 fights at 1000 to
// 1002, stage 2 at 1003 to 1005, challenge 1001 (free gun 1) at 1 to 5, challenge 1008 at 51 to 54.
inline const std::vector<int> kNodes = {1000, 1001, 1002, 1003, 1004, 1005, 1, 2,
                                        3,    4,    5,    51,   52,   53,   54};

// A rectangle under a parent.
inline engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                   Vector2 size = {100, 100}) {
    Ref<GameObject> go = GameObject::Create<engine::RectTransform>(name, parent);
    // The cast holds because the object was created with a RectTransform as its transform; on an
    // object made without that template argument it would be unfounded.
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta(size);
    return rt;
}
// Builds on Rect, so the component sits on a new object of the default 100 by 100 size. Returning
// the component rather than the object lets Build assign the result straight to a panel's field.
template <class T>
Ref<T> Ui(const std::string& name, engine::Transform* parent) {
    return Rect(name, parent)->gameObject()->AddComponent<T>();
}

// A target with the row's id under a carrier of its own; its intact model holds a box collider
// and a renderer tagged for texturing.
inline Ref<Target> MakeTarget(engine::Transform* parent, int id, Vector3 at, int copy = 0) {
    // The position goes on the carrier and the target keeps its local origin, so whatever moves
    // the target starts from zero relative to its carrier.
    Ref<GameObject> carrier = GameObject::Create("Carrier_" + std::to_string(copy), parent);
    carrier->transform()->SetLocalPosition(at);
    std::string name = "Target_" + std::to_string(id);
    // Copy 0 keeps the plain name. Id 201 with copy 1 becomes "Target_201 (1)", so two targets of
    // the same id in one wave still differ by name, as their carriers do.
    if (copy > 0) name += " (" + std::to_string(copy) + ")";
    Ref<GameObject> body = GameObject::Create(name, carrier->transform());
    Ref<GameObject> model = GameObject::Create("Model", body->transform());
    model->SetTag("tag_target");
    model->SetLayer(8);
    model->AddComponent<engine::BoxCollider>();
    model->AddComponent<engine::MeshRenderer>();
    Ref<Target> target = body->AddComponent<Target>();
    // Both fields are filled after AddComponent has returned, so code that runs inside that call
    // does not see them yet.
    target->m_target = model;
    target->m_id = id;
    return target;
}

// Registers "Prefabs/Waves/<name>" holding targets of the given ids, 3 units apart.
inline void RegisterWave(const std::string& name, std::vector<int> ids) {
    // The template is found by its full path, while Make gets the bare name. Use a new name for
    // each distinct set of ids, as SpawnWave does with its counter.
    engine::Resources::Register<engine::ObjectTemplate>(
        "Prefabs/Waves/" + name, engine::ObjectTemplate::Make(name, [ids] {
            // The ids are captured by copy because the builder outlives this call; a reference to
            // the parameter would dangle when the wave is instantiated later.
            Ref<GameObject> root = GameObject::Create("Wave");
            root->AddComponent<Waves>();
            // The index serves as both the place and the copy number: {201, 201, 101} gives
            // targets at x = 0, 3 and 6, all 20 units ahead of the root, with copy numbers 0, 1
            // and 2. Repeated ids are therefore fine.
            for (std::size_t i = 0; i < ids.size(); ++i)
                MakeTarget(root->transform(), ids[i], Vector3(3.0f * static_cast<float>(i), 0, 20),
                           static_cast<int>(i));
            return root;
        }));
}

// Broken models of two pieces, and every effect template the hit feedback loads.
inline void RegisterSupportTemplates() {
    // Textures of the targets the tests use.
    for (int id : {101, 102, 103, 104, 201, 202, 205, 301, 303, 401})
        engine::Resources::Register<engine::Texture2D>(
            "Texture/Targets/TargetTexture_" + std::to_string(id), engine::Texture2D::Create(2, 2));
    // This list is not the texture list above: 203 has a broken model but no texture here, while
    // 202 and 205 have a texture but no broken model. A test that brings in a new id has to look
    // at both.
    for (int number : {101, 201, 203, 301, 303, 401}) {
        const std::string path = "Prefabs/Targets/TargetBroke_" + std::to_string(number);
        engine::Resources::Register<engine::ObjectTemplate>(
            path, engine::ObjectTemplate::Make(path, [path, number] {
                // The count is kept under the full path here, "Prefabs/Targets/TargetBroke_201"
                // for instance, whereas the effects below count under their bare names. A lookup
                // in gBuilt with the wrong form reads as zero and adds an entry.
                ++gBuilt[path];
                Ref<GameObject> root = GameObject::Create("Broke_" + std::to_string(number));
                Ref<GameObject> pieces = GameObject::Create("Pieces", root->transform());
                for (int i = 0; i < 2; ++i) {
                    Ref<GameObject> piece = GameObject::Create("Piece", pieces->transform());
                    piece->transform()->SetLocalPosition(Vector3(i == 0 ? -0.5f : 0.5f, 0, 0));
                    piece->SetTag("tag_brokeTarget");
                    piece->AddComponent<engine::MeshRenderer>();
                    // The collider starts disabled and the body has no gravity, so a piece neither
                    // falls nor collides until other code enables the collider or pushes it.
                    piece->AddComponent<engine::BoxCollider>()->SetEnabled(false);
                    Ref<engine::Rigidbody> body = piece->AddComponent<engine::Rigidbody>();
                    body->SetUseGravity(false);
                }
                Ref<TargetBroke> broke = root->AddComponent<TargetBroke>();
                // The pieces hang from a child of their own, and that child, not the root, is what
                // the component is given.
                broke->brokeTarget = pieces->transform();
                broke->m_force = 10.0f;
                return root;
            }));
    }
    // The lambdas below capture the name as a bare pointer. That works because the names are
    // string literals, which live as long as the program; a pointer into a temporary string would
    // dangle by the time a template is built.
    for (const char* name :
         {"yanwu_Effect", "shanguang_Effect", "shuimo_Effect_1", "Baozha_Effect"}) {
        engine::Resources::Register<engine::ObjectTemplate>(
            std::string("Prefabs/HitEffects/") + name, engine::ObjectTemplate::Make(name, [name] {
                ++gBuilt[name];
                Ref<GameObject> root = GameObject::Create(name);
                Ref<ParticleAutoControl> control = root->AddComponent<ParticleAutoControl>();
                // The particle system sits on the same object as its control, and the control is
                // handed it directly.
                control->particle = root->AddComponent<engine::ParticleSystem>();
                control->lifeTime = 0.5f;
                return root;
            }));
    }
    // Registered apart from the loop because its root carries HurtEffectScreenDelay instead of
    // ParticleAutoControl. The label "ink" differs from the path, and both the lookup and the
    // count use the effect's own name.
    engine::Resources::Register<engine::ObjectTemplate>(
        "Prefabs/HitEffects/shuimo_Effect_2", engine::ObjectTemplate::Make("ink", [] {
            ++gBuilt["shuimo_Effect_2"];
            Ref<GameObject> root = GameObject::Create("shuimo_Effect_2");
            Ref<HurtEffectScreenDelay> delay = root->AddComponent<HurtEffectScreenDelay>();
            delay->particle = root->AddComponent<engine::ParticleSystem>();
            return root;
        }));
    engine::Resources::Register<engine::ObjectTemplate>(
        "Prefabs/HitEffects/uiSplashEffect", engine::ObjectTemplate::Make("flash", [] {
            ++gBuilt["uiSplashEffect"];
            // This effect belongs to the interface, so its root needs a RectTransform. Its image
            // starts fully transparent and shows nothing until its colour is changed.
            Ref<GameObject> root = GameObject::Create<engine::RectTransform>("uiSplashEffect");
            root->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
            root->AddComponent<WhiteScreenEffect>();
            return root;
        }));
    // Interface pieces that scenes copy: a floating word and the two wave dots.
    for (const char* name : {"Word", "Dot", "YellowDot"}) {
        engine::Resources::Register<engine::ObjectTemplate>(
            std::string("Test/") + name, engine::ObjectTemplate::Make(name, [name] {
                Ref<GameObject> root = GameObject::Create<engine::RectTransform>(name);
                // The name is turned into a string for the comparison because == on two char
                // pointers would compare addresses, not letters.
                if (std::string(name) == "Word")
                    root->AddComponent<engine::Text>();
                else
                    root->AddComponent<engine::Image>();
                return root;
            }));
    }
}

// Makes an inactive instance, to be used as a pattern and not seen itself. The name must be one of
// the three registered under "Test/", so SetUp has to have run first.
inline Ref<GameObject> Copy(const char* name, engine::Transform* parent) {
    Ref<GameObject> made = engine::Object::Instantiate(
        engine::Resources::Load<engine::ObjectTemplate>(std::string("Test/") + name), parent);
    made->SetActive(false);
    return made;
}

// SetUp prepares the save and the templates but builds no scene; each test calls Load itself. That
// gap lets a test change the save first: the challenge test sets stage 2 before Load and then
// finds the manager at level 2.
class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The map is a global shared by the tests of the program, so counts left by an earlier
        // test would otherwise leak into this one.
        gBuilt.clear();
        // A returning player past the tutorial, so the controller's start-up keeps the save.
        engine::Prefs::SetString("user_Version", UserData::Version);
        UserData::Guide(5);
        UserData::Stage(1);
        UserData::FreeGunID(1);
        UserData::MaxMergeGunId(1);
        // The flow tests rely on these sums: winning stage 1 pays 100 gold and 2 diamonds, and
        // they expect 1100 and 12 afterwards.
        UserData::Gold(BigNumber(1000));
        UserData::Diamond(BigNumber(10));
        // Clearing must come before the registrations below, or it would wipe them. It also drops
        // the waves that an earlier test registered.
        engine::Resources::Clear();
        RegisterSupportTemplates();
        // Each track is one second of silence: 44100 zero samples, one channel, at 44100 samples a
        // second. It is enough for MusicPlays to tell playing from stopped.
        for (int n = 1; n <= 3; ++n)
            engine::Resources::Register<engine::AudioClip>(
                "Sounds/战斗背景乐" + std::to_string(n),
                engine::AudioClip::Create("battle", 44100, 1, std::vector<float>(44100, 0.0f)));
        // Every node gets a wave of two 201 enemies and one 101 hostage. A wave's totalCount is
        // therefore 2 in the flow tests, since the hostage is not among those to be cleared.
        for (int node : kNodes) RegisterWave("Wave" + std::to_string(node) + "_1", {201, 201, 101});
        for (int node : kNodes) RegisterWave("WaveNode" + std::to_string(node) + "_1", {201});
    }

    // Builds the scene, sets the texts to English and runs the first frame (the start steps).
    void Load() {
        // The save has to be final before this call, because the manager loads the saved stage
        // during it.
        harness.LoadScene([this] { Build(); });
        LocalizationManager::Instance().Init(Localization::ENG);
        // The language is set before this step so that texts written by the start steps already
        // come out in English.
        harness.Step();
    }

    // Parts are made in the order in which they are needed: the canvas before the panels that hang
    // from it, the nodes and the display before the manager that points to them, and the panels
    // before the main controller. Load steps the first frame only after all fields are wired.
    void Build() {
        Ref<GameObject> canvasObject = GameObject::Create<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        canvas = static_cast<engine::RectTransform*>(canvasObject->transform());

        // Listeners stand before the controller, whose start may raise events.
        rigObject = GameObject::Create("CameraRoot");
        walk = rigObject->AddComponent<GunnerWalk>();
        // At a steady 20 units a second, the 10 units between neighbouring nodes take half a
        // second. The flow tests step 0.3 s into a walk and expect it to be still under way, so a
        // much faster rig would break them.
        walk->moveSpeed = 20.0f;
        // As a child of the rig, the camera is carried along by the walk.
        Ref<GameObject> cameraObject = GameObject::Create("Main Camera", rigObject->transform());
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();

        Ref<GameObject> nodesObject = GameObject::Create("Nodes");
        for (std::size_t i = 0; i < kNodes.size(); ++i) {
            Ref<GameObject> n = GameObject::Create("Node", nodesObject->transform());
            // The place follows from the index in kNodes, not from the node number: 1000 stands at
            // z = 0, 1003 at 30, challenge node 1 at 60 and node 51 at 110. Inserting a number in
            // the middle of the list moves all nodes after it.
            n->transform()->SetPosition(Vector3(0, 0, 10.0f * static_cast<float>(i)));
            Ref<WaveLocationNode> node = n->AddComponent<WaveLocationNode>();
            node->nodeIndex = kNodes[i];
            // One wave per node, in step with the single "_1" template that SetUp registers under
            // each prefix.
            node->waveCount = 1;
        }

        // Heads-up display.
        hud = Ui<FightPanel>("FightPanel", canvas);
        hud->pauseBt = Rect("PauseBt", hud->transform())->gameObject();
        hud->titleText = Ui<engine::Text>("Title", hud->transform());
        hud->countDownText = Ui<engine::Text>("CountDown", hud->transform());
        hud->addTimeText = Ui<engine::Text>("AddTime", hud->transform());
        hud->counterBg = Rect("CounterBg", hud->transform())->gameObject();
        hud->startTip = Ui<engine::Image>("StartTip", hud->transform());
        dots = Ui<UIWavePanel>("WavePanel", hud->transform());
        dots->rectangleBg = Rect("Bar", dots->transform());
        // Both dots are inactive copies placed under the panel that uses them.
        dots->dot = Copy("Dot", dots->transform());
        dots->yellowDot = Copy("YellowDot", dots->transform());
        hud->wavePanel = dots;

        // The battle's result panels.
        countdown = Ui<CountdownPanel>("CountdownPanel", canvas);
        countdown->m_TimeNum = Ui<engine::Text>("TimeNum", countdown->transform());
        countdown->m_TimeImg = Ui<engine::Image>("TimeImg", countdown->transform());
        countdown->m_FailTip = Ui<engine::Text>("FailTip", countdown->transform());
        countdown->m_AdBtn = Ui<engine::Button>("AdBtn", countdown->transform());
        countdown->m_Bg = Ui<engine::Image>("Bg", countdown->transform());
        countdown->m_TimeGroup = Ui<engine::CanvasGroup>("TimeGroup", countdown->transform());
        // The rectangle is the time group's own, so moving it and fading the group act on the same
        // object.
        countdown->m_TimeRT =
            static_cast<engine::RectTransform*>(countdown->m_TimeGroup->transform());
        // The group is added to the button's own object, so the button must exist first. The
        // victory panel differs: there the button is a child of the ad group.
        countdown->m_AdGroup =
            countdown->m_AdBtn->gameObject()->AddComponent<engine::CanvasGroup>();
        countdown->m_AdBtnRT = static_cast<engine::RectTransform*>(countdown->m_AdBtn->transform());
        // The result panels start hidden, so a test that finds one active knows that the battle
        // opened it.
        countdown->gameObject()->SetActive(false);

        failed = Ui<BattleFailedPanel>("BattleFailedPanel", canvas);
        failed->m_StageNum = Ui<engine::Text>("StageNum", failed->transform());
        failed->m_QuitBtn = Ui<engine::Button>("QuitBtn", failed->transform());
        failed->m_CloseGroup = Ui<engine::CanvasGroup>("CloseGroup", failed->transform());
        failed->m_Bg = Ui<engine::Image>("Bg", failed->transform());
        failed->m_FailedImg = Ui<engine::Image>("FailedImg", failed->transform());
        failed->m_Tip = Ui<engine::Text>("Tip", failed->transform());
        failed->gameObject()->SetActive(false);

        victory = Ui<BattleVictoryPanel>("BattleVictoryPanel", canvas);
        victory->m_StageNum = Ui<engine::Text>("StageNum", victory->transform());
        victory->m_Gold = Ui<engine::Text>("Gold", victory->transform());
        victory->m_Diamond = Ui<engine::Text>("Diamond", victory->transform());
        victory->m_Tip = Ui<engine::Text>("Tip", victory->transform());
        victory->m_Bg = Ui<engine::Image>("Bg", victory->transform());
        victory->m_VictoryImg = Ui<engine::Image>("VictoryImg", victory->transform());
        // This is the rectangle of the victory image itself, not a separate object.
        victory->m_SuccessImgRT = victory->m_VictoryImg->rectTransform();
        victory->m_GoldImgRT = Rect("GoldImg", victory->transform());
        victory->m_DiamondImgRT = Rect("DiamondImg", victory->transform());
        victory->m_GoldGroupRT = Rect("GoldGroup", victory->transform());
        victory->m_DiamondGroupRT = Rect("DiamondGroup", victory->transform());
        victory->m_AdGroupRT = Rect("AdGroup", victory->transform());
        victory->m_AdGroup =
            victory->m_AdGroupRT->gameObject()->AddComponent<engine::CanvasGroup>();
        victory->m_AdBtn = Ui<engine::Button>("AdBtn", victory->m_AdGroupRT);
        victory->m_CloseGroup = Ui<engine::CanvasGroup>("CloseGroup", victory->transform());
        // The close button hangs from the close group, so it becomes reachable on screen when that
        // group is shown; the flow test waits for the group before it presses the button.
        victory->m_CloseBtn = Ui<engine::Button>("CloseBtn", victory->m_CloseGroup->transform());
        // The roll lives under the victory panel and is hidden and shown with it.
        roll = Ui<UIRandomPower>("RandomPower", victory->transform());
        roll->m_Mask = Ui<engine::Mask>("Mask", roll->transform());
        roll->m_Tip1 = Ui<engine::Text>("Tip1", roll->transform());
        roll->m_Tip2 = Ui<engine::Text>("Tip2", roll->transform());
        roll->m_GoldGroup = Rect("GoldRow", roll->transform());
        roll->m_DiamondGroup = Rect("DiamondRow", roll->transform());
        roll->m_GoldText = Ui<engine::Text>("GoldText", roll->m_GoldGroup);
        roll->m_DiamondText = Ui<engine::Text>("DiamondText", roll->m_DiamondGroup);
        victory->m_UIRandomPower = roll;
        victory->gameObject()->SetActive(false);

        pause = Ui<PausePanel>("PausePanel", canvas);
        pause->m_CloseBtn = Ui<engine::Button>("CloseBtn", pause->transform());
        pause->m_SoundBtn = Ui<engine::Toggle>("Sound", pause->transform());
        pause->m_MusicBtn = Ui<engine::Toggle>("Music", pause->transform());
        pause->m_ShockBtn = Ui<engine::Toggle>("Shock", pause->transform());
        pause->m_QuitStageBtn = Ui<engine::Button>("Quit", pause->transform());
        pause->gameObject()->SetActive(false);

        top = Ui<TopPanel>("TopPanel", canvas);
        top->m_Gold = Ui<engine::Text>("Gold", top->transform());
        top->m_Diamond = Ui<engine::Text>("Diamond", top->transform());
        top->m_GoldImgRT = Rect("GoldImg", top->transform());
        top->m_DiamondImgRt = Rect("DiamondImg", top->transform());
        // The top panel gets the template itself, not an instance as the wave panel does, and gold
        // and diamonds share the same one.
        top->m_GoldObj = engine::Resources::Load<engine::ObjectTemplate>("Test/Dot");
        top->m_DiamondObj = engine::Resources::Load<engine::ObjectTemplate>("Test/Dot");
        top->m_ObjParent = top->transform();
        top->gameObject()->SetActive(false);

        // The words, the slow motion and the manager share one object. The manager's fields set
        // below do not include the other two.
        Ref<GameObject> managerObject = GameObject::Create("LevelManager");
        words = managerObject->AddComponent<WordsAnimation>();
        words->canvas = canvas;
        words->textObj = Copy("Word", canvas);
        ease = managerObject->AddComponent<TimeEase>();
        manager = managerObject->AddComponent<LevelManager>();
        manager->cameraRoot = rigObject->transform();
        manager->waveLocationNode = nodesObject->transform();
        manager->fightPanel = hud;

        Ref<GameObject> mainObject = GameObject::Create("UIMain");
        main = mainObject->AddComponent<UIMain>();
        blackMask = Ui<engine::Image>("BlackMask", canvas);
        main->m_BlackMask = blackMask;
        main->m_TopPanel = top;
        main->m_PausePanel = pause;
        main->m_CountdownPanel = countdown;
        main->m_BattleFailedPanel = failed;
        main->m_BattleVictoryPanel = victory;

        Ref<GameObject> gunObject = GameObject::Create("Gun");
        gun = gunObject->AddComponent<Gun>();
        // Enough to kill the enemies of the registered waves in stage 1 with one hit, which
        // ClearWave depends on. The targets of challenge 1008 have 3626 hit points, so its test
        // raises the damage first.
        gun->attackPower = 1000.0f;
        gun->弹头数 = 1;
        gun->penetrateWeak = 1.0f;
        gun->maxPenetrate = 0.0f;
    }

    // Starts a battle as the main page does: the event, then the recorded type.
    void StartBattle(BattleType type) {
        // Listeners get the type as the event's argument; while they run, mBattleType still holds
        // the value from before.
        main->GameStartHandle.Invoke(type);
        main->mBattleType = type;
    }

    // The world position of the wave node with that number.
    Vector3 NodePosition(int nodeIndex) const {
        // Build does not fill locationNodes, it only gives the manager the nodes' parent, so call
        // this after Load.
        for (const Ref<WaveLocationNode>& node : manager->locationNodes)
            if (node->nodeIndex == nodeIndex) return node->transform()->position();
        // The recorded failure matters because the fallback, a zero vector, is also the true
        // position of node 1000 and could pass for a right answer.
        ADD_FAILURE() << "no node " << nodeIndex;
        return {};
    }

    static bool MusicPlays() {
        engine::AudioSource* music = AudioManager::Instance()->MusicSource();
        // Answers false as well when there is no music source.
        return music && music->isPlaying();
    }

    Waves* CurrentWaves() const {
        // The reference turns false once the wave's object is destroyed, so this gives null both
        // before the first wave and after a removed one. The flow tests poll it to learn when a
        // wave has come.
        return manager->currentWave ? manager->currentWave->GetComponent<Waves>().get() : nullptr;
    }

    // A wave of the given targets made and bound outside the battle flow, as the battle manager
    // does with its templates; its completions are counted in `completions`.
    Waves* SpawnWave(const std::vector<int>& ids) {
        // Counting up first gives Spawned1, Spawned2 and so on, so a second wave in the same test
        // does not reuse the path of the first.
        const std::string name = "Spawned" + std::to_string(++spawned);
        RegisterWave(name, ids);
        Ref<GameObject> wave = engine::Object::Instantiate(
            engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Waves/" + name));
        Ref<Waves> waves = wave->GetComponent<Waves>();
        waves->InitWithWaveConfig(WaveConfig{});
        // The handler is attached after the binding, so a completion raised during
        // InitWithWaveConfig would not be counted.
        waves->WaveCompleteHandle += [this](Waves*) { ++completions; };
        // The pointer does not keep the wave alive. A cleared wave removes itself after 3 s, so do
        // not use it past that.
        return waves.get();
    }

    // Sets the test gun: damage, pellets, damage kept per penetration, penetration limit.
    void SetGun(float attack, int pellets = 1, float weak = 1.0f, float maxPenetrate = 0.0f) {
        // All four values are written each time: SetGun(1e6f) also puts pellets, weakening and
        // limit back to 1, 1 and 0, whatever an earlier call chose.
        gun->attackPower = attack;
        gun->弹头数 = pellets;
        gun->penetrateWeak = weak;
        gun->maxPenetrate = maxPenetrate;
    }

    static bool Hit(Target* t, Gun* g, int penetrateCount = 1) {
        // The hit point is the target's own position, so no aiming or ray is involved.
        return t->HitAndPenetrate(t->transform()->position(), g, penetrateCount);
    }

    // Kills every enemy of the current wave with the test gun.
    void ClearWave() {
        Waves* waves = CurrentWaves();
        // A fatal assertion in a helper leaves just the helper; the calling test goes on with its
        // next line.
        ASSERT_NE(waves, nullptr);
        // The loop runs over a copy because a hit may change the wave's own list, which would
        // invalidate the iteration.
        std::vector<Ref<Target>> standing = waves->targets;
        // Targets already gone are skipped, and so are hostages, since destroying one fails the
        // stage. Each enemy is hit once, so the gun must be strong enough to kill with a single
        // hit.
        for (const Ref<Target>& t : standing)
            if (t && t->targetType == TargetType::enemy)
                t->HitAndPenetrate(t->transform()->position(), gun, 1);
    }

    // Steps until the condition holds or the time runs out; answers whether it held.
    template <class F>
    bool StepUntil(F condition, double seconds) {
        return harness.StepUntil(condition, seconds);
    }

    // Declared first and therefore destroyed last, after the references below have been released.
    engine::testing::Harness harness;
    int spawned = 0;
    // Counts the waves made by SpawnWave; those of the battle flow are not connected to it.
    int completions = 0;
    // Null until Build has run; the scene owns the object behind it.
    engine::RectTransform* canvas = nullptr;
    Ref<GameObject> rigObject;
    Ref<GunnerWalk> walk;
    Ref<FightPanel> hud;
    Ref<UIWavePanel> dots;
    Ref<CountdownPanel> countdown;
    Ref<BattleFailedPanel> failed;
    Ref<BattleVictoryPanel> victory;
    Ref<UIRandomPower> roll;
    Ref<PausePanel> pause;
    Ref<WordsAnimation> words;
    Ref<TimeEase> ease;
    Ref<LevelManager> manager;
    Ref<UIMain> main;
    Ref<engine::Image> blackMask;
    Ref<TopPanel> top;
    Ref<Gun> gun;
};

}  // namespace battletest
