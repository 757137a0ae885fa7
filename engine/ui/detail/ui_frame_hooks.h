// UiFrameHooks: plugs the interface into the frame loop. The event system runs in the input step,
// after the other input listeners (the window's event pump, the test harness's queued input), so
// it sees this frame's presses: each enabled event system moves it to the end of the step.
// Canvases are fitted and laid out in the render step, headless too.
#pragma once

namespace engine::detail {

class UiFrameHooks {
  public:
    static void EnsureInstalled();
    // Puts the event system's listener last among the input listeners.
    static void MoveEventsToEndOfInput();
};

}  // namespace engine::detail
