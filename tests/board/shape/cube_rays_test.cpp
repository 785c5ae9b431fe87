#include "board/shape/cube_rays.h"

#include <random>

#include "board/blueprint/shape_library.h"
#include "board/shape/camera_handler.h"
#include "board/shape/shape_input_handler.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

class CubeRaysTest : public BoardTest {
 protected:
  // What every box says: the nearest enabled one, and its cube.
  static CubeElement* ByEveryBox(const Ray& ray) {
    const std::optional<RaycastHit> hit = Physics::Raycast(ray);
    return hit ? hit->Collider->GetNode().GetComponentInParent<CubeElement>() : nullptr;
  }

  // Rays through the screen's pixels, and rays from anywhere round the shape in any direction. Returns how
  // many hit a cube.
  int ExpectSameHits(int rays) { return ExpectSameHits(CubeRays(Board()), rays); }
  int ExpectSameHits(const CubeRays& walk, int rays) {
    const Camera& camera = Get<CameraHandler>().GetCamera();
    const Vec3 middle = Board().Holder().Position();
    std::uniform_real_distribution<float> unit(0, 1), around(-8, 8);
    int hits = 0;
    for (int i = 0; i < rays; ++i) {
      const Ray ray = i % 2 == 0
                          ? camera.ScreenPointToRay(Vec2(unit(_random), unit(_random)) * Vec2(Screen::Size()))
                          : Ray{middle + Vec3(around(_random), around(_random), around(_random)),
                                glm::normalize(Vec3(around(_random), around(_random), around(_random)))};
      CubeElement* expected = ByEveryBox(ray);
      EXPECT_EQ(walk.CubeOn(ray), expected) << "ray " << i;
      if (expected) ++hits;
    }
    return hits;
  }

  std::mt19937 _random{7};
};

TEST_F(CubeRaysTest, HitsTheCubeThatEveryBoxWouldOnAShippedStageAtRestTurnedAndInMotion) {
  LevelStageConfiguration stage = StageOf(*Config().Shapes->Find("cottage"));
  stage.Gravity = GravityType::Ground;
  Show(stage);
  EXPECT_TRUE(CubeRays(Board()).AllRest());
  EXPECT_GT(ExpectSameHits(3000), 400);

  Board().Holder().SetRotation(FromEuler({31, -117, 12}));
  EXPECT_GT(ExpectSameHits(3000), 400);

  // Gravity and the flights to the tray are under way.
  for (CubeElement* cube : FindTrio()) Collect(*cube);
  RunFor(0.1s);
  ASSERT_FALSE(CubeRays(Board()).AllRest());
  EXPECT_GT(ExpectSameHits(3000), 400);
}

// Made at rest and followed through a turn, they hit what new ones would, until the grid changes.
TEST_F(CubeRaysTest, FollowTheBoardThroughATurnUntilTheGridChanges) {
  LevelStageConfiguration stage = StageOf(*Config().Shapes->Find("cottage"));
  stage.Gravity = GravityType::Ground;
  Show(stage);
  CubeRays walk(Board());
  for (const Vec3 turn : {Vec3(0, 40, 0), Vec3(31, -117, 12), Vec3(-70, 200, 5)}) {
    Board().Holder().SetRotation(FromEuler(turn));
    ASSERT_TRUE(walk.FollowBoard());
    EXPECT_GT(ExpectSameHits(walk, 2000), 250) << turn.x;
  }

  for (CubeElement* cube : FindTrio()) Collect(*cube);
  EXPECT_FALSE(walk.FollowBoard());
  // Nor will rays made while cubes are on their way.
  RunFor(0.1s);
  CubeRays moving(Board());
  ASSERT_FALSE(moving.AllRest());
  EXPECT_FALSE(moving.FollowBoard());
}

}  // namespace
}  // namespace Vaskel
