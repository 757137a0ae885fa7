// A headless main screen for the main-screen and economy tests: a canvas and an event system, the
// controller with its top bar, main page, merge grid of 12 cells and toasts, recording stand-ins
// for the panels and overlays that other screens bring, and a battle listener that subscribes to
// the controller's events before the controller starts. Tests set up the save first, then Build.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "engine/testing/pointer_driver.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/user_data.h"
#include "game/economy/panels/buff_panel.h"
#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/change_gun_panel.h"
#include "game/economy/panels/diamond_supply_panel.h"
#include "game/economy/panels/gold_supply_panel.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_item.h"
#include "game/economy/slot_layout_controller.h"
#include "game/economy/top_panel.h"
#include "game/main_screen/guide/guide_manager.h"
#include "game/main_screen/guide/guide_mask.h"
#include "game/main_screen/main_page.h"
#include "game/main_screen/profile/player_info.h"
#include "game/main_screen/ui_main.h"
#include "game/services/vibrate.h"
#include "game/ui/base_panel.h"
#include "game/ui/effect.h"
#include "game/ui/generic_tip.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/tips_manager.h"

namespace mainscreen_test {

using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

// A modal panel that shows and hides at once and counts its shows (the pause menu's place).
class RecordingPanel : public BasePanel {
  public:
    // Counts in BeforeShow, at the beginning of a show, so a show is counted even if the test
    // reads it before the show completes.
    int shows = 0;

  protected:
    // The hooks ignore the std::any argument, so a test can see that the panel was shown but not
    // what it was shown with.
    void ChildStart() override {}
    void BeforeShow(std::any) override { ++shows; }
    void OnShowComplete(std::any) override {}
};

// A battle overlay that records how it was shown.
class RecordingOverlay : public engine::Component,
                         public UIMain::IBattleResultPanel,
                         public UIMain::ICountdownPanel {
  public:
    // Holds one entry per Show call, in call order. Both overloads write here, so the four texts
    // must stay distinct for a test to tell a battle result from a countdown.
    std::vector<std::string> calls;
    // The argument's type picks the overload. A BattleType other than Ordinary is recorded as
    // "Challenge".
    void Show(BattleType _type) override {
        calls.push_back(_type == BattleType::Ordinary ? "Ordinary" : "Challenge");
    }
    void Show(FailType _type) override {
        // A FailType other than this one is recorded as "Hostage".
        calls.push_back(_type == FailType::时间到了 ? "TimeUp" : "Hostage");
    }
};

// Stands for the battle manager and the player: subscribes in its start step, as they do.
class BattleListener : public engine::Component {
  public:
    // One log for the four events, so a test can check their order as well as their number. A gun
    // change carries its id, for example "ChangeGun:3".
    std::vector<std::string> events;

  protected:
    // UIMain::Instance is used without a check, so the controller must have set it by the time
    // start steps run. MakeScene creates the controller in the same scene load for this reason.
    void Start() override {
        UIMain* main = UIMain::Instance;
        // The handlers capture a plain this, so the listener must stay alive for as long as the
        // controller can raise events. MakeScene puts both in one scene.
        main->GameStartHandle += [this](BattleType type) {
            events.push_back(type == BattleType::Ordinary ? "GameStart:Ordinary"
                                                          : "GameStart:Challenge");
        };
        main->ChangeGunHandle +=
            [this](int id) { events.push_back("ChangeGun:" + std::to_string(id)); };
        main->ShowGunModelHandle += [this] { events.push_back("ShowGunModel"); };
        main->LeaveBattleHandle += [this] { events.push_back("LeaveBattle"); };
    }
};

// A test normally writes the save with ReturningPlayer or straight into Prefs, calls Build, then
// drives the scene through the harness and pointer. To check what survives a run, it calls Restart
// and Build again; MakeScene then points the Ref members at the new scene, so raw pointers taken
// from the old one must not be kept.
class MainScreenTest : public ::testing::Test {
  protected:
    // Frames of 1/60 s unless a test needs finer ones.
    explicit MainScreenTest(double frameSeconds = 1.0 / 60.0)
        : harness(engine::testing::HarnessOptions{12345, frameSeconds}) {}

