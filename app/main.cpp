// merge_range: the desktop shell. Opens the save store, registers the content, loads the first
// scene and runs the engine's frame loop until the window closes or a quit signal arrives.
#include "content/content.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/prefs.h"
#include "engine/time/engine.h"

int main() {
    engine::Prefs::OpenFile(engine::Prefs::DefaultPath());
    engine::Engine::InstallQuitSignals();
    RegisterContent();
    engine::SceneManager::LoadScene(0);
    return engine::Engine::Run();
}
