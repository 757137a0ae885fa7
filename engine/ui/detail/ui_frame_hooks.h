// UiFrameHooks: plugs the interface into the frame loop at its two steps (engine.h): the event
// system reads the pointer at FrameStep::PointerEvents, after the window's events and the queued
// input of the same step, so it sees this frame's presses; canvases are fitted and laid out at
// FrameStep::CanvasLayout, before the window draws, headless too.
#pragma once

namespace engine::detail {

class UiFrameHooks {
  public:
    // Subscribes both steps once; the first canvas or event system calls it.
    static void EnsureInstalled();
};

}  // namespace engine::detail
