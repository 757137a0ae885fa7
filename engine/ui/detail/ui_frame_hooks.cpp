// UiFrameHooks: the interface's listeners of the frame loop's hooks, subscribed once per process.
#include "engine/ui/detail/ui_frame_hooks.h"

#include "engine/time/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_input.h"

namespace engine::detail {

void UiFrameHooks::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::Hook(FramePhase::Input).Subscribe([] {
        PointerSample sample = PointerInput::Consume();
        if (EventSystem* es = EventSystem::current()) es->Process(sample);
    });
    Engine::Hook(FramePhase::Render).Subscribe([] { Canvas::ForceUpdateCanvases(); });
    Engine::resetting().Subscribe([] { PointerInput::Reset(); });
}

}  // namespace engine::detail
