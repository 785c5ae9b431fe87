/*
 * Builds the editor preview of a blueprint and checks which cells get a tile, how each tile looks
 * and how its faces point to neighbouring cells. The builder turns a blueprint into tiles over the
 * next frame, and the analyzer attached to it highlights the surface.
 */
#include "board/preview/shape_blueprint_builder.h"

#include "board/preview/cube_interactor.h"
#include "board/shape/shape_analyzer.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

using PreviewTest = EngineTest;
using enum CubeInteractor::Look;

TEST_F(PreviewTest, ShowsEachCubeOnceAndMarksTheEditedStepAndTheSurface) {
  ShapeBlueprint shape = BoxShape({3, 3, 3});
  shape.Stages.push_back({.Active = true, .Type = BlueprintStageType::Manual, .ManualPoints = "1,1,1,2"});
  shape.Stages.push_back({.Active = true,
                          .Edit = true,
                          .SectionSource = "1,1,2,11",
                          .CurrentLayerZ = 1,
                          .ExtrudeZ = 2,
                          .OffsetZ = 1});
  Node& node = Root().AddChild("Preview");
  auto& builder = node.Add<ShapeBlueprintBuilder>();
  node.Add<ShapeAnalyzer>(builder).ShowAllSurface = true;
  // A larger shape is shown first, so that tiles left over from it would spoil the count below.
  builder.SetBlueprint(BoxShape({5, 5, 5}));
  RunFrames(1);
  builder.SetBlueprint(shape);
  RunFrames(1);

  const auto tile = [&](int x, int y, int z) { return builder.Tiles()[{x, y, z}]; };
  // Adds up to 28. The box loses (0,0,0) and reaches beyond itself at (0,0,3); a cell shown twice
  // would raise the sum.
  EXPECT_EQ(node.GetComponentsInChildren<CubeInteractor>().size(), 27u - 1 + 2);
  EXPECT_FALSE(tile(0, 0, 0));
  EXPECT_EQ(tile(0, 0, 1)->CurrentLook(), Source);
  EXPECT_EQ(tile(0, 0, 2)->CurrentLook(), CurrentLayer);
  EXPECT_EQ(tile(0, 0, 3)->CurrentLook(), Default);
  EXPECT_TRUE(tile(1, 1, 0)->IsTempHighlighted());
  EXPECT_FALSE(tile(1, 1, 1)->IsTempHighlighted());
  EXPECT_EQ(builder.GetStageStage(BlueprintStageType::Manual)->ManualPoints, "1,1,1,2");

  Node& cube = tile(0, 2, 1)->GetNode();
  const auto faces = cube.GetComponentsInChildren<CubeInteractorFace>();
  // Faces are ordered by Direction, and each names the cell it looks at: left of (0,2,1) is
  // (-1,2,1).
  EXPECT_EQ(faces.at(static_cast<std::size_t>(Direction::Left))->GetDirectionIndex(), Vec3Int(-1, 2, 1));
  cube.SetPosition({9, 9, 9});
  RunFrames(1);
  // A tile that was dragged away snaps back within a frame. Cells are 1.1 apart, so y = 2 lies at
  // 2.2 and z = 1 at 1.1.
  EXPECT_LT(glm::distance(cube.Position(), {0, 2.2f, 1.1f}), 0.001f);
}

}  // namespace
}  // namespace Vaskel
