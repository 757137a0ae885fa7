// Every text of the game scene fits its box and stands clear of the controls around it, in each
// of the three languages: the main screen, each panel, the battle display and the result screens
// are opened in turn, and every text that shows is checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_generator.h"
#include "game/battle/battle_victory_panel.h"
#include "game/battle/ui_random_power.h"
#include "game/core/battle_type.h"
#include "game/core/big_number.h"
#include "game/core/fail_type.h"
#include "game/main_screen/main_page.h"
#include "game/ui/tips_manager.h"
#include "tests/content/scenes/game_scene_fixture.h"
#include "tests/content/screens/screen_probe.h"

namespace gamescene_test {
namespace {

using engine::Rect;

using screen_probe::ScreenRect;

// How visible an object is: its canvas groups' alphas multiplied.
float GroupAlpha(const engine::Transform* t) {
    float a = 1.0f;
    for (; t; t = t->parent())
        if (auto g = t->gameObject()->GetComponent<engine::CanvasGroup>()) {
            a *= g->alpha();
            if (g->ignoreParentGroups()) break;
        }
    return a;
}

bool IsAncestor(const engine::Transform* a, const engine::Transform* b) {
    for (const engine::Transform* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

std::string PathOf(const engine::Transform* t) {
    std::string path = t->gameObject()->name();
    for (const engine::Transform* p = t->parent(); p; p = p->parent())
        path = p->gameObject()->name() + "/" + path;
    return path;
}

float Widest(const engine::Text& text) { return engine::TextGenerator::MaxWidth(text.lines()); }
float DrawnHeight(const engine::Text& text) {
    return engine::TextGenerator::TotalHeight(text.lines(), text.lineSpacing());
}

// The box the text's lines take inside its rectangle, as drawn.
Rect InkBox(const engine::Text& text, const Rect& box) {
    float width = Widest(text), height = DrawnHeight(text);
    width = std::min(width, box.width);
    height = std::min(height, box.height);
    const float fx = engine::HorizontalFraction(text.alignment());
    const float fy = engine::VerticalFraction(text.alignment());
    const float x = box.xMin() + (box.width - width) * fx;
    const float y = box.yMax() - (box.height - height) * fy - height;
    return Rect(x, y, width, height);
}

bool Overlap(const Rect& a, const Rect& b, float margin) {
    return a.xMin() + margin < b.xMax() && b.xMin() + margin < a.xMax() &&
           a.yMin() + margin < b.yMax() && b.yMin() + margin < a.yMax();
}

class TextFitTest : public GameSceneTest,
                    public ::testing::WithParamInterface<engine::SystemLanguage> {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        engine::Application::SetSystemLanguageForTesting(GetParam());
    }

    // The texts that show now, in drawing order, leaving out those behind a panel's full-screen
    // mask (the screen under a panel is dimmed and takes no touches).
    struct OnScreen {
        std::vector<engine::Text*> texts;
        // Every object with a graphic in front of the last full-screen mask.
        std::vector<const engine::GameObject*> objects;
        bool Has(const engine::GameObject* go) const {
            return std::find(objects.begin(), objects.end(), go) != objects.end();
        }
    };
    static OnScreen ShownNow() {
        std::vector<engine::Graphic*> drawn;
        for (const Ref<engine::GameObject>& root :
             engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (!root->activeInHierarchy()) continue;
            for (const Ref<engine::Graphic>& g :
                 root->GetComponentsInChildren<engine::Graphic>(false))
                if (g->enabled() && g->color().a >= 0.05f && GroupAlpha(g->transform()) >= 0.05f)
                    drawn.push_back(g.get());
        }
        std::size_t firstUncovered = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const Rect r = ScreenRect(drawn[i]->transform());
            if (r.width >= 1000 && r.height >= 2000 && !dynamic_cast<engine::Text*>(drawn[i]))
                firstUncovered = i + 1;
        }
        OnScreen shown;
        for (std::size_t i = firstUncovered; i < drawn.size(); ++i) {
            shown.objects.push_back(drawn[i]->gameObject());
            auto* t = dynamic_cast<engine::Text*>(drawn[i]);
            if (!t || t->text().empty()) continue;
            const Rect r = ScreenRect(t->transform());
            if (r.width < 1 || r.height < 1) continue;
            shown.texts.push_back(t);
        }
        return shown;
    }

    // Everything wrong with the screen as it shows now, one line a finding.
    static std::vector<std::string> Problems() {
        std::vector<std::string> found;
        const OnScreen shown = ShownNow();
        const std::vector<engine::Text*>& texts = shown.texts;
        // Controls that show now: their rectangles are where a finger goes.
        std::vector<engine::Selectable*> controls;
        for (const Ref<engine::GameObject>& root :
             engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            if (!root->activeInHierarchy()) continue;
            for (const Ref<engine::Selectable>& s :
                 root->GetComponentsInChildren<engine::Selectable>(false))
                if (s->enabled() && shown.Has(s->gameObject())) controls.push_back(s.get());
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const engine::Text& t = *texts[i];
            const Rect box = ScreenRect(t.transform());
            // The lines as drawn (wrapped where the text wraps, at the size best fit chose).
            const float width = Widest(t), height = DrawnHeight(t);
            const float scale =
                box.width /
                std::max(1.0f, engine::RectTransform::From(t.transform())->rect().width);
            if (width * scale > box.width + 2 || height * scale > box.height + 2)
                found.push_back("\"" + t.text() + "\" (" + PathOf(t.transform()) + ") needs " +
                                std::to_string(int(width * scale)) + " x " +
                                std::to_string(int(height * scale)) + " in " +
                                std::to_string(int(box.width)) + " x " +
                                std::to_string(int(box.height)));
            const Rect ink = InkBox(t, box);
            // A mask shows only what lies inside it: a text wholly outside is hidden (a roll's
            // other lines), one that crosses its edge is cut.
            bool hidden = false;
            for (const engine::Transform* p = t.transform()->parent(); p; p = p->parent()) {
                if (!p->gameObject()->GetComponent<engine::Mask>()) continue;
                const Rect m = ScreenRect(p);
                // A scroll list's rows pass under the edges of its view by design.
                const bool scrollView =
                    p->gameObject()->GetComponent<engine::ScrollRect>() ||
                    (p->parent() && p->parent()->gameObject()->GetComponent<engine::ScrollRect>());
                if (!Overlap(ink, m, 0)) {
                    hidden = true;
                } else if (!scrollView &&
                           (ink.xMin() < m.xMin() - 1 || ink.xMax() > m.xMax() + 1 ||
                            ink.yMin() < m.yMin() - 1 || ink.yMax() > m.yMax() + 1)) {
                    found.push_back("\"" + t.text() + "\" (" + PathOf(t.transform()) +
                                    ") is cut by the mask " + PathOf(p));
                }
            }
            if (hidden) continue;
            // A text drawn later on top of this one.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const engine::Text& o = *texts[j];
                if (IsAncestor(t.transform(), o.transform()) ||
                    IsAncestor(o.transform(), t.transform()))
                    continue;
                if (Overlap(ink, InkBox(o, ScreenRect(o.transform())), 4))
                    found.push_back("\"" + o.text() + "\" covers \"" + t.text() + "\" (" +
                                    PathOf(t.transform()) + ")");
            }
            // A picture on the same control (an icon beside a button's label) under the text.
            const engine::Transform* owner = t.transform()->parent();
            while (owner && !owner->gameObject()->GetComponent<engine::Selectable>())
                owner = owner->parent();
            if (owner)
                for (const Ref<engine::Image>& icon :
                     owner->gameObject()->GetComponentsInChildren<engine::Image>(false)) {
                    const engine::Transform* it = icon->transform();
                    if (it == owner || IsAncestor(it, t.transform()) || !icon->sprite()) continue;
                    if (icon->color().a < 0.05f) continue;
                    // A badge that holds the whole text (a level on a star) is its background.
                    const Rect pic = ScreenRect(it);
                    const bool holds = pic.xMin() <= ink.xMin() && pic.xMax() >= ink.xMax() &&
                                       pic.yMin() <= ink.yMin() && pic.yMax() >= ink.yMax();
                    if (!holds && Overlap(ink, pic, 4))
                        found.push_back("the picture " + PathOf(it) + " lies under \"" + t.text() +
                                        "\"");
                }
            // A control that is not the text's own whose face covers the text.
            for (engine::Selectable* c : controls) {
                const engine::Transform* ct = c->transform();
                if (ct == t.transform() || IsAncestor(ct, t.transform()) ||
                    IsAncestor(t.transform(), ct))
                    continue;
                const Rect face = ScreenRect(ct);
                // Full-screen masks behind a panel are not controls next to a text.
                if (face.width >= 1000 && face.height >= 2000) continue;
                if (Overlap(ink, face, 4))
                    found.push_back("control " + PathOf(ct) + " covers \"" + t.text() + "\" (" +
                                    PathOf(t.transform()) + ")");
            }
        }
        return found;
    }

