// Hit feedback: the hit and death effects with their play time and cooldown, the ink splash over
// the view, the white flash that locks the pause button, the blast of an explosion, and the
// praise and complaint words.
#include <algorithm>
#include <set>

#include "battle_fixture.h"

using namespace battletest;

namespace {

// Fills the hurt and the death columns alike, so LoadData finds the same kind and text whichever
// pair it reads. The text holds play time and cooldown in seconds: "0.5,1" plays for 0.5 s and
// then rests for 1 s.
目标物Data Row(int hurtKind, const std::string& params) {
    目标物Data row;
    row.ID = 999;
    row.受伤效果 = hurtKind;
    row.效果参数 = params;
    row.死亡效果 = hurtKind;
    row.死亡效果参数 = params;
    return row;
}

}  // namespace

TEST_F(BattleTest, AnInkHitSplashesTheViewWhichFreezesHoldsAndFinishes) {
    Load();
    SetGun(1.0f);
    Ref<Target> hostage = SpawnWave({103})->targets[0];  // ink "2,5", armour 2
    Hit(hostage, gun);
    // gBuilt counts the effects built under each name, so the later expectations in a test are
    // running totals. One ink hit builds two effects.
    EXPECT_EQ(gBuilt["shuimo_Effect_1"], 1);
    ASSERT_EQ(gBuilt["shuimo_Effect_2"], 1);
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    // Looked up below the camera, because the splash has to move with the view; its local position
    // puts it 20 units in front.
    Ref<HurtEffectScreenDelay> splash = camera->GetComponentInChildren<HurtEffectScreenDelay>();
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->transform()->localPosition(), Vector3(0, 0, 20));
    EXPECT_FALSE(splash->playing);
    // The steps end just past each change: 0.55 s for the freeze at 0.5, 2.55 s for the release at
    // 2.5 and 4.65 s for the removal at 4.5.
    harness.StepSeconds(0.55);
    EXPECT_TRUE(splash->playing);
    EXPECT_TRUE(splash->particle->isPaused()) << "frozen on the view after 0.5 s";
    harness.StepSeconds(2.0);
    EXPECT_FALSE(splash->playing) << "held for the 2 s play time";
    EXPECT_FALSE(splash->particle->isPaused());
    harness.StepSeconds(2.1);
    EXPECT_FALSE(splash) << "removed 2 s later";

    // From the hit, 2 s of play and 5 s of cooldown pass before another splash can start.
    Hit(hostage, gun);
    // This hit lands 4.65 s after the first. The splash is gone by then, but the cooldown runs
    // until 7 s, so the count stays at 1.
    EXPECT_EQ(gBuilt["shuimo_Effect_2"], 1);
    EXPECT_FALSE(hostage->IsDead());
    Ref<HurtEffectControl> control = hostage->GetComponent<HurtEffectControl>();
    harness.StepSeconds(2.15);  // 6.8 s after the first hit
    // Asks the effect directly, so that no further hit is spent on a hostage with an armour of 2.
    control->PlayEffect(Vector3::zero());
    EXPECT_EQ(gBuilt["shuimo_Effect_2"], 1);
    // 6.8 + 0.3 = 7.1 s, just past 2 s of play and 5 s of cooldown.
    harness.StepSeconds(0.3);
    control->PlayEffect(Vector3::zero());
    EXPECT_EQ(gBuilt["shuimo_Effect_2"], 2) << "7 s after the first hit";
}

