// EngineState: the part of the frame loop (Engine, engine/loop/engine.h) that the folders below
// the loop use: whether a frame is running, the request to quit, and the engine-wide reset. The
// loop stands above platform and core, so they reach it here; Engine derives from this class, so
// above the loop the same calls read Engine::inFrame(), Engine::RequestQuit(), Engine::resetting().
#pragma once

#include "engine/base/event.h"

namespace engine {

class EngineState {
  public:
    // True while a frame is being run (callbacks are on the stack).
    static bool inFrame() { return inFrame_; }
    // Asks Run to stop after the current frame (window close, Application::Quit, signals).
    static void RequestQuit() { quitRequested_ = true; }
    // Raised by Reset after the scenes are gone. Every part of the engine that keeps state of its
    // own subscribes here, when it is first used, and drops that state.
    static Event<>& resetting();

  protected:
    // Kept by the loop: Step sets inFrame_ while it runs, Reset clears quitRequested_.
    static inline bool inFrame_ = false;
    static inline bool quitRequested_ = false;
};

}  // namespace engine
