// The game on a simplified-Chinese desktop: the main screen reads in simplified Chinese and its
// characters are drawn, a toast speaks it too, and a stage is played by touch under a Chinese
// title to a victory screen with the Chinese title picture and stage line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/font_library.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "flow_fixture.h"
#include "game/core/localization_manager.h"
#include "game/ui/generic_tip.h"
#include "game/ui/tips_manager.h"

namespace flows_test {
namespace {

class ChineseFlowTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::Application::SetSystemLanguageForTesting(engine::SystemLanguage::ChineseSimplified);
    }
    void TearDown() override {
        engine::FontLibrary::Shared().Configure({});
        FlowTest::TearDown();
    }
    // How many pixels of a label's rectangle carry its own colour once the screen is drawn: the
    // glyphs that a player sees.
    static int InkOf(const engine::Text* label) {
        auto device = engine::RenderDevice::CreateOffscreen(1080, 2160);
        if (!device) return -1;
        device->BeginFrame(engine::Color::black());
        engine::UIRenderer::Draw(*device);
        device->SavePng(::testing::TempDir() + "chinese_main_screen.png");
        std::shared_ptr<engine::Texture2D> frame = device->Capture();
        engine::Vector3 corners[4];
        engine::RectTransform::From(label->transform())->GetWorldCorners(corners);
        const engine::Color ink = label->color();
        int n = 0;
        for (int y = int(corners[0].y); y < int(corners[1].y); ++y)
            for (int x = int(corners[0].x); x < int(corners[2].x); ++x) {
                const engine::Color p = frame->GetPixel(x, y);
                if (std::abs(p.r - ink.r) < 0.1f && std::abs(p.g - ink.g) < 0.1f &&
                    std::abs(p.b - ink.b) < 0.1f)
                    ++n;
            }
        return n;
    }
    static std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        engine::Transform* tips = TipsManager::Instance->m_TipContainer;
        for (int i = 0; i < tips->childCount(); ++i)
            if (tips->GetChild(i)->gameObject()->activeInHierarchy())
                shown.push_back(tips->GetChild(i)->GetComponent<GenericTip>()->m_Text->text());
        return shown;
    }
};

TEST_F(ChineseFlowTest, TheMainScreenAndABattleInSimplifiedChinese) {
    LevelManager* manager = LoadBattle({3, 3, 1, 2});
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(LocalizationManager::Instance().Current(), Localization::CHS);
    const engine::Text* start =
        main->m_MainPage->m_GameStartBtn->GetComponentInChildren<engine::Text>();
    ASSERT_TRUE(start);
    EXPECT_EQ(start->text(), "开始游戏");
    EXPECT_EQ(main->m_MainPage->m_StageTip->text(), "第1关");
    EXPECT_EQ(main->m_MainPage->m_ChallengeTipTxt->text(), "合成武器5级开启");
    // The characters are drawn: they ink the label half again as much as the empty boxes that
    // stand in for them when no Chinese font is at hand (the boxes come from the Latin bold face,
    // the characters in the regular weight, which keeps their strokes apart).
    const int drawn = InkOf(start);
    engine::FontSources latinOnly;
    latinOnly.useCjk = false;
    engine::FontLibrary::Shared().Configure(latinOnly);
    const int boxes = InkOf(start);
    engine::FontLibrary::Shared().Configure({});
    EXPECT_GT(2 * drawn, 3 * boxes) << drawn << " against " << boxes;

    // The grid is full: the quick buy says so in Chinese.
    Tap(main->m_MainPage->m_QuickBuyBtn);
    harness.Step(2);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"沒有空位"});

    StartStage();
    EXPECT_EQ(manager->fightPanel->titleText->text(), "第1关");
    // The start banner is the Chinese one, not the English picture.
    ASSERT_TRUE(manager->fightPanel->startTip && manager->fightPanel->startTip->sprite());
    EXPECT_NE(manager->fightPanel->startTip->sprite(),
              engine::Resources::Load<engine::Sprite>("Texture/UI/-missionstart-"));
    ASSERT_TRUE(WinByTouch(manager));
    BattleVictoryPanel* victory = Victory();
    ASSERT_TRUE(Shown(victory));
    harness.StepSeconds(4.0);
    EXPECT_EQ(victory->m_StageNum->text(), "第1关");
    EXPECT_EQ(victory->m_VictoryImg->sprite(), victory->m_VictorySprite_CH);
    Tap(victory->m_CloseBtn);
    ASSERT_TRUE(BackOnTheMainPage());
    EXPECT_EQ(main->m_MainPage->m_StageTip->text(), "第2关");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
}

}  // namespace
}  // namespace flows_test
