// merge_range: the desktop program. Opens the save store and the window, registers the content,
// loads the first scene and runs the frame loop until the window closes or a quit signal arrives;
// either way the quit sequence raises focus loss and commits the store before exiting with 0.
#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/log/debug.h"
#include "engine/platform/desktop_shell.h"
#include "engine/scene3d/renderer3d.h"
#include "engine/storage/prefs.h"
#include "engine/time/engine.h"

int main() {
    engine::Engine::InstallQuitSignals();
    engine::Prefs::OpenFile(engine::Prefs::DefaultPath());
    // A portrait window at half the logical screen; it may be resized, the screen follows.
    auto shell = engine::DesktopShell::Create();
    if (!shell) {
        engine::Debug::LogError("merge_range: no window could be opened; exiting.");
        engine::Prefs::Close();
        return 1;
    }
    // The 3D scene of the battle draws under the interface.
    shell->scenePass.Subscribe(
        [](engine::RenderDevice& device) { engine::Renderer3D::DrawAll(device); });
    RegisterContent();
    engine::SceneManager::LoadScene(0);
    return engine::Engine::Run();
}
