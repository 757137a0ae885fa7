// merge_range: the desktop program. Opens the window and then the save store, registers the
// content, loads the first scene and runs the frame loop until the window closes or a quit signal
// arrives; either way the quit sequence raises focus loss and commits the store before exiting
// with 0. Without a display it says how to run headless and exits with 1, the save untouched.
#include <string>

#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/shell/desktop_shell.h"
#include "engine/storage/prefs.h"

int main() {
    engine::Engine::InstallQuitSignals();
    // A portrait window at half the logical screen; it may be resized, the screen follows. It
    // opens before the store, so that a start without a display leaves the save as it was.
    std::string failure;
    auto shell = engine::DesktopShell::Create({}, &failure);
    if (!shell) {
        engine::Debug::LogError("merge_range: no display found (" + failure +
                                "). To run headless, set SDL_VIDEODRIVER=dummy, as in "
                                "'SDL_VIDEODRIVER=dummy scripts/run' or "
                                "'SDL_VIDEODRIVER=dummy build/merge_range'.");
        return 1;
    }
    engine::Prefs::OpenFile(engine::Prefs::DefaultPath());
    // The 3D scene of the battle draws under the interface.
    shell->scenePass.Subscribe(
        [](engine::RenderDevice& device) { engine::Renderer3D::DrawAll(device); });
    RegisterContent();
    engine::SceneManager::LoadScene(0);
    return engine::Engine::Run();
}
