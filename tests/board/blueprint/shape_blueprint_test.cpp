/*
 * Checks how the steps of a blueprint turn into cells. Small builders make one step of each kind.
 * Expand merges a list of steps into a grid with its count, sums and bounds, while CellsOf and
 * HighlightsOf hand a single step to the parser with a callback that records what it receives. The
 * ShapeBlueprint tests are about merging, the ShapeParsers tests mostly about the geometry of one
 * step.
 */
#include "board/blueprint/shape_blueprint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/blueprint/stage_parser_provider.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

BlueprintStage Solid(BasicShapeType type, Vec3Int size, Vec3Int offset = {}) {
  return {.Active = true,
          .Type = BlueprintStageType::BasicShape,
          .BasicShapeType = type,
          .X = size.x,
          .Y = size.y,
          .Z = size.z,
          .OffsetX = offset.x,
          .OffsetY = offset.y,
          .OffsetZ = offset.z};
}

BlueprintStage Box(Vec3Int size, Vec3Int offset = {}) {
  return Solid(BasicShapeType::Box, size, offset);
}

// The size stays zero, as the radius alone decides the extent.
BlueprintStage Sphere(int radius, Vec3Int offset = {}) {
  BlueprintStage stage = Solid(BasicShapeType::Sphere, {}, offset);
  stage.Radius = radius;
  return stage;
}

BlueprintStage Manual(std::string points) {
  return {.Active = true, .Type = BlueprintStageType::Manual, .ManualPoints = std::move(points)};
}

// Type keeps its default here. The repetitions and the offset go into the Z fields whichever
// direction is chosen.
BlueprintStage Section(std::string source, Direction direction, int repetitions, int offset = 0) {
  return {.Direction = direction,
          .Active = true,
          .SectionSource = std::move(source),
          .ExtrudeZ = repetitions,
          .OffsetZ = offset};
}

ExpandedShape Expand(std::vector<BlueprintStage> stages) {
  return ShapeBlueprint{.Stages = std::move(stages)}.GetArray();
}

std::vector<Vec3Int> CellsOf(const BlueprintStage& stage) {
  std::vector<Vec3Int> cells;
  StageParserProvider::Parse(stage, [&cells](Vec3Int cell, bool) {
    cells.push_back(cell);
    // No preview cube is made, and the parser has to go on without one. The cells are kept in the
    // order of the calls, which ElementsAre then checks.
    return nullptr;
  });
  return cells;
}

// The argument of each ShowAsSource call that the step makes, with the z of its cell.
std::vector<std::pair<int, bool>> HighlightsOf(BlueprintStage stage, bool edit) {
  // One recorder stands in for all the cubes. The callback sets Z just before the parser gets the
  // recorder, so each call is noted with the right cell only if it is made before the next cell is
  // asked for.
  struct Recorder : IPreviewCube {
    void ShowAsSource(bool isCurrentLayer) override { Calls.emplace_back(Z, isCurrentLayer); }
    int Z = 0;
    std::vector<std::pair<int, bool>> Calls;
  } recorder;
  stage.Edit = edit;
  StageParserProvider::Parse(stage, [&recorder](Vec3Int cell, bool) {
    recorder.Z = cell.z;
    return &recorder;
  });
  return recorder.Calls;
}

TEST(ShapeBlueprint, CountsOverlappingCubesOnce) {
  // The boxes cover x 1 to 2 and x 2 to 3 and share the cell at 2. That leaves three cells with
  // the sums 1 + 2 + 3 = 6, 3 * 2 = 6 and 3 * 3 = 9.
  const ExpandedShape shape = Expand({Box({2, 1, 1}, {1, 2, 3}), Box({2, 1, 1}, {2, 2, 3})});
  EXPECT_EQ(shape.TotalPieces, 3);
  EXPECT_EQ(shape.SummedCoords, Vec3Int(6, 6, 9));
  EXPECT_EQ(shape.Min, Vec3Int(1, 2, 3));
  EXPECT_EQ(shape.Max, Vec3Int(3, 2, 3));
}

TEST(ShapeBlueprint, RemovalWinsInEitherOrderButNeverNarrowsTheBounds) {
  // The digit 0 leaves a cell alone, while 2 and 9 both remove it. Cells 0 and 1 remain in either
  // order.
  const ExpandedShape before = Expand({Manual("3,1,1,002"), Box({3, 1, 1})});
  const ExpandedShape after = Expand({Box({3, 1, 1}), Manual("3,1,1,009")});
  for (const ExpandedShape& shape : {before, after}) {
    EXPECT_EQ(shape.Array[Vec3Int(2, 0, 0)], Occupancy::Removed);
    EXPECT_EQ(shape.TotalPieces, 2);
    EXPECT_EQ(shape.SummedCoords, Vec3Int(1, 0, 0));
  }
  // With the removal first, the cell at 2 never becomes a cube and doesn't widen the bounds. With
  // the box first, it has already set the maximum to 2, and the removal leaves that as it is.
  EXPECT_EQ(before.Max.x, 1);
  EXPECT_EQ(after.Max.x, 2);
}

