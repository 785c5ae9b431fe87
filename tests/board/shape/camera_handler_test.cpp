/*
 * Checks how much of the world the camera shows for a shape, and that shapes stay clear of the
 * screen's furniture while they turn. Both tests project world points to canvas units and compare
 * distances there, so they need no knowledge of the camera's own settings.
 */
#include "board/shape/camera_handler.h"

#include "board/blueprint/shape_library.h"
#include "board/shape/shape_displayer_configuration.h"
#include "engine/render/screen.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

class CameraHandlerTest : public BoardTest {
 protected:
  // Zoom overrides are keyed by shape name; the second is deliberately not a number.
  CameraHandlerTest() { _remoteConfig = R"({"_wider_Zoom": "2", "_garbled_Zoom": "far"})"; }

  // Canvas units from the bottom left.
  static Vec2 OnCanvas(Vec3 world) { return PixelOf(world) / Screen::PixelsPerUnit(); }
  static float WidthShown(const ShapeBlueprint& shape) {
    const ExpandedShape cells = shape.GetArray();
    Get<CameraHandler>().Place(shape, cells.Min, cells.Max, false);
    // The divisor is how many canvas units one world unit covers, so the quotient is the design
    // width in world units.
    return kDesignSize.x / (OnCanvas(kRight).x - OnCanvas(Vec3(0)).x);
  }
};

TEST_F(CameraHandlerTest, ShowsTheShapesExtentPlusItsZoomWithinTheLimits) {
  const ShapeDisplayerConfiguration& config = *Config().ShapeDisplayerConfig;
  EXPECT_NEAR(WidthShown(BoxShape({1, 3, 1})), config.MinWideDistance, 0.01f);
  EXPECT_NEAR(WidthShown(BoxShape({10, 10, 10})), config.MaxWideDistance, 0.01f);
  ShapeBlueprint shape = BoxShape({8, 2, 6});
  shape.ZoomWideOffset = 1;
  // The extent is the diagonal of the 8 by 6 floor, 10; the height of 2 does not count. The
  // shape's own offset makes 11. A remote 2 replaces that offset and gives 12, and an unreadable
  // value falls back to 11.
  for (const auto& [name, wide] : {std::pair{"plain", 11.0f}, {"wider", 12.0f}, {"garbled", 11.0f}}) {
    shape.Name = name;
    EXPECT_NEAR(WidthShown(shape), wide + config.SafeWideOffset, 0.01f) << name;
  }
}

// The window changes size after the shape is placed.
TEST_F(CameraHandlerTest, EveryShippedShapeTurnsBetweenTheTimerAndTheTrayOnAnyScreen) {
  constexpr float kTimerBottom = 230, kTrayTop = 460, kRoundedCorner = 0.44f;
  for (const auto& [name, shape] : Config().Shapes->All()) {
    Board().InstantiateCubes(StageOf(shape), *Config().SymbolsDB, kLateLevelIndex, 0);
    float radius = 0;
    for (const CubeElement* cube : Board().GetCubesList()) {
      // The farthest corner gives a sphere that holds the shape in any rotation. A cube at (1,0,0)
      // reaches to (1.44, 0.44, 0.44), about 1.57 from the centre.
      radius = std::max(radius, glm::length(glm::abs(cube->Tr().LocalPosition()) + kRoundedCorner));
    }
    const Vec3 center = Board().Holder().Position();
    for (const Vec2Int size : {Vec2Int(540, 960), Vec2Int(540, 1260), Vec2Int(768, 1024)}) {
      Screen::Resize(size);
      EXPECT_GT(OnCanvas(center - kUp * radius).y, kTrayTop) << name;
      EXPECT_LT(OnCanvas(center + kUp * radius).y, Screen::CanvasSize().y - kTimerBottom) << name;
      EXPECT_GT(OnCanvas(center - kRight * radius).x, 0) << name;
    }
    RunFrames(1);
  }
}

}  // namespace
}  // namespace Vaskel
