// DesktopShell: window, renderer and sound device set up in one place, and the frame loop's
// input, native-message and render steps that use them.
#include "engine/shell/desktop_shell.h"

#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/screen.h"
#include "engine/render/render_device.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

std::unique_ptr<DesktopShell> DesktopShell::Create(const DesktopShellOptions& options,
                                                   std::string* failure) {
    // SIGINT and SIGTERM belong to the engine's quit sequence; SDL must not turn them into a
    // quit event of its own (the result would be the same, but only one road should exist).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<DesktopShell> shell(new DesktopShell());
    shell->window_ = SdlWindow::Create(options.window, failure);
    if (!shell->window_) return nullptr;
    shell->device_ = RenderDevice::CreateForWindow(
        shell->window_->handle(), options.window.logicalWidth, options.window.logicalHeight);
    if (!shell->device_) {
        if (failure) *failure = "cannot make a renderer for the window";
        return nullptr;
    }
    shell->clearColor_ = options.clearColor;
    Screen::SetSize(options.window.logicalWidth, options.window.logicalHeight);
    AudioDevice::Install(options.audio ? AudioDevice::Open() : nullptr);
    shell->audioInstalled_ = true;

    // SDL may report the same focus state more than once (and reports gaining it at start); the
    // game hears of a change only.
    shell->window_->focusChanged.Subscribe([](bool focused) {
        if (focused != Application::isFocused()) Engine::SetFocus(focused);
    });
    shell->window_->closeRequested.Subscribe([] { Engine::RequestQuit(); });
    // A minimised or hidden window is the desktop's counterpart of a phone app sent to the
    // background: the game hears OnApplicationPause(true), and false on the way back, once per
    // change (the desktop may report a restore that follows no minimise, as after maximising).
    DesktopShell* self = shell.get();
    shell->window_->minimizedChanged.Subscribe([self](bool minimized) {
        if (minimized == self->paused_) return;
        self->paused_ = minimized;
        Engine::SetPaused(minimized);
    });

    // Each hook has its step in the frame (engine.h): the event system reads Input after this
    // pump, and the canvases are laid out before the draw. The shell keeps its hooks' connections,
    // so they end with it.
    shell->inputHook_ =
        Engine::Hook(FrameStep::WindowEvents).Connect([self] { self->PumpEvents(); });
    shell->messageHook_ = Engine::Hook(FrameStep::BridgeMessages).Connect([] {
        JavaBridge::DeliverNativeMessages(&DesktopShell::DispatchNativeMessage);
    });
    shell->renderHook_ = Engine::Hook(FrameStep::WindowDraw).Connect([self] { self->DrawFrame(); });
    return shell;
}

DesktopShell::~DesktopShell() {
    inputHook_.Disconnect();
    messageHook_.Disconnect();
    renderHook_.Disconnect();
    // The mixer closes here, while SDL is still up, rather than at exit.
    if (audioInstalled_) AudioDevice::Install(nullptr);
    // The renderer belongs to the window and must go first.
    device_.reset();
    window_.reset();
}

void DesktopShell::RequestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
    screenshotSaved_ = false;
}

void DesktopShell::PumpEvents() { window_->PumpEvents(); }

void DesktopShell::DrawFrame() {
    // Without a display nobody sees the frame: it is drawn only when a screenshot wants it.
    if (!device_->showsFrames() && screenshotPath_.empty()) return;
    device_->BeginFrame(clearColor_);
    scenePass.Invoke(*device_);
    UIRenderer::Draw(*device_);
    if (!screenshotPath_.empty()) {
        screenshotSaved_ = device_->SavePng(screenshotPath_);
        if (!screenshotSaved_) Debug::LogError("Screenshot: cannot write " + screenshotPath_);
        screenshotPath_.clear();
    }
    device_->Present();
}

bool DesktopShell::DispatchNativeMessage(const std::string& objectName, const std::string& method,
                                         const std::string& payload) {
    Ref<GameObject> target = GameObject::Find(objectName);
    if (!target) return false;
    target->SendMessage(method, payload);
    return true;
}

}  // namespace engine