TEST(ShapeBlueprint, IdleStepsLeaveItEmpty) {
  // This text would not parse, so the test also shows that an inactive step is not read at all.
  BlueprintStage inactive = Manual("not a grid");
  inactive.Active = false;
  const ExpandedShape shape =
      Expand({inactive, Solid(BasicShapeType::None, {2, 2, 2}), Sphere(0), Box({3, 0, 3}), Manual(""),
              Section("", Direction::Up, 2), Section("1,1,1,1", Direction::Up, 0)});
  EXPECT_EQ(shape.TotalPieces, 0);
  // With no cube, the minimum stays above the maximum, so an extent taken from these bounds would
  // be meaningless.
  EXPECT_EQ(shape.Min, Vec3Int(10));
  EXPECT_EQ(shape.Max, Vec3Int(0));
}

TEST(ShapeBlueprint, RefusesUnknownStepsAndCellsOutsideTheGrid) {
  BlueprintStage unknown = Box({1, 1, 1});
  unknown.Type = BlueprintStageType{3};
  // The first box reaches y = 10 and the second z = -1, while the grid's indices run from 0 to 9.
  for (const BlueprintStage& stage : {unknown, Solid(BasicShapeType{3}, {1, 1, 1}), Box({1, 2, 1}, {0, 9, 0}),
                                      Box({1, 1, 1}, {0, 0, -1})}) {
    EXPECT_THROW(Expand({stage}), std::out_of_range);
  }
}

TEST(ShapeParsers, SphereHoldsCellsStrictlyWithinItsRadius) {
  // The centre lies at offset plus radius, here (2, 3, 4). Its nearest neighbours are exactly 1
  // away and so stay out. With radius 2 the corners of the 3x3x3 block are about 1.73 away and
  // belong to the sphere, while cells 2 away don't.
  EXPECT_THAT(CellsOf(Sphere(1, {1, 2, 3})), ElementsAre(Vec3Int(2, 3, 4)));
  EXPECT_EQ(CellsOf(Sphere(2)), CellsOf(Box({3, 3, 3}, {1, 1, 1})));
}

TEST(ShapeParsers, PyramidInsetsEachAxisByItsOwnLength) {
  // From layer to layer the x length goes 5, 3, 1 and the z length 3, 3, 1, so the two axes don't
  // shrink in step.
  EXPECT_EQ(Expand({Solid(BasicShapeType::Pyramid, {5, 3, 3}, {1, 0, 0})}).Array,
            Expand({Box({5, 1, 3}, {1, 0, 0}), Box({3, 1, 3}, {2, 1, 0}), Box({1, 1, 1}, {3, 2, 1})}).Array);
}

TEST(ShapeParsers, SectionIsRepeatedAlongItsDirection) {
  // Two layers thick, with a single cell at (2, 1, 1). Any digit adds.
  const std::string source = "3,2,2,000000000002";
  // The position along the direction is the offset 3, plus layer 1, plus 2 for each earlier
  // repetition: 4, then 6. Up puts it in y and moves the old y to z. Right puts it in x and moves
  // the old x to z. The other directions leave x and y alone.
  const auto cells = [&](Direction direction) { return CellsOf(Section(source, direction, 2, 3)); };
  EXPECT_THAT(cells(Direction::Up), ElementsAre(Vec3Int(2, 4, 1), Vec3Int(2, 6, 1)));
  EXPECT_THAT(cells(Direction::Right), ElementsAre(Vec3Int(4, 1, 2), Vec3Int(6, 1, 2)));
  for (const Direction other : {Direction::Down, Direction::Left, Direction::Front, Direction::Back}) {
    EXPECT_THAT(cells(other), ElementsAre(Vec3Int(2, 1, 4), Vec3Int(2, 1, 6)));
  }
  EXPECT_EQ(Expand({Section(source, Direction::Up, 2)}).TotalPieces, 2);
  // The lengths are those before the turn: only z grows, 2 layers * 4 repetitions = 8, even though
  // the direction is Up.
  EXPECT_EQ(StageParserProvider::GetLengths(Section(source, Direction::Up, 4)), Vec3Int(3, 2, 8));
  EXPECT_EQ(StageParserProvider::GetLengths(Sphere(2)), Vec3Int(9));
}

TEST(ShapeParsers, HighlightOnlyStepsBeingEdited) {
  BlueprintStage section = Section("1,1,2,11", Direction::Front, 2);
  section.CurrentLayerZ = 1;
  // The section fills four cells, but only the two of the first repetition are highlighted, and
  // the flag is true for the layer being edited.
  EXPECT_THAT(HighlightsOf(section, true), ElementsAre(Pair(0, false), Pair(1, true)));
  EXPECT_THAT(HighlightsOf(Manual("1,1,2,01"), true), ElementsAre(Pair(1, true)));
  EXPECT_THAT(HighlightsOf(Box({1, 1, 1}), true), ElementsAre(Pair(0, false)));
  for (const BlueprintStage& stage : {section, Manual("1,1,1,1"), Box({1, 1, 1})}) {
    EXPECT_THAT(HighlightsOf(stage, false), IsEmpty());
  }
}

}  // namespace
}  // namespace Vaskel
