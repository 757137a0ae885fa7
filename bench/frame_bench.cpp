// One frame of the engine over 10,000 active components that each have an Update, spread over
// objects in a shallow hierarchy the way a busy scene is. Target: a median frame of 1 ms or less
// in an optimised build.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/testing/harness.h"

namespace {
class Spinner : public engine::Component {
  public:
    float angle = 0.0f;

  protected:
    void Update() override { angle += 1.5f; }
};

void BM_FrameWith10000Updates(benchmark::State& state) {
    engine::testing::Harness h;
    h.LoadScene([] {
        // 100 roots of 20 objects with 5 components each: 10,000 components with Update.
        for (int r = 0; r < 100; ++r) {
            engine::Ref<engine::GameObject> root = engine::GameObject::Create("root");
            for (int o = 0; o < 20; ++o) {
                engine::Ref<engine::GameObject> go =
                    engine::GameObject::Create("item", root->transform());
                for (int c = 0; c < 5; ++c) go->AddComponent<Spinner>();
            }
        }
    });
    h.Step();  // the Start calls
    for (auto _ : state) h.Step();
    state.counters["components"] = 10000;
}
BENCHMARK(BM_FrameWith10000Updates)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
}  // namespace