    // Shared by MakeCell, which sizes the cells, and CellCentre, which aims at their middles, so
    // the two cannot drift apart.
    static constexpr Vector2 kCellSize{200, 200};

    // The screen size must be set before Build, because MakeScene fits the canvas to it and places
    // objects at fixed points of a 1080 by 2160 screen. The other settings are global to the
    // process, so each test sets them afresh.
    void SetUp() override {
        engine::Screen::SetSize(1080, 2160);
        engine::Application::SetPlatformForTesting(engine::RuntimePlatform::LinuxPlayer);
        engine::Application::SetSystemLanguageForTesting(engine::SystemLanguage::English);
        // Pulses counts the calls the bridge has recorded, so the record is cleared here and in
        // TearDown to keep one test's calls out of another's count.
        engine::JavaBridge::Reset();
        SetNow(2024, 3, 5);
    }

    // Removes the clock, platform and language overrides, which are static and would otherwise
    // reach tests outside this fixture.
    void TearDown() override {
        engine::WallClock::SetNowProvider({});
        engine::Application::SetPlatformForTesting(std::nullopt);
        engine::Application::SetSystemLanguageForTesting(std::nullopt);
        engine::JavaBridge::Reset();
    }

    // Stops the clock at 12 o'clock on the given day. The lambda keeps its own copy of the ticks,
    // so stepping frames does not move this clock; only another SetNow does. Going from
    // SetNow(2024, 3, 5) to SetNow(2024, 3, 6) moves it forward by exactly 24 hours.
    static void SetNow(int year, int month, int day) {
        const std::int64_t ticks = engine::WallClock::FromDateTime(year, month, day, 12);
        engine::WallClock::SetNowProvider([ticks] { return ticks; });
    }

    // A player who has played before: the store holds a set-up save with these slots, and the
    // other values of a fresh player unless the test writes them too.
    static void ReturningPlayer(const std::vector<int>& slots, int guide = 5) {
        // Written from the constant itself, so the save keeps matching when the version in
        // UserData changes. This function overwrites every key it names, so a test that wants
        // another value must write it after this call.
        engine::Prefs::SetString("user_Version", UserData::Version);
        std::string text;
        // Writes exactly 12 numbers whatever the length of the list. Slots {3, 3} become
        // "3,3,0,0,0,0,0,0,0,0,0,0"; entries after the twelfth are dropped, and an empty list
        // gives twelve zeros.
        for (std::size_t i = 0; i < 12; ++i) {
            if (i) text += ",";
            text += std::to_string(i < slots.size() ? slots[i] : 0);
        }
        engine::Prefs::SetString("user_Slots", text);
        engine::Prefs::SetInt("user_Guide", guide);
        engine::Prefs::SetInt("user_Level", 1);
        engine::Prefs::SetInt("user_Stage", 1);
        engine::Prefs::SetInt("user_CurrentGunID", 1);
        engine::Prefs::SetInt("user_FreeGunID", 1);
        engine::Prefs::SetInt("user_MaxMergeGunId", 1);
        engine::Prefs::SetInt("user_FreeChallengeCount", 3);
        // Gold, diamonds, experience and the offline time are stored as text, while the values
        // above are stored as integers. A test that replaces one should keep the same kind.
        engine::Prefs::SetString("user_Gold", "1000");
        engine::Prefs::SetString("user_Diamond", "10");
        engine::Prefs::SetString("user_Exp", "0");
        // Uses the clock as it stands at this call, so no time has passed if Build follows
        // directly. To give the player time away, call SetNow with a later moment between this
        // call and Build.
        engine::Prefs::SetString("user_OfflineTime", std::to_string(engine::WallClock::NowTicks()));
    }

    // A new run of the program on the same store (Restart) or on an empty one (Fresh).
    void Restart() { engine::Engine::Reset(); }
    // Empties the store but loads nothing, so Build must follow before the scene members are used
    // again.
    void Fresh() {
        Restart();
        engine::Prefs::DeleteAll();
    }

    // Loads the scene (creation steps run) and runs the first frame (start steps run).
    void Build() {
        // MakeScene runs inside the load and fills the Ref members, so Cell, BinCentre and the
        // other readers work only after this.
        harness.LoadScene([this] { MakeScene(); });
        // Only one frame is run. A test that waits for an animation or a timer has to step the
        // harness further.
        harness.Step();
    }

