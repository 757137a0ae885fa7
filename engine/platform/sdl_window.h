// SdlWindow: the game's window and its event pump. Pointer events are mapped from window points to
// logical pixels through the letterbox and fed to Input, as are wheel turns and keys; focus
// changes, minimising and close requests are raised as events for the frame loop (which turns them
// into OnApplicationFocus, OnApplicationPause and quitting). Runs without a display under
// SDL_VIDEODRIVER=dummy; without a display and without that, no window opens.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/render/letterbox.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowConfig {
    std::string title = "Merge Range";
    int width = 540;
    int height = 1080;
    // The logical screen the game draws and reads the pointer in.
    int logicalWidth = 1080;
    int logicalHeight = 2160;
    bool hidden = false;
};

class SdlWindow {
  public:
    // Null when SDL cannot open a window, or could open only one that shows nothing (SDL's
    // headless drivers, unless SDL_VIDEODRIVER names one). The reason is written to `failure`
    // when one is given, and logged as an error otherwise.
    static std::unique_ptr<SdlWindow> Create(const WindowConfig& config,
                                             std::string* failure = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    // Window size in points (what pointer events use).
    int width() const;
    int height() const;
    // The logical screen's fit into the window's current size.
    Letterbox letterbox() const;

    // Drains pending events: pointer, wheel and keys to Input, the window's state to the events
    // below.
    void PumpEvents();
    // Handles one event (the pump's step; tests feed events directly).
    void HandleEvent(const SDL_Event& event);

    // Raised with true when the window gains focus and false when it loses it.
    Event<bool> focusChanged;
    // Raised with true when the window is minimised or hidden, and false when it is restored or
    // shown again. The desktop may report either more than once.
    Event<bool> minimizedChanged;
    // Raised when the user closes the window or the process is asked to quit.
    Event<> closeRequested;
    bool isCloseRequested() const { return closeRequested_; }

  private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    int logicalWidth_ = 1080;
    int logicalHeight_ = 2160;
    bool closeRequested_ = false;
};

}  // namespace engine
