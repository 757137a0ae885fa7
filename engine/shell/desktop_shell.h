// DesktopShell: the glue between the desktop and the frame loop. It owns the window and its
// render device, pumps the window's events into Input at the start of each frame's input step,
// delivers the native messages, draws the frame (the 3D pass, then the canvases) and presents it,
// installs the sound device, and turns focus changes, minimising and the window's close into the
// engine's focus, pause and quit sequence. merge_range and the window sample programs are built on
// it.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/core/math/color.h"
#include "engine/platform/sdl_window.h"

namespace engine {

class RenderDevice;

struct DesktopShellOptions {
    WindowConfig window;
    // Opens the SDL_mixer backend when true (the silent backend when no device opens); the silent
    // backend at once when false.
    bool audio = true;
    // The logical screen's colour under everything drawn.
    Color clearColor = Color::black();
};

class DesktopShell {
  public:
    // Opens the window and its renderer, sets the logical screen size, installs the sound device
    // and subscribes to the frame loop's input, native-message and render steps. Null when no
    // window opens; the reason is written to `failure` when one is given, and logged otherwise.
    static std::unique_ptr<DesktopShell> Create(const DesktopShellOptions& options = {},
                                                std::string* failure = nullptr);
    // Leaves the frame loop's steps, closes the sound device, the renderer and the window.
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    SdlWindow& window() const { return *window_; }
    // On the dummy video driver the frame loop draws nothing unless a screenshot is pending, so
    // the device holds the last frame drawn for one.
    RenderDevice& device() const { return *device_; }

    // Drawn every frame after the clear and before the canvases: the 3D scene's pass.
    Event<RenderDevice&> scenePass;

    // Saves the logical screen, as drawn, to a PNG at the end of the next frame's drawing (before
    // it is presented, when the renderer's buffer still holds it).
    void RequestScreenshot(std::string path);
    // True once the last requested screenshot was written; false while it is pending or when
    // writing failed (logged).
    bool screenshotSaved() const { return screenshotSaved_; }

    // Delivers one native message to the active scene object of that name; false when there is
    // none. A missing method is logged by the object.
    static bool DispatchNativeMessage(const std::string& objectName, const std::string& method,
                                      const std::string& payload);

  private:
    DesktopShell() = default;
    void PumpEvents();
    void DrawFrame();

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<RenderDevice> device_;
    Color clearColor_;
    ScopedConnection inputHook_;
    ScopedConnection messageHook_;
    ScopedConnection renderHook_;
    std::string screenshotPath_;
    bool screenshotSaved_ = false;
    bool audioInstalled_ = false;
    // Whether the game was last told that it is paused (the window minimised or hidden).
    bool paused_ = false;
};

}  // namespace engine
