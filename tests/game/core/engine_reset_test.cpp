// One reset of the engine leaves the game's process-wide state as a fresh program has it, so runs
// (harnesses, tests) that follow one another cannot see what an earlier run left behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/scene3d/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "engine/time/random.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/big_number.h"
#include "game/core/cfg.h"
#include "game/core/game_manager.h"
#include "game/core/localization_manager.h"
#include "game/core/user_data.h"
#include "game/core/user_data_helper.h"
#include "game/main_screen/ui_main.h"
#include "game/services/ad_manager_settings.h"
#include "game/services/debug_to_screen.h"
#include "game/services/sdk_manager.h"
#include "game/ui/main_screen_links.h"
#include "game/ui/tween_path.h"

namespace {

using engine::GameObject;

// Pairs a change to one piece of state with the check that tells whether the change is gone. The
// name goes into the trace, so a failed check says which state it was.
struct Case {
    std::string name;
    // Leaves the state as a run would; may be called twice.
    std::function<void()> set;
    // True while the state is as a fresh program has it.
    std::function<bool()> isNew;
};

// Works in two passes around a single reset. The first pass dirties every case and proves it
// dirty, then the reset runs once with all of them dirty together, and the second pass checks each
// one.
TEST(EngineResetTest, EveryKindOfProcessWideStateIsAsNewAfterOneReset) {
    engine::testing::Harness harness;
    engine::Debug::SetEchoToStderr(false);
    // Read before the cases run, because one of them asks for 25 and is later compared with this
    // value.
    const int freshFrameRate = engine::Application::targetFrameRate();
    // The cases hold this counter by reference, so it is declared ahead of them and lives as long
    // as they do.
    int linkCalls = 0;
    // The first particle of a new system, which its seed sets; the harness has just reset the
    // engine, so the first one made now shows what a fresh program makes.
    const auto firstParticle = [] {
        auto sparks = GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
        // With the rate at zero, the burst is the one source of particles.
        sparks->main().burstCount = 1;
        sparks->main().rateOverTime = 0.0f;
        engine::ParticleSystem::StepAll(0.01f);
        // A system that emitted nothing gives the default vector. If that happened every time, the
        // first pass would fail, since its particle would equal the fresh one.
        return sparks->particles().empty() ? engine::Vector3()
                                           : sparks->particles().front().velocity;
    };
    // Has to come before any case makes a particle system, as each new system moves the seeds on.
    const engine::Vector3 freshParticle = firstParticle();
    // Drawing moves the shared sequence forward, so calling this changes the very state it looks
    // at.
    const auto draws = [] {
        std::vector<int> numbers;
        for (int i = 0; i < 4; ++i) numbers.push_back(engine::Random::Range(0, 1000000));
        return numbers;
    };

    const std::vector<Case> cases = {
        {"the panel flag", [] { UIMain::IsShowPanel = true; }, [] { return !UIMain::IsShowPanel; }},
        {"the level-up listener", [] { UserData::OnLevelUp = [](const BigNumber&, int) {}; },
         [] { return !UserData::OnLevelUp; }},
        {"the saved values held in memory",
         [] {
             // The 5 is read and held, then 77 is stored behind it. Gold keeps reading 5 until the
             // held value is dropped, and only then is the stored 77 seen.
             engine::Prefs::SetString("user_Gold", "5");
             (void)UserData::Gold();  // now held for the run
             engine::Prefs::SetString("user_Gold", "77");
         },
         [] { return UserData::Gold() == BigNumber(77); }},
        {"the registered paths", [] { TweenPath::paths["patrol"] = nullptr; },
         [] { return TweenPath::paths.empty() && !TweenPath::GetPath("patrol"); }},
        {"an advertisement asked for",
         [] {
             // This platform override is taken back at the end of the test.
             engine::Application::SetPlatformForTesting(engine::RuntimePlatform::Android);
             SDKManager::ShowRewardedVideoAd([] {}, [] {});
         },
         [] { return !SDKManager::IsBackFromAd(); }},
        {"the game manager", [] { GameManager::Instance().gameDidStart = true; },
         [] { return !GameManager::Instance().gameDidStart; }},
        {"the advertisement settings",
         [] { AdManagerSettings::instance = std::make_shared<AdManagerSettings>(); },
         [] { return AdManagerSettings::instance == nullptr; }},
        {"the links to the main screen",
         [&linkCalls] { MainScreenLinks::RefreshUI = [&linkCalls] { ++linkCalls; }; },
         [&linkCalls] {
             // The link installed by the case raises the counter, for example from 0 to 1, and so
             // gives itself away. A fresh link must be callable yet leave the counter alone, so a
             // reset that merely emptied it would fail too.
             const int before = linkCalls;
             MainScreenLinks::Call(MainScreenLinks::RefreshUI);
             return MainScreenLinks::RefreshUI && linkCalls == before;
         }},
        {"the on-screen log",
         [] {
             // Once the overlay holds a line, a second call adds no further overlay.
             if (DebugToScreen::Contents().empty())
                 GameObject::Create("Overlay")->AddComponent<DebugToScreen>();
             engine::Debug::Log("a line for the overlay");
         },
         [] { return DebugToScreen::Contents().empty(); }},
        {"the screen measures",
         [] {
             // Init runs at a width of 540 and the screen then becomes 1080, so the two widths
             // disagree until the reset.
             engine::Screen::SetSize(540, 1080);
             Cfg::Init();
             engine::Screen::SetSize(1080, 2160);
         },
         [] { return Cfg::curScreenWidth() == engine::Screen::width(); }},
        {"the layout count",
         [] {
             auto root = GameObject::Create<engine::RectTransform>("Root");
             engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
                 engine::RectTransform::From(root->transform()));
         },
         [] { return engine::LayoutRebuilder::rebuildCount() == 0; }},
        {"a quit asked for", [] { engine::Engine::RequestQuit(); },
         [] { return !engine::Engine::quitRequested(); }},
        {"the frame rate asked for", [] { engine::Application::SetTargetFrameRate(25); },
         [freshFrameRate] { return engine::Application::targetFrameRate() == freshFrameRate; }},
        {"the cells the grid holds", [] { UserDataHelper::IsSlotHeld = [](int) { return true; }; },
         [] { return !UserDataHelper::IsSlotHeld; }},
        {"the language", [] { LocalizationManager::Instance().Init(Localization::CHS); },
         [] {
             // The text lookup catches loaded texts that outlive the return to ENG.
             const LocalizationManager& texts = LocalizationManager::Instance();
             return texts.Current() == Localization::ENG && !texts.GetText("UI_秒");
         }},
        {"the random sequence",
         [] {
             engine::Random::InitState(7);
             (void)engine::Random::value();
         },
         [draws] {
             // The four numbers must be drawn before reseeding; the other way round, both draws
             // would start from the fresh seed and always match.
             const std::vector<int> drawn = draws();
             engine::Random::InitState(engine::Random::kFreshSeed);
             return drawn == draws();
         }},
        {"the particle seeds", [firstParticle] { (void)firstParticle(); },
         [firstParticle, freshParticle] { return firstParticle() == freshParticle; }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // Without this, a case whose change had no effect would pass after the reset and prove
        // nothing.
        EXPECT_FALSE(c.isNew()) << "the run did not change it";
        c.set();  // some checks use up what they look at
    }
    engine::Engine::Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.isNew());
    }

    engine::Application::SetPlatformForTesting(std::nullopt);
    engine::Debug::SetEchoToStderr(true);
}

}  // namespace