TEST_F(BattleTest, AFlashHitWhitensTheScreenAndLocksThePauseUntilItsFadeEnds) {
    Load();
    // The pause can be tested only in a running battle: here it must be refused because of the
    // flash, and at the end it must work.
    StartBattle(BattleType::Ordinary);
    SetGun(1.0f);
    Ref<Target> hostage = SpawnWave({104})->targets[0];  // splash "5,10"
    Hit(hostage, gun);
    Ref<GameObject> flash = GameObject::Find("Canvas/whiteScreen");
    ASSERT_TRUE(flash);
    EXPECT_EQ(gBuilt["shanguang_Effect"], 1);
    EXPECT_FALSE(manager->pauseEnable);
    auto* rect = static_cast<engine::RectTransform*>(flash->transform());
    // Anchors from (0, 0) to (1, 1) stretch the flash with its parent, so it covers the screen at
    // any resolution.
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    harness.StepSeconds(0.2);
    Ref<engine::Image> image = flash->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "white within 0.1 s";

    manager->GamePause();
    EXPECT_EQ(manager->gameStatus, GameState::fighting) << "the pause button does nothing";
    // A second flash cannot start while one is on screen.
    harness.StepSeconds(1.0);
    // 1.2 s into the first flash, so the count must stay at 1.
    Hit(hostage, gun);
    EXPECT_EQ(gBuilt["uiSplashEffect"], 1);
    // 0.2 + 1.0 + 3.7 = 4.9 s after the hit, still inside the white period. The next step reaches
    // 5.4 s, in the middle of the fade, and the last one 6.4 s, after its end.
    harness.StepSeconds(3.7);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f) << "white for 5 s";
    harness.StepSeconds(0.5);
    EXPECT_LT(image->color().a, 1.0f);
    EXPECT_TRUE(flash);
    // The lock lasts through the fade as well and is lifted when the flash is gone.
    EXPECT_FALSE(manager->pauseEnable);
    harness.StepSeconds(1.0);
    EXPECT_FALSE(flash) << "gone after its 1 s fade";
    EXPECT_TRUE(manager->pauseEnable);
    manager->GamePause();
    EXPECT_EQ(manager->gameStatus, GameState::pause);
}

TEST_F(BattleTest, SmokePlaysOnTheTargetAndAZeroCooldownMeansOnce) {
    Load();
    Ref<GameObject> holder = GameObject::Create("Holder");
    Ref<HurtEffectControl> once = holder->AddComponent<HurtEffectControl>();
    once->LoadData(Row(1, "0.5,0"), false);
    // loopCount tells the cases apart: 1 for a single play, -1 for plays without limit and 0 for a
    // refused text.
    EXPECT_EQ(once->loopCount, 1);
    once->PlayEffect(Vector3::zero());
    ASSERT_TRUE(once->currentEffect);
    EXPECT_EQ(once->currentEffect->transform()->parent(), holder->transform());
    harness.StepSeconds(0.6);
    // With no cooldown the state goes back to idle, so it is the spent count and not the state
    // that refuses the second play.
    EXPECT_EQ(once->effectStates, HurtEffectControl::EffectTypeStates::idle);
    once->PlayEffect(Vector3::zero());
    EXPECT_EQ(gBuilt["yanwu_Effect"], 1) << "a cooldown of 0 plays only once";

    Ref<HurtEffectControl> again = holder->AddComponent<HurtEffectControl>();
    // A second control on the same holder, with a cooldown of 1 s. The total of built effects goes
    // on from 1.
    again->LoadData(Row(1, "0.5,1"), false);
    EXPECT_EQ(again->loopCount, -1);
    again->PlayEffect(Vector3::zero());
    harness.StepSeconds(0.6);
    EXPECT_EQ(again->effectStates, HurtEffectControl::EffectTypeStates::cd);
    again->PlayEffect(Vector3::zero());
    EXPECT_EQ(gBuilt["yanwu_Effect"], 2);
    // 0.6 + 1.0 = 1.6 s after the start, past 0.5 s of play and 1 s of cooldown, so the effect may
    // start again.
    harness.StepSeconds(1.0);
    again->PlayEffect(Vector3::zero());
    EXPECT_EQ(gBuilt["yanwu_Effect"], 3);
}