    void Check(const std::string& screen) {
        for (const std::string& p : Problems()) ADD_FAILURE() << screen << ": " << p;
    }
};

TEST_P(TextFitTest, EveryScreenAndPanelShowsItsTextsWholeAndClear) {
    ReturningPlayer({9, 8, 7, 6, 5, 4, 3, 2, 1, 1});
    UserData::Level(12);
    UserData::MaxMergeGunId(9);
    Load();
    harness.Step(3);
    Check("main screen");

    // A toast and an income popup while the main screen shows.
    harness.StepSeconds(4.7);
    TipsManager::Instance->ShowTip("UI_没有空位", "");
    harness.StepSeconds(0.5);
    Check("main screen with toast and income");
    harness.StepSeconds(3.0);

    struct PanelCase {
        const char* name;
        std::function<void()> open;
        std::function<void()> close;
    };
    const std::vector<PanelCase> panels = {
        {"profile", [&] { main->m_PlayerInfo->Show(); }, [&] { main->m_PlayerInfo->Hide(0.3f); }},
        {"store", [&] { main->m_StorePanel->Show(); }, [&] { main->m_StorePanel->Hide(0.3f); }},
        {"armory", [&] { main->ShowChangeGunPanel(); },
         [&] { main->m_ChangeGunPanel->Hide(0.3f); }},
        {"boost x5", [&] { main->ShowProfitQuickenPanel(); },
         [&] { main->m_ProfitQuicken->Hide(0.3f); }},
        {"double income", [&] { main->ShowDoubleProfitPanel(); },
         [&] { main->m_DoubleProfit->Hide(0.3f); }},
        {"auto merge", [&] { main->ShowAutoMergePanel(); }, [&] { main->m_AutoMerge->Hide(0.3f); }},
        {"gun pack", [&] { main->ShowGunSupplyBoxPanel(); },
         [&] { main->m_GunSupplyBox->Hide(0.3f); }},
        {"gold supply", [&] { main->ShowGoldSupplyPanel(); },
         [&] { main->m_GoldSupplyPanel->Hide(0.3f); }},
        {"diamond supply", [&] { main->ShowDiamondSupplyPanel(); },
         [&] { main->m_DiamondSupplyPanel->Hide(0.3f); }},
        {"level up", [&] { main->OnLevelUp(BigNumber(1500), 10); },
         [&] { main->m_PlayerLvUpPanel->Hide(0.3f); }},
        {"new gun", [&] { main->ShowUnlockGunPanel(10); },
         [&] { main->m_UnlockGunPanel->Hide(0.3f); }},
    };
    for (const PanelCase& p : panels) {
        p.open();
        // Long enough for every entrance, the bursts and the offers that follow them.
        harness.StepSeconds(6.0);
        Check(p.name);
        p.close();
        harness.StepSeconds(1.0);
    }

    // The battle: its display, the pause menu, the victory with its roll, then a second battle
    // lost: the revive countdown and the failed panel.
    Tap(main->m_MainPage->m_GameStartBtn);
    harness.StepSeconds(4.0);
    Check("battle");
    main->ShowPausePanel();
    harness.StepSeconds(2.0);
    Check("pause menu");
    main->m_PausePanel->Hide(0.3f);
    harness.StepSeconds(1.0);
    main->ShowBattleVictoryPanel();
    harness.StepSeconds(6.0);
    Check("victory");
    auto* victory = dynamic_cast<BattleVictoryPanel*>(main->m_BattleVictoryPanel.get());
    ASSERT_TRUE(victory);
    Tap(victory->m_AdBtn);
    // The roll's lines slide under its window until the result stands; then the paid rows show.
    UIRandomPower* roll = victory->m_UIRandomPower.get();
    ASSERT_TRUE(roll);
    for (int i = 0; i < 600 && !Shown(roll->m_GoldGroup); ++i) harness.Step();
    Check("reward roll");
    // The paid roll ends the battle by itself and the main page comes back.
    harness.StepSeconds(10.0);
    ASSERT_TRUE(Shown(main->m_MainPage->m_GameStartBtn));

    Tap(main->m_MainPage->m_GameStartBtn);
    harness.StepSeconds(4.0);
    main->ShowCountdownPanel(FailType::时间到了);
    harness.StepSeconds(2.0);
    Check("revive countdown");
    // The countdown runs out and opens the failed panel.
    harness.StepSeconds(11.0);
    Check("failed");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, screen_probe::EveryLanguage(),
                         screen_probe::LanguageName);

}  // namespace
}  // namespace gamescene_test
