/*
 * Checks which cubes move into a gap under each kind of gravity. The table test covers the bare
 * choice of line and direction, the others collect cubes from small boards. Collecting changes the
 * grid at once, while the visible fall takes time.
 */
#include <algorithm>

#include "board/obstacles/obstacle_info_sticky.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

TEST(GravityChoice, PullsAlongTheFurthestAxisThatHasACubeToGive) {
  using enum Direction;
  using Shift = GravityHandler::LineShift;
  struct Case {
    Vec3Int Emptied;
    std::vector<Direction> Offered;
    std::optional<Shift> Expected;
  };
  // For {4,3,8} and centre 5 the distances are 1, 2 and 3, so z is tried first and gives {4,3,5}:
  // the emptied cell with z set to the centre. Without a cube from Back, y is next and gives
  // {4,5,8}.
  const Case cases[] = {
      {{7, 7, 5}, {Left, Down}, Shift{{5, 7, 5}, Left}},  // A tie goes to the earlier axis.
      {{7, 7, 5}, {Down}, Shift{{7, 5, 5}, Down}},
      {{4, 3, 8}, {Right, Up, Back}, Shift{{4, 3, 5}, Back}},
      {{4, 3, 8}, {Right, Up}, Shift{{4, 5, 8}, Up}},
      {{5, 5, 5}, {Left, Front}, Shift{{5, 5, 5}, Front}},
      {{7, 7, 7}, {Right, Up, Front}, std::nullopt},  // Nothing is pulled outwards.
  };
  for (const Case& c : cases) {
    const auto probe = [&](Direction way) { return std::ranges::count(c.Offered, way) > 0; };
    EXPECT_EQ(GravityHandler::ChooseCenterShift(c.Emptied, Vec3Int(5), probe), c.Expected) << &c - cases;
  }
}

using GravityTest = BoardTest;

TEST_F(GravityTest, AColumnFallsAndACubeComesBackFromTheTrayOnTopOfIt) {
  ShowBox({1, 6, 1}, GravityType::Ground);
  CubeElement &taken = At({0, 1, 0}), &above = At({0, 2, 0}), &top = At({0, 5, 0});
  Collect(taken);
  EXPECT_EQ(above.Coords().y, 1);
  EXPECT_EQ(top.Coords().y, 4);
  // The collected cube's cell moves up with the gap, so an undo puts it on top instead of into an
  // occupied cell.
  EXPECT_EQ(taken.Coords().y, 5);
  RunFor(1s);
  TheTray().RevertCubes(1, false, true);
  RunFor(1s);
  EXPECT_EQ(Board().CubesLeft(), 6);
  ExpectBoardAtRest();
}

TEST_F(GravityTest, GlueHoldsUpItselfAndWhatIsAboveIt) {
  ShowBox({1, 6, 1}, GravityType::Ground);
  At({0, 3, 0}).ObstacleInfo = std::make_shared<ObstacleInfoSticky>(true);
  Collect(At({0, 0, 0}));
  // The cubes from 1 and 2 drop to 0 and 1. The glued one at 3 stays and carries 4 and 5, so the
  // gap remains at 2.
  for (int y = 0; y < 6; ++y) EXPECT_EQ(Board().CubeAt({0, y, 0}) != nullptr, y != 2) << y;
}

TEST_F(GravityTest, OnlyTheFarSideOfALineMovesTowardsTheCentre) {
  for (const GravityType gravity : {GravityType::Center, GravityType::None}) {
    ShowBox({9, 1, 1}, gravity);
    Collect(At({6, 0, 0}));
    RunFor(1s);
    // The centre is x = 4. The cubes at 7 and 8 move in by one and leave 8 empty; without gravity
    // the gap stays at 6.
    EXPECT_FALSE(Board().CubeAt({gravity == GravityType::Center ? 8 : 6, 0, 0}));
    ExpectBoardAtRest();
  }
}

}  // namespace
}  // namespace Vaskel
