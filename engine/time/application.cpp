// Application: the frame rate the game asks for, quitting and the focus flag, which the frame
// loop owns.
#include "engine/platform/application.h"

#include "engine/time/engine.h"

namespace engine {

namespace {
int g_targetFrameRate = 60;
bool g_focused = true;
}  // namespace

namespace detail {
// Set by the Engine when focus changes.
void SetApplicationFocused(bool focused) { g_focused = focused; }
// The values of a fresh start: called by Engine::Reset.
void ResetApplication() {
    g_targetFrameRate = 60;
    g_focused = true;
}
}  // namespace detail

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }
void Application::Quit() { Engine::RequestQuit(); }
bool Application::isFocused() { return g_focused; }

}  // namespace engine
