// The battle's heads-up display. The stage title and the timer sit at the top in the middle, the
// wave dots under them, the pause button at the top left, the ammunition column down the right
// edge and the crosshair in the middle; the start banner pops in over the centre.
#include <functional>
#include <string>

#include "content/art/battle_art.h"
#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "content/art/ui_art.h"
#include "content/scenes/battle_builder.h"
#include "content/templates/ui_widgets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/fight_panel.h"
#include "game/battle/player/bullet_panel.h"
#include "game/battle/player/cross_hair.h"
#include "game/battle/player/reload_cursor.h"
#include "game/battle/ui_wave_panel.h"
#include "game/core/game_manager.h"

namespace battle_scene {

using content::BattleArt;
using content::Paint;
using content::SpriteArt;
using content::UiArt;
using engine::Color;
using engine::Ref;
using engine::Vector2;
namespace ui = content::ui;

namespace {

// A scene object that others copy (the wave dots, the floating word) must come from a template:
// the copy is made from the template it was built from. It stays hidden under `parent`.
Ref<engine::GameObject> Original(engine::Transform* parent,
                                 std::function<Ref<engine::GameObject>()> build) {
    Ref<engine::GameObject> made = engine::Object::Instantiate(
        engine::ObjectTemplate::Make("original", std::move(build)), parent);
    made->SetActive(false);
    return made;
}

Ref<engine::GameObject> Dot(engine::Transform* parent, const char* name, Color fill, Color rim,
                            float size) {
    return Original(parent, [=] {
        engine::RectTransform* rect = ui::Place(name, nullptr, ui::kCentre, {}, {size, size});
        ui::AddImage(rect, SpriteArt::Circle(name, 48, Paint::Solid(fill), rim, 3.0f));
        return Ref<engine::GameObject>(rect->gameObject());
    });
}

Ref<UIWavePanel> BuildWaveDots(engine::Transform* parent) {
    engine::RectTransform* panelRect = ui::Place("WavePanel", parent, ui::kTop, {0, -300}, {0, 0});
    Ref<UIWavePanel> panel = panelRect->gameObject()->AddComponent<UIWavePanel>();
    // The bar grows from the first dot to the last.
    engine::RectTransform* bar =
        ui::Place("RectangleBg", panelRect, ui::kCentre, {}, {0, 16}, {0.0f, 0.5f});
    ui::AddImage(bar, UiArt::RoundedSmall(), Color(0.1f, 0.1f, 0.12f));
    panel->rectangleBg = bar;
    panel->dot = Dot(panelRect, "Dot", Color(0.2f, 0.2f, 0.24f), Color(0.9f, 0.9f, 0.9f), 40);
    panel->yellowDot =
        Dot(panelRect, "YellowDot", Color::FromHex(0xFFC820), Color(0.25f, 0.15f, 0.0f), 44);
    return panel;
}

Ref<CrossHair> BuildCrossHair(engine::Transform* parent) {
    engine::RectTransform* rect = ui::Place("CrossHair", parent, ui::kCentre, {}, {16, 16});
    Ref<CrossHair> cross = rect->gameObject()->AddComponent<CrossHair>();
    // The crosshair's graphics never take the pointer, so a drag over them still aims.
    engine::RectTransform* ringRect = ui::Place("ReloadCursor", rect, ui::kCentre, {}, {80, 80});
    Ref<engine::Image> ring = ui::AddImage(
        ringRect, SpriteArt::Ring("ReloadRing", 160, 18, Color::white()), Color::FromHex(0xFFD040));
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    ring->SetFillAmount(0);
    Ref<ReloadCursor> cursor = ringRect->gameObject()->AddComponent<ReloadCursor>();
    cursor->m_Progress = ring;
    cross->m_ReloadCursor = cursor;
    cross->m_uiCamera = nullptr;
    // Hidden on the main screen; the ready state of the gun shows it.
    rect->gameObject()->SetActive(false);
    return cross;
}

}  // namespace

Hud BuildHud(engine::Transform* canvas) {
    Hud hud;
    engine::RectTransform* root = ui::Fill("BattleHud", canvas);

    // Where the gun stands on the turntable of the main screen, above the merge grid.
    hud.rayNode = ui::Place("GunShowPoint", root, ui::kCentre, {0, 330}, {10, 10});

    hud.crossHair = BuildCrossHair(ui::Fill("CrossHairLayer", root));

    engine::RectTransform* panelRect = ui::Fill("FightPanel", root);
    Ref<FightPanel> panel = panelRect->gameObject()->AddComponent<FightPanel>();
    hud.fightPanel = panel;

    ui::ButtonParts pause = ui::IconButton("PauseBt", panelRect, ui::kTopLeft, {100, -120},
                                           {130, 130}, BattleArt::PauseIcon());
    hud.pauseButton = pause.button;
    panel->pauseBt = pause.rect->gameObject();

    panel->titleText = ui::Label("TitleText", panelRect, ui::kTop, {0, -100}, {700, 80},
                                 {60, ui::kTextLight, engine::TextAnchor::MiddleCenter, true});

    engine::RectTransform* counter =
        ui::Place("CounterBg", panelRect, ui::kTop, {0, -200}, {280, 96});
    ui::AddImage(counter, UiArt::Rounded(), Color(0.08f, 0.1f, 0.14f, 0.8f));
    panel->counterBg = counter->gameObject();
    panel->countDownText =
        ui::Label("CountDownText", counter, ui::kCentre, {}, {280, 96},
                  {64, ui::kTextLight, engine::TextAnchor::MiddleCenter, true}, "", "00:00");
    panel->addTimeText =
        ui::Label("AddTimeText", counter, ui::kRight, {110, 0}, {200, 80},
                  {56, Color::FromHex(0x6CF06C), engine::TextAnchor::MiddleCenter, true});
    panel->clip_countDownSount =
        engine::Resources::Load<engine::AudioClip>("Sounds/countdown_tick");

    // The start banner; the display swaps in the English one itself.
    panel->startTip =
        ui::AddImage(ui::Place("StartTip", panelRect, ui::kCentre, {0, 200}, {526, 66}),
                     BattleArt::Banner("StartTipCH", "任务开始", Color::FromHex(0xE8A020),
                                       Color::white(), 526, 66));

    panel->wavePanel = BuildWaveDots(panelRect);

    // The column hangs from the top edge of its rectangle.
    engine::RectTransform* bullets =
        ui::Place("BulletPanel", panelRect, ui::kRight, {-90, 420}, {56, 10}, {0.5f, 1.0f});
    hud.bulletPanel = bullets->gameObject()->AddComponent<BulletPanel>();
    panel->bulletPanel = hud.bulletPanel;

    // The debug buttons under the pause button; the battle manager shows the gun change only in
    // debug builds, and the test cube's button is shown by the same switch.
    auto debugButton = [&](const char* name, const char* word, float y) {
        ui::ButtonParts b = ui::IconButton(
            name, panelRect, ui::kTopLeft, {100, y}, {160, 70},
            BattleArt::Banner(name, word, Color::FromHex(0x5A6070), Color::white(), 160, 70));
        b.rect->gameObject()->SetActive(GameManager::debugMode);
        return b.button;
    };
    hud.changeGunButton = debugButton("ChangeGunBt", "GUN+", -260);
    hud.resetTargetsButton = debugButton("ResetTargetsBt", "CUBE", -350);

    // The floating words rise over everything else of the display.
    hud.words = ui::Fill("Words", root);
    hud.wordTemplate = Original(hud.words.get(), [] {
        Ref<engine::Text> word =
            ui::Label("Word", nullptr, ui::kCentre, {}, {600, 110},
                      {72, ui::kTextLight, engine::TextAnchor::MiddleCenter, true});
        return Ref<engine::GameObject>(word->gameObject());
    });
    return hud;
}

}  // namespace battle_scene
