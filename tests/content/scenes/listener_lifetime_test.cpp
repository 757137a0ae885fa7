// Listeners end with the component they call: a main-screen component destroyed while the buttons
// it listened to stay in the scene leaves nothing behind on them, so a later tap reaches nothing of
// it (and reads no freed memory).
#include <gtest/gtest.h>

#include <string>

#include "game/economy/top_panel.h"
#include "game/main_screen/main_page.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace gamescene_test {
namespace {

TEST_F(GameSceneTest, ButtonsOutlivingTheComponentThatListenedToThemCallNothingOfIt) {
    ReturningPlayer({1, 2, 3});
    Load();
    struct Case {
        std::string name;
        Ref<engine::Button> button;
        // What a tap on the button opens while its listener lives.
        Ref<BasePanel> opens;
    };
    const Case cases[] = {
        {"the main page's store button", main->m_MainPage->m_StoreBtn, main->m_StorePanel},
        {"the main page's settings button", main->m_MainPage->m_SettingBtn, main->m_PlayerInfo},
        {"the top bar's profile button", main->m_TopPanel->m_PlayerInfoBtn, main->m_PlayerInfo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.button);
        ASSERT_TRUE(c.opens);
        Tap(c.button);
        harness.StepSeconds(1.0);
        ASSERT_TRUE(Shown(c.opens)) << "the tap does not reach the listener";
        c.opens->HideImmediately();
    }

    // The listening components go; their buttons stay, active, in the scene.
    engine::Object::Destroy(main->m_MainPage.get());
    engine::Object::Destroy(main->m_TopPanel.get());
    harness.Step();
    ASSERT_FALSE(main->m_MainPage);
    ASSERT_FALSE(main->m_TopPanel);
    const std::size_t errors = log.Count(engine::LogType::Error);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.button);
        Tap(c.button);
        c.button->onClick.Invoke();
        harness.StepSeconds(1.0);
        EXPECT_FALSE(Shown(c.opens));
    }
    EXPECT_EQ(log.Count(engine::LogType::Error), errors);
}

}  // namespace
}  // namespace gamescene_test
