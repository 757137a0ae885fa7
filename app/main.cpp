// merge_range: the desktop shell. Starts the engine, loads the first scene and runs the frame loop.
#include "engine/log/debug.h"

int main() {
    engine::Debug::Log("Merge Range");
    return 0;
}