    // --- Reading the scene ---

    SlotItem* Cell(int i) const { return grid->Items()[static_cast<std::size_t>(i)]; }
    // Reads the player's data and not the cell on the screen, so a test can compare the two. The
    // index is not checked and must be 0 to 11.
    int SavedSlot(int i) const { return UserData::Slots()[static_cast<std::size_t>(i)]; }
    // Takes the world position as screen pixels by dropping z. That holds because the canvas is
    // fitted to the screen before anything is placed on it. The result is the pivot, which is not
    // always the middle of the object.
    static Vector2 Screen(const engine::Transform* t) {
        const Vector3 p = t->position();
        return {p.x, p.y};
    }
    // The middle of a cell on the screen (the cell's pivot is its top-left corner).
    Vector2 CellCentre(int i) const {
        // Y grows upwards, so the middle lies right of and below the corner. With cells of 200 by
        // 200, a corner at (40, 1500) gives (140, 1400).
        return Screen(Cell(i)->transform()) + Vector2(kCellSize.x / 2, -kCellSize.y / 2);
    }
    // The bin was placed with At, whose pivot is the centre, so no offset is needed as it is for a
    // cell.
    Vector2 BinCentre() const { return Screen(bin->transform()); }
    // Drags from the middle of a cell to a screen point through the event system.
    void DragCell(int from, Vector2 to) { pointer.Drag(CellCentre(from), to, 6); }
    // Gives the texts in the order of the container's children. Tips that are switched off are
    // left out even while they remain in the container.
    std::vector<std::string> ToastTexts() const {
        std::vector<std::string> texts;
        for (int i = 0; i < tipContainer->childCount(); ++i) {
            engine::Transform* tip = tipContainer->GetChild(i);
            if (tip->gameObject()->activeSelf())
                texts.push_back(tip->GetComponent<GenericTip>()->m_Text->text());
        }
        return texts;
    }
    // Looks at the object's own flag only, so an active object under an inactive parent still
    // counts as shown.
    bool Shown(const engine::Component* c) const { return c->gameObject()->activeSelf(); }
    // The tutorial overlay is showing a step.
    bool GuideShown() const { return Shown(guide); }
    // Vibration pulses asked of the phone's vibrator (on the Android player only).
    static std::size_t Pulses() {
        // The count runs from the last JavaBridge::Reset, so a test of a single action should
        // compare the counts before and after it.
        return engine::JavaBridge::CallsTo(Vibrate::kVibratorClass, "startVibrator").size();
    }

    // Must be declared before pointer, which is built from it. Members are destroyed in reverse
    // order, so the pointer and the Refs below go before the harness does.
    engine::testing::Harness harness;
    engine::testing::PointerDriver pointer{harness};

    // From here to expBurst, the Refs are empty until MakeScene fills them.
    Ref<UIMain> main;
    Ref<BattleListener> battle;
    Ref<TopPanel> top;
    Ref<MainPage> page;
    Ref<SlotController> grid;
    Ref<Image> bin;
    Ref<Image> blackMask;
    Ref<engine::Transform> tipContainer;
    Ref<PlayerLvUpPanel> levelUpPanel;
    Ref<UnlockGunPanel> unlockPanel;
    Ref<GunStorePanel> storePanel;
    Ref<PlayerInfo> playerInfo;
    Ref<ChangeGunPanel> changeGunPanel;
    Ref<BuffPanel> quickenPanel, doublePanel, autoMergePanel, gunSupplyPanel;
    Ref<GoldSupplyPanel> goldPanel;
    Ref<DiamondSupplyPanel> diamondPanel;
    Ref<RecordingPanel> pausePanel;
    Ref<RecordingOverlay> countdown, failed, victory;
    Ref<ChangeFreeGunPanel> freeGunOverlay;
    Ref<GuideManager> guide;
    Ref<Effect> expBurst;
    // A tenth of a second of silence: 4410 samples at 44100 per second on one channel. It belongs
    // to the fixture and not to the scene, so a second Build uses the same clip.
    std::shared_ptr<engine::AudioClip> music =
        engine::AudioClip::Create("MainBGM", 44100, 1, std::vector<float>(4410, 0.0f));

