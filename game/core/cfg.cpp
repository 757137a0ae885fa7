// The screen-derived measures of Cfg, taken from the screen at their first use.
#include "game/core/cfg.h"

#include "engine/loop/engine.h"
#include "engine/platform/screen.h"

namespace {

struct ScreenMeasures {
    engine::Vector3 screenCenter;
    engine::Vector3 canvasToScreenScaler;
    int curScreenHeight = 0;
    int curScreenWidth = 0;
    float screenRate = 0.0f;
    float curScreenWidthPixel = 0.0f;
};

ScreenMeasures g_measures;
// False until Init has filled g_measures, and again after an engine reset; the old numbers stay in
// place but are not read through Measures.
bool g_measured = false;

// The accessors below all read through here, so whichever runs first triggers Init and no caller
// has to.
const ScreenMeasures& Measures() {
    if (!g_measured) Cfg::Init();
    return g_measures;
}

}  // namespace

void Cfg::Init() {
    // The screen may be another size in the next run, so a reset of the engine measures again.
    static const bool hooked = [] {
        // Only clears the flag; measuring waits for the next read. The static initializer
        // subscribes once, although Init runs again after a reset.
        engine::Engine::resetting().Subscribe([] { g_measured = false; });
        return true;
    }();
    (void)hooked;
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);
    g_measures.screenCenter = {fw * 0.5f, fh * 0.5f, 0.0f};
    // Canvas units per screen pixel on each axis: a canvas 1000 wide on a 2000 pixel screen gives
    // 0.5. z is 0, so never divide by it.
    g_measures.canvasToScreenScaler = {CanvasResolution.x / fw, CanvasResolution.y / fh, 0.0f};
    g_measures.curScreenHeight = h;
    g_measures.curScreenWidth = w;
    g_measures.screenRate = fw / fh;
    // Width at height DevelopHeigh with the screen's aspect: 2000x1000 gives twice DevelopHeigh.
    g_measures.curScreenWidthPixel = DevelopHeigh * fw / fh;
    g_measured = true;
}

const engine::Vector3& Cfg::screenCenter() { return Measures().screenCenter; }
const engine::Vector3& Cfg::CanvasToScreenScaler() { return Measures().canvasToScreenScaler; }
int Cfg::curScreenHeight() { return Measures().curScreenHeight; }
int Cfg::curScreenWidth() { return Measures().curScreenWidth; }
float Cfg::ScreenRate() { return Measures().screenRate; }
float Cfg::curScreenWidthPixel() { return Measures().curScreenWidthPixel; }

// Canvas positions count from the screen centre. With width 2000 and scaler.x 0.5, x 100 becomes
// 100 / 0.5 + 1000 = 1200.
engine::Vector3 Cfg::CanvasPositionToScreenPosition(engine::Vector3 canvasPosition) {
    const engine::Vector3& scaler = CanvasToScreenScaler();
    return engine::Vector3(canvasPosition.x / scaler.x, canvasPosition.y / scaler.y, 0.0f) +
           screenCenter();
}

// Inverse of the above for x and y: 1200 becomes (1200 - 1000) * 0.5 = 100. The input z is
// dropped.
engine::Vector3 Cfg::ScreenPositionToCanvasPosition(engine::Vector3 screenPosition) {
    const engine::Vector3& scaler = CanvasToScreenScaler();
    const engine::Vector3& center = screenCenter();
    return {(screenPosition.x - center.x) * scaler.x, (screenPosition.y - center.y) * scaler.y,
            0.0f};
}
