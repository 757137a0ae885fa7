// UiFrameHooks: plugs the interface into the frame loop the first time a canvas or an event system
// wakes up: the event system runs in the input step, and canvases are fitted and laid out in the
// render step (headless too). The pointer state is cleared with the engine.
#pragma once

namespace engine::detail {

class UiFrameHooks {
  public:
    static void EnsureInstalled();
};

}  // namespace engine::detail
