// UiFrameHooks: the interface's listeners of the frame loop's hooks.
#include "engine/ui/detail/ui_frame_hooks.h"

#include "engine/time/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"

namespace engine::detail {

namespace {
// Ties the interface to the frame loop: events are processed in the input phase and canvases
// updated in the render phase. The connection kept here lets the input listener be removed and
// subscribed again, which puts it last.
Event<>::Connection g_inputConnection = 0;

void ProcessEvents() {
    if (EventSystem* es = EventSystem::current()) es->Process(PointerInput::Read());
}
}  // namespace

void UiFrameHooks::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    g_inputConnection = Engine::Hook(FramePhase::Input).Subscribe(ProcessEvents);
    Engine::Hook(FramePhase::Render).Subscribe([] { Canvas::UpdateCanvases(); });
}

void UiFrameHooks::MoveEventsToEndOfInput() {
    // Installing first ensures there is a subscription to remove.
    EnsureInstalled();
    Event<>& input = Engine::Hook(FramePhase::Input);
    input.Unsubscribe(g_inputConnection);
    g_inputConnection = input.Subscribe(ProcessEvents);
}

}  // namespace engine::detail
