// The screen the game sees: its size in pixels (the logical screen, 1080 x 2160 unless configured
// at start), orientation and the sleep time-out the game asks for.
#pragma once

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    // Set once at start (or by tests) before the game first reads the size.
    static void SetSize(int w, int h);

    // The game asks the screen never to sleep; the desktop shell only records the request.
    static constexpr int NeverSleep = -1;
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace engine
