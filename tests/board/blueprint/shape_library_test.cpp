/*
 * Checks the reading of shapes from JSON and then the shapes that ship with the game. The first
 * tests parse short texts through Read and look at the expanded cells, the view rotation and the
 * refusals. The last two load the shipped folder once through Shipped and check what the lessons
 * and the camera need from it.
 */
#include "board/blueprint/shape_library.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/json.h"
#include "support/engine_test.h"

namespace Vaskel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

ShapeBlueprint Read(std::string_view text) {
  return ReadShapeBlueprint("cup", Json::Parse(text, "cup.json"));
}

const ShapeLibrary& Shipped() {
  // Loaded at the first call and then shared by the tests that use it.
  static const ShapeLibrary library = ShapeLibrary::Load(ShippedContentFolder() / "shapes");
  return library;
}

TEST(ShapeLibrary, ReadsEveryKindOfStep) {
  // The second box is inactive, and would leave the grid if it were read as active. The rows of
  // manualPoints are joined and their spaces dropped, which gives "2,1,2,0020": the 2 removes the
  // cell (1, 0, 0).
  const ShapeBlueprint shape = Read(R"({"zoomWideOffset": 1.5, "stages": [
    {"type": "Box", "size": [1, 2, 3], "offset": [9, 1, 0], "edit": true},
    {"type": "Box", "size": [9, 9, 9], "offset": [9, 9, 9], "active": false},
    {"type": "Sphere", "radius": 2, "offset": [-1, -1, -1]},
    {"type": "Pyramid", "size": [5, 3, 5], "offset": [0, 5, 0]},
    {"type": "SectionRepeat", "direction": "Up", "offsetZ": 8, "extrudeZ": 2, "sectionSource": "2,1,1,01"},
    {"type": "Manual", "manualPoints": ["2,1,2,", "0 0", "2 0"]}]})");
  const ExpandedShape expanded = shape.GetArray();
  // The box has 1 * 2 * 3 cells, the sphere 27, the pyramid 25 + 9 + 1 = 35 and the section 2.
  // They don't overlap, and the manual step takes one cell from the sphere.
  EXPECT_EQ(expanded.TotalPieces, 6 + 27 + 35 + 2 - 1);
  // One cell each of the box, the sphere, the pyramid's tip and the section's last repetition.
  for (const Vec3Int cell : {Vec3Int(9, 2, 2), Vec3Int(0, 0, 0), Vec3Int(2, 7, 2), Vec3Int(1, 9, 0)}) {
    EXPECT_EQ(expanded.Array[cell], Occupancy::Cube);
  }
  EXPECT_EQ(expanded.Array[Vec3Int(1, 0, 0)], Occupancy::Removed);
  EXPECT_TRUE(shape.Stages[0].Edit);
  EXPECT_EQ(shape.ZoomWideOffset, 1.5f);
}

TEST(ShapeLibrary, ViewShowsTheTopAndTheLeftAndKeepsTheShapeUpright) {
  const Quat view =
      Read(R"({"initialRotation": {"tilt": 20, "turn": 30}, "stages": [{"type": "Sphere", "radius": 2}]})")
          .InitialRotation;
  // A negative z points towards the viewer, so the top and the left side both lean forward. With
  // no x in the turned up axis, the shape doesn't lean sideways.
  EXPECT_LT((view * kUp).z, 0);
  EXPECT_LT((view * -kRight).z, 0);
  EXPECT_NEAR((view * kUp).x, 0, 1e-5);
}

TEST(ShapeLibrary, RefusalNamesTheFileTheFieldAndWhatWasExpected) {
  // In the third row the box covers x 8 to 10, and the message names the first cell outside the
  // grid.
  const struct {
    const char *Stages, *Field, *Expected;
  } cases[] = {
      {"", "stages", "0 cubes"},
      {R"({"type": "Box", "size": [2, 2, 1]})", "stages", "4 cubes"},
      {R"({"type": "Sphere", "radius": 2}, {"type": "Box", "size": [3, 1, 1], "offset": [8, 0, 0]})",
       "stages[1]", "(10, 0, 0)"},
      {R"({"type": "Box", "size": [3, 2000000000, 1]})", "stages[0].size", "from 0 to 10"},
      {R"({"type": "Box", "size": [3, 1, 1], "ofset": [1, 0, 0]})", "stages[0]", "ofset"},
      {R"({"type": "Cone"})", "stages[0].type", "Pyramid"},
      {R"({"type": "Manual", "manualPoints": "3,1,1,11"})", "stages[0].manualPoints", "2 of its 3 cells"},
      {R"({"type": "Manual", "manualPoints": "3,1,1,1111"})", "stages[0].manualPoints", "after its 3 cells"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(
        [&] { Read(fmt::format(R"({{"stages": [{}]}})", c.Stages)); },
        ThrowsMessage<ContentError>(AllOf(HasSubstr("cup.json"), HasSubstr(c.Field), HasSubstr(c.Expected))));
  }
}

TEST(ShippedShapes, FirstLevelHoldsTheCellsThatTheLessonsPointAt) {
  const std::pair<const char*, std::vector<Vec3Int>> stages[] = {
      {"intro_1", {{4, 4, 0}, {4, 3, 0}, {4, 4, 1}}},
      {"intro_2", {{0, 2, 0}, {1, 2, 0}, {0, 1, 0}}},
  };
  for (const auto& [name, cells] : stages) {
    ASSERT_NE(Shipped().Find(name), nullptr);
    const ExpandedShape shape = Shipped().Find(name)->GetArray();
    for (const Vec3Int cell : cells) EXPECT_EQ(shape.Array[cell], Occupancy::Cube) << name;
  }
  EXPECT_EQ(Shipped().Find("intro_0"), nullptr);
}

TEST(ShippedShapes, ZoomCoversEachShapeAtAnyTurnAndLeavesItsCubesBigEnough) {
  constexpr float kWidestView = 13;
  // An empty library would skip the loop and pass without testing a shape.
  ASSERT_FALSE(Shipped().All().empty());
  for (const auto& [name, blueprint] : Shipped().All()) {
    const ExpandedShape shape = blueprint.GetArray();
    const Vec3 centre = Vec3(shape.SummedCoords) / static_cast<float>(shape.TotalPieces);
    float radius = 0;
    for (const Vec3Int cell : shape.Array.Cells()) {
      if (shape.Array[cell] != Occupancy::Cube) continue;
      // Adding half a cube on each axis reaches the cell's farthest corner, so this radius covers
      // the shape at any turn about its centre.
      radius = std::max(radius, glm::length(glm::abs(Vec3(cell) - centre) + 0.5f));
    }
    // The bounds include both ends: from 0 to 2 is a length of 3.
    const Vec3 extent(shape.Max - shape.Min + 1);
    const float wide = std::max(std::hypot(extent.x, extent.z), extent.y) + blueprint.ZoomWideOffset;
    // A full 3x3x3 block is about 4.24 wide across its diagonal, but its sphere is about 5.20
    // across, so it needs a zoomWideOffset of almost 1.
    EXPECT_GE(wide, 2 * radius) << name;
    EXPECT_LE(wide, kWidestView) << name;
  }
}

}  // namespace
}  // namespace Vaskel