  private:
    // The anchored position is set last because it is measured from the anchors to the pivot. The
    // size is a delta on top of the anchor span: with both anchors at one point it is the full
    // size, and with anchors at opposite corners a delta of zero fills the parent.
    static RectTransform* Rect(const std::string& name, engine::Transform* parent,
                               Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                               Vector2 anchored, Vector2 size) {
        Ref<GameObject> go = GameObject::Create<RectTransform>(name, parent);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }
    // A rectangle centred on a screen point, under the canvas.
    RectTransform* At(const std::string& name, engine::Transform* parent, Vector2 centre,
                      Vector2 size) {
        // The anchored position here is a placeholder that SetPosition replaces. Centre is
        // therefore a screen point whatever the parent is: SupplyBoxTime is given (900, 1720), not
        // an offset from its parent at (900, 1800). The parent must already be in its final place,
        // because moving it later moves the child too.
        RectTransform* rt = Rect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, size);
        rt->SetPosition({centre.x, centre.y, 0});
        return rt;
    }
    // Keeps the size of its parent, so a panel or overlay built with it covers the whole canvas
    // when its ancestors do.
    static RectTransform* Fill(const std::string& name, engine::Transform* parent) {
        return Rect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    }
    template <typename T>
    static Ref<T> Add(engine::Transform* t) {
        return t->gameObject()->AddComponent<T>();
    }
    // Pointer hits are off by default so that decorations do not swallow presses meant for what
    // lies beneath. Pass true only for a picture that has to be pressed or dragged.
    static Ref<Image> Picture(engine::Transform* t, bool hits = false) {
        Ref<Image> image = Add<Image>(t);
        image->SetRaycastTarget(hits);
        return image;
    }
    // Hits are off here as well, so a label lying over a button leaves the press to the button.
    static Ref<Text> Label(engine::Transform* t) {
        Ref<Text> text = Add<Text>(t);
        text->SetRaycastTarget(false);
        return text;
    }
    Ref<engine::Button> ButtonAt(const std::string& name, engine::Transform* parent, Vector2 c) {
        // The picture is what the pointer hits, since a button draws nothing itself; without it,
        // presses would pass through.
        RectTransform* rt = At(name, parent, c, {160, 100});
        Picture(rt, true);
        return Add<engine::Button>(rt);
    }
    // P must have m_LastEasing, as BasePanel types do. Easing None makes showing and hiding
    // immediate, so tests need not step through an animation. The panel starts hidden, so Shown is
    // false until something opens it.
    template <typename P>
    static Ref<P> Panel(const std::string& name, engine::Transform* parent) {
        RectTransform* rt = Fill(name, parent);
        Ref<P> panel = Add<P>(rt);
        panel->m_LastEasing = PanelEasing::None;
        rt->gameObject()->SetActive(false);
        return panel;
    }
    // Unlike Panel, this leaves the object active, so after MakeScene an overlay is shown unless
    // other code hides it. Tests should rely on calls to know whether it was asked to show.
    Ref<RecordingOverlay> Overlay(const std::string& name, engine::Transform* parent) {
        return Add<RecordingOverlay>(Fill(name, parent));
    }

