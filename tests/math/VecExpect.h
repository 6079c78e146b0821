#pragma once
// Vector comparison for tests: each component within a tolerance, reported by component.
#include <gtest/gtest.h>

#include "platform/math/Vec.h"

namespace Engine::Testing {

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace Engine::Testing
