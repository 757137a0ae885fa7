// Screen size and sleep time-out state.
#include "engine/platform/screen.h"

namespace engine {

namespace {
int g_width = 1080;
int g_height = 2160;
int g_sleepTimeout = -2;  // the system default until the game sets it
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
    g_width = w > 0 ? w : 1;
    g_height = h > 0 ? h : 1;
}
int Screen::sleepTimeout() { return g_sleepTimeout; }
void Screen::SetSleepTimeout(int value) { g_sleepTimeout = value; }

}  // namespace engine