    // One grid cell: cell (pivot top-left) > group > icon, with the box, popup, glow and effect.
    static Ref<GameObject> MakeCell() {
        // Created without a parent because this is the builder behind the grid's template; the
        // grid decides where the cells go. Each field of SlotItem assigned here must point inside
        // this cell.
        Ref<GameObject> cellObject = GameObject::Create<RectTransform>("Cell");
        auto* cell = static_cast<RectTransform*>(cellObject->transform());
        // Anchor and pivot both sit at the top left, so an anchored position of (0, 0) puts the
        // cell in the container's top-left corner, and larger x and lower y move it right and
        // down.
        cell->SetAnchorMin({0, 1});
        cell->SetAnchorMax({0, 1});
        cell->SetPivot({0, 1});
        cell->SetSizeDelta(kCellSize);
        Ref<SlotItem> item = cellObject->AddComponent<SlotItem>();
        item->m_bg = Picture(cell);
        item->m_Border = Picture(Fill("Border", cell));
        item->m_MergeBg = Picture(Fill("MergeBg", cell));
        // The icon, level frame and level text share this parent, so switching off the one object
        // hides them together.
        RectTransform* group = Fill("Group", cell);
        item->m_Group = group->gameObject();
        // The icon and the box are the only pictures in a cell that take pointer hits; the
        // background, border, glow and frame let them through.
        item->m_Icon = Picture(Fill("Icon", group), true);
        item->m_LevelFrame =
            Picture(Rect("Frame", group, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {60, 40}));
        item->m_Level = Label(Rect("Level", group, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {60, 40}));
        // Comes after the group, so while it is active it lies over the icon and receives the
        // press first.
        RectTransform* box = Fill("Box", cell);
        item->m_SlotBox = Picture(box, true);
        Add<engine::Button>(box);
        RectTransform* popup =
            Rect("Profit", cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {100, 50});
        item->m_ProfitGroup = Add<engine::CanvasGroup>(popup);
        Add<engine::HorizontalLayoutGroup>(popup);
        item->m_ProfitTxt =
            Label(Rect("ProfitTxt", popup, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}));
        item->m_MergeEffect = Add<Effect>(Fill("MergeEffect", cell));
        // 441 zero samples at 44100 per second make a hundredth of a second of silence.
        item->m_MergeSound = engine::AudioClip::Create("merge", 44100, 1, std::vector<float>(441));
        return cellObject;
    }

    void MakeScene() {
        // Start steps run in hierarchy order: the battle subscribes before the controller starts.
        battle = GameObject::Create("Battle")->AddComponent<BattleListener>();
        Ref<GameObject> canvasObject = GameObject::Create<RectTransform>("Canvas");
        // Fitted to the screen now, so that the screen points below are where they stay.
        canvasObject->AddComponent<engine::Canvas>()->FitToScreen();
        engine::Transform* canvas = canvasObject->transform();
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        // Top bar.
        RectTransform* bar = Fill("TopPanel", canvas);
        // Positions of the parts below are screen points and not offsets inside the bar, which
        // fills the canvas.
        top = Add<TopPanel>(bar);
        top->m_UserLevel = Label(At("Level", bar, {100, 2050}, {80, 60}));
        top->m_UserExpBar = Picture(At("ExpBar", bar, {300, 2050}, {300, 20}));
        top->m_Gold = Label(At("Gold", bar, {600, 2080}, {200, 50}));
        top->m_Profit = Label(At("Profit", bar, {600, 2020}, {200, 50}));
        top->m_Diamond = Label(At("Diamond", bar, {900, 2050}, {150, 50}));
        top->m_GoldImgRT = At("GoldImg", bar, {480, 2080}, {60, 60});
        top->m_DiamondImgRt = At("DiamondImg", bar, {800, 2050}, {60, 60});
        top->m_PlayerInfoBtn = ButtonAt("PlayerInfoBtn", bar, {100, 1960});
        top->m_ObjParent = Fill("Flying", bar);
        // Builds a template for the small icons. The inner lambda keeps only the pointer to the
        // name, which stays valid after MakeScene returns because string literals are passed. Hits
        // are off so that an icon crossing a button does not block it.
        auto icon = [](const char* name) {
            return engine::ObjectTemplate::Make(name, [name] {
                Ref<GameObject> go = GameObject::Create<RectTransform>(name);
                go->AddComponent<Image>()->SetRaycastTarget(false);
                return go;
            });
        };
        top->m_GoldObj = icon("Coin");
        top->m_DiamondObj = icon("Diamond");

        // Main page, with the sell bin at the bottom.
        RectTransform* pageRect = Fill("MainPage", canvas);
        page = Add<MainPage>(pageRect);
        page->m_QuickBuyBtn = ButtonAt("QuickBuy", pageRect, {540, 450});
        page->m_StoreBtn = ButtonAt("Store", pageRect, {900, 450});
        page->m_ChangeGunBtn = ButtonAt("ChangeGun", pageRect, {180, 450});
        page->m_GameStartBtn = ButtonAt("GameStart", pageRect, {540, 150});
        page->m_ChallengeBtn = ButtonAt("Challenge", pageRect, {900, 150});
        page->m_SettingBtn = ButtonAt("Setting", pageRect, {180, 150});
        RectTransform* supplyBox = At("SupplyBox", pageRect, {900, 1800}, {160, 160});
        page->m_SupplyBox = supplyBox->gameObject();
        // Put together by hand because ButtonAt has a fixed size of 160 by 100, while this box is
        // 160 by 160. The picture with hits on does the same work as in ButtonAt.
        page->m_SupplyBoxBtn = Add<engine::Button>(supplyBox);
        Picture(supplyBox, true);
        page->m_SupplyBoxTime = Label(At("SupplyBoxTime", supplyBox, {900, 1720}, {160, 40}));
        page->m_QuickBuyGold = Label(At("QuickBuyGold", pageRect, {540, 380}, {160, 40}));
        page->m_QuickBuyGunImg = Picture(At("QuickBuyGun", pageRect, {540, 470}, {80, 80}));
        page->m_GunName = Label(At("GunName", pageRect, {540, 1750}, {300, 50}));
        page->m_ProfitPower = Label(At("ProfitPower", pageRect, {180, 1750}, {200, 50}));
        page->m_StageTip = Label(At("StageTip", pageRect, {540, 230}, {300, 50}));
        page->m_ChallengeTipTxt = Label(At("ChallengeTip", pageRect, {900, 90}, {300, 50}));
        page->m_ChallengeAdImg = Picture(At("ChallengeAd", pageRect, {960, 190}, {40, 40}));
        page->m_GunStoreRedPointImg = Picture(At("RedPoint", pageRect, {960, 490}, {30, 30}));
        bin = Picture(At("Bin", pageRect, {540, 700}, {200, 200}));
        // The page and the grid share this one image, and BinCentre reads it too, so moving or
        // hiding it affects all of them.
        page->m_RemoveImg = bin;

        // The grid: 1080 wide, 1000 high, centred; the cells hang from the container's top left.
        RectTransform* gridRect = At("Grid", canvas, {540, 1080}, {1080, 1000});
        grid = Add<SlotController>(gridRect);
        // Fills the grid, so its top-left corner is at (0, 1580): the centre at y 1080 plus half
        // of the height of 1000.
        RectTransform* container = Fill("Container", gridRect);
        grid->m_Container = Add<SlotLayoutController>(container);
        // MakeScene creates no cells itself. The grid gets the builder, and Cell reads whatever
        // the grid then lists in Items.
        grid->m_SlotPrefab = engine::ObjectTemplate::Make("SlotItem", &MakeCell);
        grid->m_RemoveImg = bin;
        // This image, the cursor and the hand are children of the canvas created after the grid,
        // so they are drawn over the cells. Their hits are off, so an image that follows the
        // finger does not hide the drop target from the event system.
        grid->m_MergeFlyImg = Picture(At("MergeFly", canvas, {0, 0}, {180, 180}));
        grid->m_CursorImg = Picture(At("Cursor", canvas, {0, 0}, {180, 180}));
        grid->m_GuideHandImg = Picture(At("Hand", canvas, {0, 0}, {100, 100}));
        grid->m_AddExpFlyEffect = At("ExpFly", canvas, {0, 0}, {50, 50});
        grid->m_AddExpFlyEffect->gameObject()->SetActive(false);
        RectTransform* burst = At("ExpBurst", canvas, {0, 0}, {50, 50});
        expBurst = Add<Effect>(burst);
        // The grid gets the transform and the fixture keeps the Effect on the same object, so a
        // test can watch the burst the grid plays.
        grid->m_AddExpBombEffect = burst;
        burst->gameObject()->SetActive(false);

        // Toasts.
        RectTransform* tips = At("Tips", canvas, {540, 1080}, {10, 10});
        Ref<TipsManager> tipsManager = Add<TipsManager>(tips);
        // The manager's own object is also the container, and tipContainer points to it, so
        // ToastTexts walks the same children.
        tipsManager->m_TipContainer = tips;
        tipContainer = tips;
        tipsManager->m_TipPrefab = engine::ObjectTemplate::Make("Tip", [] {
            Ref<GameObject> tip = GameObject::Create<RectTransform>("Tip");
            Ref<GameObject> label = GameObject::Create<RectTransform>("Label", tip->transform());
            // ToastTexts reads the text through m_Text, so the label must be connected here and
            // not merely be a child.
            tip->AddComponent<GenericTip>()->m_Text = label->AddComponent<Text>();
            return tip;
        });

        // Panels and overlays of other screens.
        RectTransform* panels = Fill("Panels", canvas);
        // The panels come after the page, grid and toasts under the canvas, so an open panel lies
        // over them.
        levelUpPanel = Panel<PlayerLvUpPanel>("PlayerLvUpPanel", panels);
        unlockPanel = Panel<UnlockGunPanel>("UnlockGunPanel", panels);
        storePanel = Panel<GunStorePanel>("GunStorePanel", panels);
        playerInfo = Panel<PlayerInfo>("PlayerInfo", panels);
        changeGunPanel = Panel<ChangeGunPanel>("ChangeGunPanel", panels);
        quickenPanel = Panel<BuffPanel>("ProfitQuicken", panels);
        doublePanel = Panel<BuffPanel>("DoubleProfit", panels);
        autoMergePanel = Panel<BuffPanel>("AutoMerge", panels);
        gunSupplyPanel = Panel<BuffPanel>("GunSupplyBox", panels);
        goldPanel = Panel<GoldSupplyPanel>("GoldSupplyPanel", panels);
        diamondPanel = Panel<DiamondSupplyPanel>("DiamondSupplyPanel", panels);
        pausePanel = Panel<RecordingPanel>("PausePanel", panels);
        // One class can fill all three places because it implements both the result and the
        // countdown interface; each object keeps its own list of calls.
        countdown = Overlay("CountdownPanel", panels);
        failed = Overlay("BattleFailedPanel", panels);
        victory = Overlay("BattleVictoryPanel", panels);
        RectTransform* freeGun = Fill("ChangeFreeGunPanel", panels);
        // Built without Panel, so no easing is set on it; only the hidden start is the same.
        freeGunOverlay = Add<ChangeFreeGunPanel>(freeGun);
        freeGun->gameObject()->SetActive(false);
        // Lies over the panels but takes no hits, so presses reach what is under it even while it
        // is active. It starts active.
        blackMask = Picture(Fill("BlackMask", canvas));

        // The tutorial overlay, over everything; it hides itself when it wakes.
        RectTransform* overlay = Fill("Guide", canvas);
        guide = Add<GuideManager>(overlay);
        guide->m_GuideMask = Add<GuideMask>(Fill("GuideMask", overlay));
        RectTransform* hand = At("GuideHand", overlay, {0, 0}, {100, 100});
        // Without hits, the hand can point at a control without blocking the press on it.
        Picture(hand);
        guide->m_HandeImgRT = hand;

        Ref<GameObject> controller = GameObject::Create("UIMain");
        // Created last, when everything it refers to exists. The fields are filled after
        // AddComponent but before the first frame, so its start step can rely on them, while its
        // creation step should not. A new field of UIMain that the start step needs must be
        // connected here.
        main = controller->AddComponent<UIMain>();
        main->m_BlackMask = blackMask;
        main->m_TopPanel = top;
        main->m_SlotController = grid;
        main->m_MainPage = page;
        main->m_StorePanel = storePanel;
        main->m_PlayerInfo = playerInfo;
        main->m_ProfitQuicken = quickenPanel;
        main->m_DoubleProfit = doublePanel;
        main->m_AutoMerge = autoMergePanel;
        main->m_GunSupplyBox = gunSupplyPanel;
        main->m_GoldSupplyPanel = goldPanel;
        main->m_DiamondSupplyPanel = diamondPanel;
        main->m_PlayerLvUpPanel = levelUpPanel;
        main->m_UnlockGunPanel = unlockPanel;
        main->m_ChangeGunPanel = changeGunPanel;
        main->m_PausePanel = pausePanel;
        main->m_CountdownPanel = countdown;
        main->m_BattleFailedPanel = failed;
        main->m_BattleVictoryPanel = victory;
        main->m_ChangeFreeGunPanel = freeGunOverlay;
        main->m_MainPageBGM = music;
    }
};

}  // namespace mainscreen_test
