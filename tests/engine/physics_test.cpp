/*
 * Checks that a ray finds the nearest enabled box ahead of it and that a box follows its node.
 * HitFrom casts forward from a point and gives null for a miss.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace pluck {
namespace {

class RaycastTest : public EngineTest {
 protected:
  static BoxCollider& Box(Vec3 position) {
    return Root().AddChild("Box").SetPosition(position).Add<BoxCollider>();
  }
  static const BoxCollider* HitFrom(Vec3 origin) {
    const auto hit = Physics::Raycast({origin, kForward});
    return hit ? hit->Collider : nullptr;
  }
};

TEST_F(RaycastTest, TheNearestEnabledBoxInFrontIsHit) {
  Box({0, 0, -3});
  BoxCollider& far = Box({0, 0, 9});
  BoxCollider& near = Box({0, 0, 3});
  BoxCollider& middle = Box({0, 0, 6});
  // The box is 1 wide, so its near face is at 3 - 0.5 = 2.5.
  EXPECT_EQ(Physics::Raycast({{0.2f, 0, 0}, kForward})->Point, Vec3(0.2f, 0, 2.5f));
  near.SetEnabled(false);
  EXPECT_EQ(HitFrom({}), &middle);
  middle.GetNode().Destroy();
  RunFrames(1);
  EXPECT_EQ(HitFrom({}), &far);
  far.GetNode().SetLocalScale(0);
  EXPECT_EQ(HitFrom({}), nullptr);
}

TEST_F(RaycastTest, ABoxTurnsAndScalesWithItsNode) {
  BoxCollider& box = Box({0, 0, 5});
  EXPECT_EQ(HitFrom({0.49f, 0.49f, 0}), &box);
  EXPECT_EQ(HitFrom({0.51f, 0, 0}), nullptr);
  // The square now stands on a corner that reaches 1.41 along x, so 1.4 hits. Its slanted edge
  // passes 0.71, 0.71, so 0.75, 0.75 misses.
  box.GetNode().SetLocalRotation(AngleAxis(45, kForward)).SetLocalScale(2);
  EXPECT_EQ(HitFrom({1.4f, 0, 0}), &box);
  EXPECT_EQ(HitFrom({0.75f, 0.75f, 0}), nullptr);
}

}  // namespace
}  // namespace pluck
