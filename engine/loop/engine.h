// Engine: the frame loop. One frame, in order:
//   1. input: the FrameStep steps of FramePhase::Input (the window's events, queued input, the
//      pointer events), then those of FramePhase::NativeMessages;
//   2. fixed steps, as many as scaled time calls for: FixedUpdate, then the Physics steps;
//   3. pending Start calls (hierarchy order), then Update;
//   4. routines waiting for a frame, seconds or a condition; 5. due invokes; 6. the Tweens steps;
//   7. LateUpdate; 8. the Render steps, then the Audio steps; 9. routines waiting for the end of
//   frame; 10. deferred destroys; 11. pending loads (scenes, resources); 12. store commit.
// Other parts of the engine (window, input, physics, tweens, rendering, audio, the native
// bridge) plug into the loop through the steps below, each at its own place.
//
// The loop stands above the folders it drives (core, time, platform, storage) and below those
// that plug into its steps. What the folders below it need of it (inFrame, RequestQuit,
// resetting) Engine takes from EngineState, in engine/base.
#pragma once

#include <memory>

#include "engine/base/engine_state.h"
#include "engine/base/event.h"

namespace engine {

class Clock;

// The phases of a frame that take listeners, in the order they run (see the list above).
enum class FramePhase { Input, NativeMessages, Physics, Tweens, Render, Audio };

// Every step of the phases, in the order it runs, whoever subscribes first: a phase runs its
// steps from top to bottom, and the listeners of one step in subscription order. Each of the
// engine's own listeners has a step of its own; the last step of each phase, named after it, is
// Hook(FramePhase), where the game and tests listen.
enum class FrameStep {
    // FramePhase::Input
    WindowEvents,   // the desktop shell pumps the window's events into Input
    QueuedInput,    // the test harness runs the input actions queued for this frame
    PointerEvents,  // the event system turns what Input holds now into presses, clicks and drags
    Input,
    // FramePhase::NativeMessages
    BridgeMessages,  // the desktop shell hands the bridge's messages to the named scene objects
    NativeMessages,
    // FramePhase::Physics, once in each fixed step, after FixedUpdate
    Rigidbodies,  // physics moves the rigidbodies
    Physics,
    // FramePhase::Tweens
    RunningTweens,  // the tween manager advances every running tween and sequence
    Animation,      // animators, then particle systems (particles an animation starts move)
    Tweens,
    // FramePhase::Render
    CanvasLayout,  // canvases are fitted and laid out, headless too
    WindowDraw,    // the desktop shell draws the scene and the interface, and presents
    Render,
    // FramePhase::Audio
    SoundVoices,  // the sound device advances its voices on unscaled time
    Audio,
};

class Engine : public EngineState {
  public:
    // The listeners of one step (FrameStep), or of a phase's last step, the one named after it.
    // Each frame runs them in the order of FrameStep (the Physics phase once per fixed step).
    static Event<>& Hook(FrameStep step);
    static Event<>& Hook(FramePhase phase);

    // Runs one frame whose real length is `realSeconds` (tests, and the harness). The clock is
    // not read for the frame's length, but realtimeSinceStartup still reads it.
    static void Step(double realSeconds);
    // Runs one frame, measuring its length on the clock.
    static void Frame();
    // The clock frames are measured on; the steady clock unless replaced.
    static void SetClock(std::shared_ptr<Clock> clock);
    static const Clock& clock();

    // Runs frames paced to Application::targetFrameRate until a quit is requested, then quits:
    // focus loss (OnApplicationFocus(false)), the store saved, every scene torn down. Answers the
    // process exit code.
    static int Run();
    // True once a quit was requested (RequestQuit) or a quit signal came, until Reset.
    static bool quitRequested();
    // SIGINT and SIGTERM request a quit instead of killing the process.
    static void InstallQuitSignals();

    // Raises OnApplicationFocus / OnApplicationPause on every enabled component of an active
    // object, in hierarchy order. Losing focus also saves the store.
    static void SetFocus(bool hasFocus);
    static void SetPaused(bool paused);

    // Tears down every scene (OnDisable and OnDestroy run), drops every routine and invoke,
    // starts time again from zero, and brings every other part of the engine back to how a fresh
    // program starts: the random sequence, tweens, physics, particle seeds, lighting, input, sound
    // voices, pending native messages, the frame rate and sleep time-out the game asked for.
    // What a test or the shell configures before a run is kept: the screen size, pretended
    // platform and language, scripted bridge answers, the store, the registered content. So any
    // number of runs (harnesses) can follow one another in one program. Tests and the harness use
    // it; Run ends with it. Refused (and logged) inside a frame.
    static void Reset();
};

}  // namespace engine
