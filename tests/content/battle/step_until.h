// Stepping a headless scene until something holds, for the battle content tests.
#pragma once

#include "engine/testing/harness.h"

namespace battle_content_test {

// Steps frames until `condition` holds or `seconds` have passed; answers whether it held.
template <class F>
bool StepUntil(engine::testing::Harness& harness, F condition, double seconds) {
    for (double t = 0; t < seconds; t += harness.frameSeconds()) {
        if (condition()) return true;
        harness.Step();
    }
    return condition();
}

}  // namespace battle_content_test
