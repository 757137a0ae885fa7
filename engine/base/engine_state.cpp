// EngineState: the engine-wide reset event, one for the whole program.
#include "engine/base/engine_state.h"

namespace engine {

Event<>& EngineState::resetting() {
    static Event<> event;
    return event;
}

}  // namespace engine
