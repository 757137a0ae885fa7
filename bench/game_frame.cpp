// One frame of the real game scene as the window draws it without a GPU: SDL's software renderer
// on a 540 × 1080 surface, the 3D pass and then the interface, through the same render device
// the window uses (our rasteriser redrawing only what changed). Four scenes: the main screen of a
// player with twelve guns of level 25 and every boost running (gun 25 turns on the turntable
// behind the grid), a battle with a wave in progress and the crosshair still, the same battle
// while a finger circles the crosshair over the sand (the view turns with it, so nearly every
// pixel changes), and the store's list flung up and down. fullRedraw:1 draws every frame whole
// with the same rasteriser, the cost of a frame in which everything moved. Counters, in seconds
// per frame: logic (the engine's step, including the layout its frame hook runs, and the input of
// the scenes that have some), layout (one more layout pass on its own) and draw (the 3D pass, the
// interface with its own layout call, and showing the frame); redrawn is the share of the window's
// pixels drawn again.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/testing/headless_game.h"
#include "engine/core/game_object.h"
#include "engine/render/render_device.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/testing/harness.h"
#include "engine/testing/pointer_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"
#include "game/battle/game_state.h"
#include "game/battle/level_manager.h"
#include "game/core/user_data.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/main_screen/main_page.h"
#include "game/main_screen/ui_main.h"

namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// The game scene headless with a save made beforehand, and a render device on SDL's software
// renderer over a window-sized surface.
class GameFrame {
  public:
    // `fullRedraw` draws every frame whole with the same rasteriser (off-screen), the cost of a
    // frame in which everything moved.
    GameFrame(int guide, bool fullRedraw) : full_(fullRedraw) {
        SDL_SetMainReady();
        SDL_Init(0);
        headless_game::Enter();

        UserData::Init();
        for (int i = 0; i < 12; ++i) UserData::Slots()[static_cast<std::size_t>(i)] = 25;
        UserData::Slots().Save();
        UserData::MaxMergeGunId(25);
        UserData::Level(10);
        UserData::Guide(guide);
        // An hour of every boost, so their bars and countdowns move all the time.
        UserData::AutoMergeTime(3600 * 1000);
        UserData::ProfitQuickenTime(3600 * 1000);
        UserData::DoubleProfitTime(3600 * 1000);
        UserData::Reset();

        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 1080, 32, SDL_PIXELFORMAT_RGB888);
        device_ = full_ ? engine::RenderDevice::CreateOffscreen(1080, 2160, 540, 1080)
                        : engine::RenderDevice::CreateForRenderer(
                              SDL_CreateSoftwareRenderer(surface_), 1080, 2160);
        harness_.LoadScene(1);
        harness_.Step();
    }

    ~GameFrame() {
        device_.reset();
        if (surface_) SDL_FreeSurface(surface_);
        headless_game::Leave();
    }

    bool ready() const { return device_ && UIMain::Instance; }
    engine::testing::Harness& harness() { return harness_; }

    engine::testing::PointerDriver& pointer() { return pointer_; }

    // Runs the frames of the benchmark, timing each part. `frame`, when given, runs each frame
    // in place of a plain step (with the input it feeds), told the frame's number.
    void Run(benchmark::State& state, const std::function<void(int)>& frame = nullptr) {
        double logic = 0, layout = 0, draw = 0, redrawn = 0;
        int n = 0;
        for (auto _ : state) {
            const auto t0 = SteadyClock::now();
            if (frame)
                frame(n++);
            else
                harness_.Step();
            const auto t1 = SteadyClock::now();
            engine::Canvas::ForceUpdateCanvases();
            const auto t2 = SteadyClock::now();
            DrawFrame();
            const auto t3 = SteadyClock::now();
            logic += Seconds(t1 - t0).count();
            layout += Seconds(t2 - t1).count();
            draw += Seconds(t3 - t2).count();
            redrawn +=
                full_ ? 1.0 : static_cast<double>(device_->lastRedrawnPixels()) / (540.0 * 1080.0);
        }
        const auto perFrame = [](double total) {
            return benchmark::Counter(total, benchmark::Counter::kAvgIterations);
        };
        state.counters["logic"] = perFrame(logic);
        state.counters["layout"] = perFrame(layout);
        state.counters["draw"] = perFrame(draw);
        state.counters["redrawn"] = benchmark::Counter(redrawn, benchmark::Counter::kAvgIterations);
        state.counters["graphics"] = engine::UIRenderer::lastGraphicCount();
    }

  private:
    // What the window's render step does.
    void DrawFrame() {
        device_->BeginFrame(engine::Color::black());
        engine::Renderer3D::DrawAll(*device_);
        engine::UIRenderer::Draw(*device_);
        device_->Present();
    }

    bool full_;
    engine::testing::Harness harness_;
    engine::testing::PointerDriver pointer_{harness_};
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::RenderDevice> device_;
};

