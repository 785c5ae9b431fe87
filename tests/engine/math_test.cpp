/*
 * Checks the order in which Euler angles turn a vector, and that a rotation survives being turned
 * into angles and back.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace pluck {
namespace {

TEST(Math, EulerAnglesApplyZThenXThenY) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 0, 90}) * kRight, kForward), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({90, 90, 0}) * kUp, kRight), 1e-5f);
}

TEST(Math, EulerAnglesRoundTripEvenInGimbalLock) {
  for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(-24, 200, 0), Vec3(90, 40, 10), Vec3(-90, 40, 10)}) {
    // Compares rotations, not angles: at 90 degrees about x, different y and z pairs give the same
    // rotation.
    EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.2f);
  }
}

}  // namespace
}  // namespace pluck