TEST_F(BattleTest, EffectParameterTextsThatAreNotTwoNumbersNeverPlay) {
    Load();
    struct Case {
        int kind;
        const char* params;
        const char* error;  // null: refused without a log line
    };
    // Covers a single number, text that is not numeric and three numbers instead of two. The last
    // case has a well-formed text but a kind, 11, that has no effect, and it must be refused
    // without an error.
    for (const Case& c : {Case{1, "0", "烟雾效果配置错误"}, Case{2, "0", "闪光效果配置错误"},
                          Case{3, "0", "喷墨效果配置错误"}, Case{10, "0", "爆炸效果配置错误"},
                          Case{1, "5", "烟雾效果配置错误"}, Case{10, "a,b", "爆炸效果配置错误"},
                          Case{2, "1,2,3", "闪光效果配置错误"}, Case{11, "2,5", nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.params);
        Ref<GameObject> holder = GameObject::Create("Holder");
        Ref<HurtEffectControl> control = holder->AddComponent<HurtEffectControl>();
        // Made anew for each case, so the count below covers this one load and catches an error
        // logged twice.
        engine::LogCapture capture;
        control->LoadData(Row(c.kind, c.params), true);
        if (c.error) {
            EXPECT_TRUE(capture.Contains(c.error, engine::LogType::Error));
        }
        EXPECT_EQ(capture.Count(engine::LogType::Error), c.error ? 1u : 0u);
        EXPECT_EQ(control->loopCount, 0);
        control->PlayEffect(Vector3::zero());
        EXPECT_EQ(control->effectStates, HurtEffectControl::EffectTypeStates::idle);
        EXPECT_FALSE(control->currentEffect);
    }
}

TEST_F(BattleTest, WordsNeverShowTheFillerAtTheEndOfTheirList) {
    for (Localization language : {Localization::ENG, Localization::CHS, Localization::CHT}) {
        LocalizationManager::Instance().Init(language);
        for (const char* key : {"击杀", "多杀", "打错"}) {
            SCOPED_TRACE(key);
            const std::string list = LocalizationManager::Instance().GetText(key).value_or("");
            // The part after the last comma: a list "Great,Nice,111" gives "111". It must consist
            // of the digit 1 alone, so a language whose list ends in a real word fails here.
            const std::string filler = list.substr(list.rfind(',') + 1);
            ASSERT_EQ(filler.find_first_not_of('1'), std::string::npos);
            std::set<std::string> seen;
            // Enough draws to meet every word of a short list: with ten equally likely words, the
            // chance of missing a given one is about 2 in 10^14.
            for (int i = 0; i < 300; ++i) {
                const std::string word = std::string(key) == "打错"
                                             ? words->GetHitErrorString()
                                             : words->GetDeathString(std::string(key) == "多杀");
                EXPECT_NE(word, filler);
                // The added comma rules out the last entry, which has none after it.
                EXPECT_NE(list.find(word + ","), std::string::npos) << word;
                seen.insert(word);
            }
            // "Great,Nice,111" has two commas and two words to draw. Duplicate words in a list
            // would merge in the set and break this equality, so the entries must differ.
            EXPECT_EQ(seen.size(),
                      static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')))
                << "every other entry is drawn";
        }
    }
}

TEST_F(BattleTest, AWordRisesOverItsPointAndTheLastOneSlowsTimeDown) {
    Load();
    words->ShowAni(Vector3(0, 0, 20), "Great", false);
    ASSERT_TRUE(words->m_text);
    EXPECT_EQ(words->m_text->text(), "Great");
    const float start = words->textRectTransform->anchoredPosition().y;
    // Caught near the peak of the pop. At 1.05 s the word is back to its normal size and 150 units
    // higher, but not yet removed.
    harness.StepSeconds(0.25);
    EXPECT_GT(words->textRectTransform->localScale().x, 1.9f) << "it pops to twice its size";
    harness.StepSeconds(0.8);
    ASSERT_TRUE(words->textRectTransform);
    EXPECT_FLOAT_EQ(words->textRectTransform->localScale().x, 1.0f);
    EXPECT_NEAR(words->textRectTransform->anchoredPosition().y, start + 150.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the battle passes last = false";
    // Held separately so that the removal of this very word can be seen.
    Ref<engine::Text> first = words->m_text;
    harness.StepSeconds(0.3);
    EXPECT_FALSE(first) << "a word goes once it has risen";

    words->ShowAni(Vector3(0, 0, 20), "Bravo", true);
    // One short frame is enough for the slow motion to begin; a second later normal speed must be
    // back, or the battle would go on slowed.
    harness.StepWith(0.02, 1);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    harness.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}
