// UiFrameHooks: the interface's listeners of the frame loop's steps.
#include "engine/ui/detail/ui_frame_hooks.h"

#include "engine/loop/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"

namespace engine::detail {

// Each canvas calls this from Awake; the flag keeps later calls from subscribing again, which
// would process input and layout twice a frame.
void UiFrameHooks::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Hook(FrameStep::PointerEvents).Subscribe([] {
        // The current event system is looked up every frame, and without one the pointer is not
        // read.
        if (EventSystem* es = EventSystem::current()) es->Process(PointerInput::Read());
    });
    Engine::Hook(FrameStep::CanvasLayout).Subscribe([] { Canvas::UpdateCanvases(); });
}

}  // namespace engine::detail
