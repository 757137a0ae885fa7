// Interface benchmarks: routing one pointer press (and its release) through a canvas of 300
// graphics, and drawing a full 1080 x 2160 canvas of 300 images and 40 unchanging texts off-screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

// Builds an interface scene through the test harness, then times pointer routing and off-screen
// drawing against it. Each benchmark constructs its own Scene before its timed loop, so building
// the scene stays out of the measurement. The scene remembers the last button it made and a canvas
// point at that button's centre, and the pointer benchmarks aim there. The drawing benchmark needs
// a render device as well, and draws one untimed frame before it starts to measure.
RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchored,
                        Vector2 size) {
    Ref<GameObject> go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Both anchors sit in the parent's bottom left corner and the pivot is the middle, so
    // `anchored` is the rectangle's centre in pixels from that corner.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    return rt;
}

// A main-screen-like canvas: a background, 10 panels of 30 icons of 100 x 100 each (300
// graphics with the background counting as one of them), every icon with a button, and `texts`
// labels. The icons' art is `art` pixels square: 100 draws it at its own size, anything else
// scales it.
struct Scene {
    // Declared first, so it is destroyed last, after the references below have been released.
    testing::Harness harness;
    Ref<EventSystem> events;
    Ref<Button> lastButton;
    // In canvas pixels. The last icon is number 28 of panel 9, which puts this at (1026, 2052).
    Vector2 lastButtonPoint;

    explicit Scene(int texts, int art = 100) {
        // Set before the canvas exists, so it is built for the size the background and panels are
        // laid out for.
        Screen::SetSize(1080, 2160);
        auto texture = Texture2D::Create(art, art);
        for (int x = 0; x < art; ++x) {
            for (int y = 0; y < art; ++y) {
                // x stays below `art`, so the scaled value fits a byte: at 100 pixels the last
                // column gets 99 * 255 / 100 = 252.
                texture->SetPixel32(x, y,
                                    Color32{static_cast<std::uint8_t>(x * 255 / art),
                                            static_cast<std::uint8_t>(y * 255 / art), 128, 255});
            }
        }
        auto sprite = Sprite::Create(texture);
        harness.LoadScene([&] {
            Ref<GameObject> canvas = GameObject::Create<RectTransform>("Canvas");
            canvas->AddComponent<Canvas>();
            events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
            RectTransform* bg =
                MakeRect("Background", canvas->transform(), {540, 1080}, {1080, 2160});
            bg->gameObject()->AddComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.4f, 1));
            int made = 1;
            for (int p = 0; p < 10; ++p) {
                RectTransform* panel =
                    MakeRect("Panel" + std::to_string(p), canvas->transform(),
                             {540, 108.0f + 216.0f * static_cast<float>(p)}, {1080, 216});
                // `made` began at 1 for the background, so nine panels get 30 icons and the last
                // gets 29. Icons are 100 wide but 36 apart, so neighbours overlap and a point
                // usually hits several.
                for (int i = 0; i < 30 && made < 300; ++i, ++made) {
                    Vector2 at(18.0f + 36.0f * static_cast<float>(i), 108.0f);
                    RectTransform* icon = MakeRect("Icon", panel, at, {100, 100});
                    auto image = icon->gameObject()->AddComponent<Image>();
                    image->SetSprite(sprite);
                    lastButton = icon->gameObject()->AddComponent<Button>();
                    // A panel's centre is at 108 + 216p and half its height is 108, so its bottom
                    // edge, where icon positions start, is at 216p.
                    lastButtonPoint = Vector2(at.x, 216.0f * static_cast<float>(p) + at.y);
                }
            }
            for (int t = 0; t < texts; ++t) {
                // Two columns, filled row by row: t = 39 lands at x = 810, y = 60 + 52 * 19 =
                // 1048.
                RectTransform* label = MakeRect("Label", canvas->transform(),
                                                {270.0f + 540.0f * static_cast<float>(t % 2),
                                                 60.0f + 52.0f * static_cast<float>(t / 2)},
                                                {500, 50});
                auto text = label->gameObject()->AddComponent<Text>();
                text->SetFontSize(36);
                text->SetText("Gold " + std::to_string(1000 + t) + "<color=#ffff00> x2</color>");
            }
        });
        harness.Step();
    }
};

void BM_PressAndReleaseOver300Graphics(benchmark::State& state) {
    Scene scene(0);
    int clicks = 0;
    scene.lastButton->onClick.Subscribe([&] { ++clicks; });
    // Both samples use the same point, so each pair should end as one click on the last button.
    PointerSample press{scene.lastButtonPoint, true, true, false, {}};
    PointerSample release{scene.lastButtonPoint, false, false, true, {}};
    for (auto _ : state) {
        scene.events->Process(press);
        scene.events->Process(release);
    }
    // Without this check, a press that missed the button would still yield a plausible time.
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("clicks were lost");
    state.SetLabel("one press and one release");
}
BENCHMARK(BM_PressAndReleaseOver300Graphics)->Unit(benchmark::kMicrosecond);

void BM_RaycastOver300Graphics(benchmark::State& state) {
    Scene scene(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.events->RaycastAll(scene.lastButtonPoint));
    }
}
BENCHMARK(BM_RaycastOver300Graphics)->Unit(benchmark::kMicrosecond);

// Argument: the icons' art size (100 = drawn at its own size, 64 = scaled up).
void BM_DrawCanvas300Images40Texts(benchmark::State& state) {
    Scene scene(40, static_cast<int>(state.range(0)));
    auto device = RenderDevice::CreateOffscreen(1080, 2160);
    if (!device) {
        state.SkipWithError("no off-screen device");
        // SkipWithError does not leave the function, so this return keeps the null device from
        // being used below.
        return;
    }
    // The first frame rasterises the texts; the timed frames draw them from the cache.
    device->BeginFrame();
    UIRenderer::Draw(*device);
    for (auto _ : state) {
        device->BeginFrame();
        UIRenderer::Draw(*device);
    }
    // Reported beside the time, so a change in the number of graphics drawn is visible with the
    // result.
    state.counters["graphics"] = UIRenderer::lastGraphicCount();
}
BENCHMARK(BM_DrawCanvas300Images40Texts)
    ->Arg(100)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace engine
