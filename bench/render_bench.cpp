// Off-screen frame of the full logical screen (1080 x 2160) in software: 300 sprite quads and 40
// texts that do not change from frame to frame. The target is a median of 16 ms or less for
// interface-sized sprites (64 to 160 pixels: icons, cells, buttons); the large-sprite variant
// (96 to 200 pixels, about five screens of overdraw) shows where the cost grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace {

std::shared_ptr<engine::Sprite> MakeSprite(int size, engine::Color32 color) {
    auto tex = engine::Texture2D::Create(size, size);
    // A soft disc, so blending does real work at the edges.
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r,
                        dy = static_cast<float>(y) + 0.5f - r;
            const float d = r - std::sqrt(dx * dx + dy * dy);
            const float a = d >= 1.0f ? 1.0f : (d <= 0.0f ? 0.0f : d);
            tex->SetPixel32(x, y,
                            {color.r, color.g, color.b, static_cast<std::uint8_t>(a * 255.0f)});
        }
    return engine::Sprite::Create(tex);
}

// Every third sprite is stretched (1.25 or 1.5 times, filtered), every fifth is half transparent.
void DrawFrame(benchmark::State& state, const std::vector<int>& sizes) {
    auto device = engine::RenderDevice::CreateOffscreen(1080, 2160);
    const engine::Color32 colors[] = {
        {230, 80, 60, 255}, {60, 160, 230, 255}, {250, 200, 40, 255}, {120, 220, 120, 255}};
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sprites.push_back(MakeSprite(sizes[i], colors[i % 4]));
    std::vector<std::string> texts;
    for (int i = 0; i < 40; ++i)
        texts.push_back(i % 4 == 0 ? "关卡 " + std::to_string(i)
                                   : "Gold " + std::to_string(i * 1234));
    const engine::TextStyle style{36, false};
    for (auto _ : state) {
        device->BeginFrame(engine::Color(0.2f, 0.25f, 0.3f, 1));
        for (int i = 0; i < 300; ++i) {
            const auto& sprite = *sprites[static_cast<std::size_t>(i) % sprites.size()];
            // Spread over the screen; sizes from native to about 1.5 times.
            const float x = static_cast<float>((i * 137) % 1000);
            const float y = static_cast<float>((i * 331) % 2050);
            const float size =
                sprite.rect().width * (1.0f + 0.5f * static_cast<float>(i % 3) / 2.0f);
            device->DrawSprite(sprite, engine::Rect(x, y, size, size),
                               engine::Color(1, 1, 1, i % 5 == 0 ? 0.6f : 1.0f));
        }
        for (int i = 0; i < 40; ++i)
            device->DrawText(
                texts[static_cast<std::size_t>(i)], style,
                {static_cast<float>(40 + (i % 2) * 500), static_cast<float>(60 + i * 50)},
                engine::Color::white());
        device->Present();
    }
}

void BM_Frame300Sprites40Texts(benchmark::State& state) { DrawFrame(state, {64, 96, 128, 160}); }
void BM_Frame300LargeSprites40Texts(benchmark::State& state) {
    DrawFrame(state, {128, 160, 96, 200});
}
BENCHMARK(BM_Frame300Sprites40Texts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Frame300LargeSprites40Texts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
