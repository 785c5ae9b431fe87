/*
 * Checks when a worn-down stage gathers its remaining cubes into a compact block, and what that
 * does to taps, camera and gravity. WearDown brings the board to 51 cubes without using the tray,
 * and one more match then triggers the regroup or fails to. The later checks step through the
 * animation, which holds taps shut for roughly two seconds.
 */
#include "board/shape/late_shape_regrouping.h"

#include "board/obstacles/obstacle_info_sticky.h"
#include "board/shape/camera_handler.h"
#include "board/shape/shape_input_handler.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

TEST(RegroupCounts, NeedHalfTheShapeOnTheBoardAndRoomForTheTray) {
  // Half of 60 is 30, so 29 is too few. Board and tray together may fill the 60 but not exceed it:
  // 54 + 6 fits, 55 + 6 does not.
  EXPECT_FALSE(LateShapeRegrouping::CountsFit(29, 0, 60));
  EXPECT_TRUE(LateShapeRegrouping::CountsFit(30, 6, 60));
  EXPECT_TRUE(LateShapeRegrouping::CountsFit(54, 6, 60));
  EXPECT_FALSE(LateShapeRegrouping::CountsFit(55, 6, 60));
}

class RegroupTest : public BoardTest {
 protected:
  // Leaves the stage one match short of the 48 cubes that regroup.
  void WearDown(Vec3Int size) {
    ShowBox(size, GravityType::Ground);
    while (Board().CubesLeft() > 51) {
      for (CubeElement* cube : FindTrio()) {
        // Removed directly instead of collected, so neither gravity nor the tray is involved.
        Board().RemoveCube(*cube);
        cube->Tr().Destroy();
      }
    }
    RunFrames(1);
  }
  static void MakeMatch() {
    for (CubeElement* cube : FindTrio()) Collect(*cube);
  }
  static bool TapsAllowed() { return Get<ShapeInputHandler>().AllowCubeInteraction; }
};

TEST_F(RegroupTest, GathersEveryCubeKeepsACellForTheTrayAndEndsGravity) {
  WearDown({6, 6, 4});
  const CubeList trio = FindTrio();
  CubeList others = Board().GetCubesList();
  // Drops every cube that matches the trio, so the one collected next cannot join their match and
  // stays in the tray.
  std::erase_if(others, [&](CubeElement* cube) { return CubeElementExtensions::Matches(*cube, *trio[0]); });
  Collect(*others[0]);
  // A cube that takes no taps must be gathered like the others.
  others[1]->SetInteractive(false);
  for (CubeElement* cube : trio) Collect(*cube);
  ASSERT_TRUE(Board().IsRegrouped);

  RunFor(1.9s);
  EXPECT_FALSE(TapsAllowed());
  RunFor(0.4s);
  EXPECT_TRUE(TapsAllowed());
  // The match left 47 cubes on the board and one in the tray. Sent back, that one fills the cell
  // kept for it, and the 4 x 3 x 4 block is complete with 48.
  TheTray().RevertCubes(1, false, true);
  RunFor(0.5s);
  EXPECT_EQ(Board().CubesLeft(), 48);
  for (const Vec3Int cell : CellRange({4, 3, 4})) EXPECT_TRUE(Board().CubeAt(cell));
  ExpectBoardAtRest();

  Collect(At({0, 0, 0}));
  // Under ground gravity the cube above would have dropped into this cell.
  EXPECT_FALSE(Board().CubeAt({0, 0, 0}));
}

// Were it to close in at once, the cubes that are still scattered would be drawn over the tray and off the
// screen.
TEST_F(RegroupTest, TheCameraClosesInOnlyAsTheCubesGather) {
  WearDown({6, 6, 4});
  const Node& rig = Get<CameraHandler>().GetNode();
  const auto distance = [&] { return glm::distance(rig.Position(), Board().Holder().Position()); };
  const float before = distance();
  MakeMatch();
  ASSERT_TRUE(Board().IsRegrouped);
  RunFor(0.9s);
  // The distance must not have changed at all by now, though the regroup has been running for 0.9
  // s.
  EXPECT_FLOAT_EQ(distance(), before);
  RunFor(1.2s);
  EXPECT_LT(distance(), before - 0.1f);
}

TEST_F(RegroupTest, SparesSmallStagesAndWaitsForTheLastGlue) {
  // Starts with 5 x 9 x 3 = 135 cubes and does not regroup at 48, whereas the 144 of 6 x 6 x 4 do.
  WearDown({5, 9, 3});
  MakeMatch();
  EXPECT_FALSE(Board().IsRegrouped);

  WearDown({6, 6, 4});
  CubeElement& glued = *Board().GetCubesList().back();
  glued.ObstacleInfo = std::make_shared<ObstacleInfoSticky>(true);
  MakeMatch();
  EXPECT_FALSE(Board().IsRegrouped);
  glued.ObstacleInfo->Reset();
  // By now 45 cubes are left, so the regroup is not tied to exactly 48 but is considered again at
  // a later match.
  MakeMatch();
  EXPECT_TRUE(Board().IsRegrouped);
}

TEST_F(RegroupTest, DoesNothingToAStageThatIsBuiltMeanwhile) {
  WearDown({6, 6, 4});
  MakeMatch();
  RunFor(1.2s);
  Build(StageOf(Keep(BoxShape({3, 3, 3}))));
  RunFrames(2);
  EXPECT_TRUE(TapsAllowed()) << "the regroup's hold goes with it";
  // Long enough for the old regroup to have run its course; it must neither mark nor turn the new
  // stage.
  RunFor(2s);
  EXPECT_FALSE(Board().IsRegrouped);
  EXPECT_EQ(AngleBetween(Board().FakeRotator().LocalRotation(), kNoRotation), 0);
  ExpectBoardAtRest();
}

}  // namespace
}  // namespace Vaskel
