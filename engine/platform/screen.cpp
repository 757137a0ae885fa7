// Screen size and sleep time-out state.
#include "engine/platform/screen.h"

#include "engine/base/engine_state.h"

namespace engine {

namespace {
int g_width = 1080;
int g_height = 2160;
constexpr int kSystemDefault = -2;
int g_sleepTimeout = kSystemDefault;  // until the game sets it
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
    g_width = w > 0 ? w : 1;
    g_height = h > 0 ? h : 1;
}
int Screen::sleepTimeout() { return g_sleepTimeout; }
void Screen::SetSleepTimeout(int value) {
    // The time-out is the running game's request; the size is configuration and stays.
    static const bool hooked = [] {
        EngineState::resetting().Subscribe([] { g_sleepTimeout = kSystemDefault; });
        return true;
    }();
    (void)hooked;
    g_sleepTimeout = value;
}

}  // namespace engine