void BM_MainScreenFrame(benchmark::State& state) {
    GameFrame frame(5, state.range(0) != 0);
    if (!frame.ready()) return state.SkipWithError("the game scene did not load");
    frame.harness().StepSeconds(1.0);
    frame.Run(state);
}

// Starts a stage from the main page and steps past the walk to the first position, with the
// wave's targets up; false when the battle is not fighting then.
bool EnterBattle(GameFrame& frame) {
    frame.harness().Step(3);
    UIMain::Instance->m_MainPage->m_GameStartBtn->onClick.Invoke();
    frame.harness().StepSeconds(3.0);
    const LevelManager* level = LevelManager::Instance();
    return level && level->gameStatus == GameState::fighting;
}

void BM_BattleFrame(benchmark::State& state) {
    GameFrame frame(5, state.range(0) != 0);
    if (!frame.ready()) return state.SkipWithError("the game scene did not load");
    if (!EnterBattle(frame)) return state.SkipWithError("the battle is not fighting a wave");
    frame.Run(state);
}

// A finger held on the sand circles once every two seconds (at 60 frames a second), dragging the
// crosshair and the view with it.
void BM_BattleAimingFrame(benchmark::State& state) {
    GameFrame frame(5, state.range(0) != 0);
    if (!frame.ready()) return state.SkipWithError("the game scene did not load");
    if (!EnterBattle(frame)) return state.SkipWithError("the battle is not fighting a wave");
    const engine::Vector2 centre(540, 900);
    auto along = [&](int n) {
        const float turn = static_cast<float>(n % 120) / 120.0f * 6.2831853f;
        return centre + engine::Vector2(240.0f * std::cos(turn), 180.0f * std::sin(turn));
    };
    frame.pointer().Press(along(0));
    frame.Run(state, [&](int n) { frame.pointer().MoveTo(along(n + 1)); });
    frame.pointer().Release();
}

// The store open on its list, flung up and then down again every 40 frames: a quick drag of a
// third of a second, then the list runs on and slows by itself.
void BM_StoreFlingFrame(benchmark::State& state) {
    GameFrame frame(5, state.range(0) != 0);
    if (!frame.ready()) return state.SkipWithError("the game scene did not load");
    frame.harness().Step(3);
    GunStorePanel* store = UIMain::Instance->mStorePanel();
    if (!store) return state.SkipWithError("the game scene has no store");
    store->Show();
    frame.harness().StepSeconds(2.0);
    if (!store->m_ScrollView || !store->m_ScrollView->gameObject()->activeInHierarchy())
        return state.SkipWithError("the store's list is not shown");
    const engine::Vector3 middle = store->m_ScrollView->position();
    const engine::Vector2 low(middle.x, middle.y - 300), high(middle.x, middle.y + 300);
    constexpr int kDragFrames = 20, kPeriod = 40;
    frame.Run(state, [&](int n) {
        const int phase = n % kPeriod;
        const bool up = (n / kPeriod) % 2 == 0;
        if (phase == 0) {
            frame.pointer().Press(up ? low : high);
        } else if (phase < kDragFrames) {
            const float t = static_cast<float>(phase) / kDragFrames;
            frame.pointer().MoveTo(up ? low + (high - low) * t : high + (low - high) * t);
        } else if (phase == kDragFrames) {
            frame.pointer().Release(up ? high : low);
        } else {
            frame.harness().Step();
        }
    });
}

// Every scene runs drawn as the window draws and drawn whole, a few seconds each, three times.
void FrameRuns(benchmark::internal::Benchmark* b) {
    b->ArgName("fullRedraw")
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_MainScreenFrame)->Apply(FrameRuns);
BENCHMARK(BM_BattleFrame)->Apply(FrameRuns);
BENCHMARK(BM_BattleAimingFrame)->Apply(FrameRuns);
BENCHMARK(BM_StoreFlingFrame)->Apply(FrameRuns);
}  // namespace
