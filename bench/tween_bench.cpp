// How long one frame of the tween engine takes with 5,000 running tweens: position tweeners on
// plain objects through getters and setters, each with a liveness test, as the shortcuts make them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace {

struct Body {
    engine::Vector3 position;
    bool alive = true;
};

void BM_Advance5000Tweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Body> bodies(static_cast<std::size_t>(count));
    auto& manager = engine::TweenManager::Instance();
    for (Body& b : bodies) {
        engine::Tween::To([&b] { return b.position; },
                          [&b](const engine::Vector3& v) { b.position = v; },
                          engine::Vector3(100, 50, 0), 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(&b, [&b] { return b.alive; });
    }
    manager.Update(0.0f, 0.0f);  // every tween has started and read its start value
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(bodies.data());
    }
    manager.KillAll();
    manager.Update(0.0f, 0.0f);
}
BENCHMARK(BM_Advance5000Tweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same number of tweens held in short sequences (two moves and a callback each).
void BM_Advance5000InSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Body> bodies(static_cast<std::size_t>(count / 2));
    auto& manager = engine::TweenManager::Instance();
    int calls = 0;
    for (Body& b : bodies) {
        auto get = [&b] { return b.position; };
        auto set = [&b](const engine::Vector3& v) { b.position = v; };
        engine::Sequence::Create()
            .Append(engine::Tween::To(get, set, engine::Vector3(100, 0, 0), 0.5f))
            .Append(engine::Tween::To(get, set, engine::Vector3(0, 0, 0), 0.5f))
            .AppendCallback([&calls] { ++calls; })
            .SetLoops(-1);
    }
    manager.Update(0.0f, 0.0f);
    for (auto _ : state) {
        manager.Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(calls);
    }
    manager.KillAll();
    manager.Update(0.0f, 0.0f);
}
BENCHMARK(BM_Advance5000InSequences)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
