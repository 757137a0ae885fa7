// The battle's heads-up display. The stage title and the timer sit at the top in the middle, the
// wave dots under them, the pause button at the top left, the ammunition column down the right
// edge and the crosshair in the middle; the start banner pops in over the centre.
#include <functional>
#include <string>

#include "content/art/battle_art.h"
#include "content/art/icons.h"
#include "content/art/paint.h"
#include "content/art/sprite_art.h"
#include "content/scenes/battle_builder.h"
#include "content/templates/battle_ui_kit.h"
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

namespace battle_scene {

using content::BattleArt;
using content::BattleUiKit;
using content::Paint;
using content::SpriteArt;
using engine::Color;
using engine::Ref;
using engine::Vector2;

namespace {

// Anchors of the screen's edges.
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kRight{1.0f, 0.5f};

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
        Ref<engine::Image> image = BattleUiKit::Image(
            name, nullptr, SpriteArt::Circle(name, 48, Paint::Solid(fill), rim, 3.0f),
            {size, size});
        return Ref<engine::GameObject>(image->gameObject());
    });
}

Ref<UIWavePanel> BuildWaveDots(engine::Transform* parent) {
    engine::RectTransform* panelRect =
        BattleUiKit::Rect("WavePanel", parent, {0, 0}, kTop, {0, -300});
    Ref<UIWavePanel> panel = panelRect->gameObject()->AddComponent<UIWavePanel>();
    engine::Ref<engine::Image> bar = BattleUiKit::Image(
        "RectangleBg", panelRect, BattleUiKit::Plate(Color(0.1f, 0.1f, 0.12f)), {0, 16});
    bar->SetType(engine::Image::Type::Sliced);
    // The bar grows from the first dot to the last.
    bar->rectTransform()->SetPivot({0.0f, 0.5f});
    panel->rectangleBg = bar->rectTransform();
    panel->dot = Dot(panelRect, "Dot", Color(0.2f, 0.2f, 0.24f), Color(0.9f, 0.9f, 0.9f), 40);
    panel->yellowDot =
        Dot(panelRect, "YellowDot", Color::FromHex(0xFFC820), Color(0.25f, 0.15f, 0.0f), 44);
    return panel;
}

Ref<CrossHair> BuildCrossHair(engine::Transform* parent) {
    engine::RectTransform* rect = BattleUiKit::Rect("CrossHair", parent, {16, 16});
    Ref<CrossHair> cross = rect->gameObject()->AddComponent<CrossHair>();
    Ref<engine::Image> ring = BattleUiKit::Image(
        "ReloadCursor", rect, SpriteArt::Ring("ReloadRing", 160, 18, Color::white()), {80, 80},
        {0.5f, 0.5f}, {}, Color::FromHex(0xFFD040));
    ring->SetType(engine::Image::Type::Filled);
    ring->SetFillMethod(engine::Image::FillMethod::Radial360);
    ring->SetFillAmount(0);
    Ref<ReloadCursor> cursor = ring->gameObject()->AddComponent<ReloadCursor>();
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
    engine::RectTransform* root = BattleUiKit::Fill("BattleHud", canvas);

    // Where the gun stands on the turntable of the main screen, above the merge grid.
    hud.rayNode = BattleUiKit::Rect("GunShowPoint", root, {10, 10}, {0.5f, 0.5f}, {0, 330});

    hud.crossHair = BuildCrossHair(BattleUiKit::Fill("CrossHairLayer", root));

    engine::RectTransform* panelRect = BattleUiKit::Fill("FightPanel", root);
    Ref<FightPanel> panel = panelRect->gameObject()->AddComponent<FightPanel>();
    hud.fightPanel = panel;

    Ref<engine::Image> pause =
        BattleUiKit::Image("PauseBt", panelRect, BattleArt::PauseIcon(), {130, 130}, kTopLeft,
                           {100, -120}, Color::white(), true);
    hud.pauseButton = pause->gameObject()->AddComponent<engine::Button>();
    hud.pauseButton->SetTargetGraphic(pause.get());
    panel->pauseBt = pause->gameObject();

    panel->titleText =
        BattleUiKit::Label("TitleText", panelRect, "", 60, {700, 80}, kTop, {0, -100});
    panel->titleText->SetFontStyle(engine::Text::FontStyle::Bold);

    Ref<engine::Image> counter = BattleUiKit::Image(
        "CounterBg", panelRect, BattleUiKit::Plate(Color(0.08f, 0.1f, 0.14f, 0.8f)), {280, 96},
        kTop, {0, -200});
    counter->SetType(engine::Image::Type::Sliced);
    panel->counterBg = counter->gameObject();
    panel->countDownText =
        BattleUiKit::Label("CountDownText", counter->transform(), "00:00", 64, {280, 96});
    panel->countDownText->SetFontStyle(engine::Text::FontStyle::Bold);
    panel->addTimeText = BattleUiKit::Label("AddTimeText", counter->transform(), "", 56, {200, 80},
                                            {1.0f, 0.5f}, {110, 0}, Color::FromHex(0x6CF06C));
    panel->addTimeText->SetFontStyle(engine::Text::FontStyle::Bold);
    panel->clip_countDownSount =
        engine::Resources::Load<engine::AudioClip>("Sounds/countdown_tick");

    // The start banner; the display swaps in the English one itself.
    panel->startTip =
        BattleUiKit::Image("StartTip", panelRect,
                           BattleArt::Banner("StartTipCH", "任务开始", Color::FromHex(0xE8A020),
                                             Color::white(), 526, 66),
                           {526, 66}, {0.5f, 0.5f}, {0, 200});

    panel->wavePanel = BuildWaveDots(panelRect);

    engine::RectTransform* bullets =
        BattleUiKit::Rect("BulletPanel", panelRect, {56, 10}, kRight, {-90, 420});
    // The column hangs from the top edge of its rectangle.
    bullets->SetPivot({0.5f, 1.0f});
    hud.bulletPanel = bullets->gameObject()->AddComponent<BulletPanel>();
    panel->bulletPanel = hud.bulletPanel;

    // The floating words rise over everything else of the display.
    hud.words = BattleUiKit::Fill("Words", root);
    hud.wordTemplate = Original(hud.words.get(), [] {
        Ref<engine::Text> word = BattleUiKit::Label("Word", nullptr, "", 72, {600, 110});
        word->SetFontStyle(engine::Text::FontStyle::Bold);
        return Ref<engine::GameObject>(word->gameObject());
    });
    return hud;
}

}  // namespace battle_scene
