// Scene 1, the game: the idle main screen and the battle on one portrait canvas of 1080 × 2160.
// Root objects, in hierarchy order: the interface camera, the event system, the battle's world,
// the canvas, the one-shot sound object "ClipSoundsManager" and last the main screen controller
// UIMain. Start calls
// run in that order, so the battle's listeners subscribe to the controller's events before the
// controller raises its first one. Under the canvas the parts are drawn in the order built: the
// main page, the battle's display and result screens, the main screen's panels, the top bar
// (coins fly into it over the panels and results), the free-gun overlay, the tutorial, the black
// mask of the return from a battle and the toasts on top.
#include "content/scenes/battle_builder.h"
#include "content/scenes/main_screen_builder.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/battle_failed_panel.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/countdown_panel.h"
#include "game/battle/pause_panel.h"
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/diamond_supply_panel.h"
#include "game/economy/panels/gold_supply_panel.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/main_screen/profile/player_info.h"
#include "game/main_screen/ui_main.h"
#include "game/services/clip_sound_manager.h"
#include "game/ui/canvas_scale.h"

namespace {

using engine::GameObject;
using engine::Ref;

void WireController(UIMain* main, const content::scene::MainScreen& screen,
                    const BattlePanels& battle) {
    main->m_BlackMask = screen.blackMask;
    main->m_TopPanel = screen.topPanel;
    main->m_SlotController = screen.slots;
    main->m_MainPage = screen.mainPage;
    main->m_StorePanel = screen.store;
    main->m_PlayerInfo = screen.playerInfo;
    main->m_ProfitQuicken = screen.profitQuicken;
    main->m_DoubleProfit = screen.doubleProfit;
    main->m_AutoMerge = screen.autoMerge;
    main->m_GunSupplyBox = screen.gunSupplyBox;
    main->m_GoldSupplyPanel = screen.goldSupply;
    main->m_DiamondSupplyPanel = screen.diamondSupply;
    main->m_PlayerLvUpPanel = screen.levelUp;
    main->m_UnlockGunPanel = screen.unlockGun;
    main->m_ChangeGunPanel = screen.changeGun;
    main->m_ChangeFreeGunPanel = screen.freeGun;
    // The pause menu and the result screens belong to the battle, whose builder hands them over.
    main->m_PausePanel = battle.pause;
    main->m_CountdownPanel = battle.countdown;
    main->m_BattleFailedPanel = battle.failed;
    main->m_BattleVictoryPanel = battle.victory;
    main->m_MainPageBGM = content::SoundLibrary::Get("music_main");
}

}  // namespace

void BuildGameScene() {
    using namespace content::scene;
    // The interface camera draws nothing of the 3D world; CanvasScale fits it to the screen.
    Ref<GameObject> cameraObject = GameObject::Create("UICamera");
    Ref<engine::Camera> uiCamera = cameraObject->AddComponent<engine::Camera>();
    uiCamera->SetOrthographic(true);
    uiCamera->SetCullingMask(0);
    uiCamera->SetDepth(10);
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Ref<GameObject> battleRoot = GameObject::Create("Battle");

    Ref<GameObject> canvasObject = GameObject::Create<engine::RectTransform>("Canvas");
    Ref<engine::Canvas> canvasComponent = canvasObject->AddComponent<engine::Canvas>();
    canvasComponent->SetWorldCamera(uiCamera);
    Ref<engine::CanvasScaler> scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 2160});
    canvasObject->AddComponent<CanvasScale>()->worldCamera = uiCamera;

    MainScreen screen;
    screen.canvas = canvasObject->transform();
    BuildMainPage(screen);
    const Battle battle = BuildBattle(battleRoot->transform(), screen.canvas);
    // The gun on the menu turntable stands in the main page's showcase, between the boosts and
    // above the gun's name.
    if (battle.gunShowPoint) battle.gunShowPoint->SetPosition({540, 1740, 0});
    BuildProfilePanel(screen);
    BuildOfferPanels(screen);
    BuildGunListPanels(screen);
    BuildUnlockGunPanel(screen);
    BuildTopBar(screen);
    BuildFreeGunPanel(screen);
    BuildGuide(screen);
    BuildBlackMask(screen);
    BuildToasts(screen);

    // The object on which the shell cases and the last seconds' tick play their one-shots.
    Ref<GameObject> clips = GameObject::Create(ClipSoundManager::kObjectName);
    clips->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    clips->AddComponent<ClipSoundManager>();

    Ref<UIMain> main = GameObject::Create("UIMain")->AddComponent<UIMain>();
    WireController(main, screen, battle.panels);
}
