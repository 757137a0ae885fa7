// Shared by the engine tests: component-wise closeness of two vectors.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/math/vector3.h"

namespace engine {

inline void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace engine
