// Application: what the game asks of the running program: the frame rate it wants, quitting,
// and whether the window has focus.
#pragma once

namespace engine {

class Application {
  public:
    // Frames per second the loop paces itself to (60); 0 or less runs unpaced.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Ends the program after the current frame, through the normal quit sequence.
    static void Quit();
    static bool isFocused();
};

}  // namespace engine
