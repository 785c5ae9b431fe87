/*
 * Arranges boxes with linear and grid layouts and compares their middles with positions worked out
 * by hand. RunFrames lets the layouts react to changes, while Arrange applies one at once.
 */
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

class LayoutTest : public EngineTest {
 protected:
  // The boxes start off at (7, 7), so a correct position shows that the layout moved them.
  static Node& Box(Node& parent, Vec2 size) { return parent.AddChild("Box", Centered({7, 7}, size)); }
  // Measures the middle of the rectangle, since the node's own position depends on its pivot.
  static Vec2 Middle(const Node& node) { return node.TransformPoint(Vec3(node.LocalRect().Center(), 0)); }

  Node& _frame = Root().AddChild("Frame", Centered({0, 0}, {1000, 400}));
};

TEST_F(LayoutTest, ARowClosesUpAndOtherwiseLeavesItsChildrenAlone) {
  auto& row = _frame.Add<LinearLayout>(Axis::Horizontal, 20.0f);
  Node& first = Box(_frame, {100, 50});
  Node& second = Box(_frame, {200, 100});
  Node& third = _frame.AddChild("Box", Centered({0, 0}, {100, 100}).WithPivot(Anchor::TopLeft));
  RunFrames(1);
  // The row is 100 + 20 + 200 + 20 + 100 = 440 wide and starts at -220, so the first middle is at
  // -170.
  EXPECT_EQ(Middle(first), Vec2(-170, 0));
  EXPECT_EQ(Middle(third), Vec2(170, 0));

  first.SetLocalPosition({1, 2, 0});
  RunFrames(1);
  // Moving a child by hand doesn't make the row arrange itself again; hiding one does.
  EXPECT_EQ(Middle(first), Vec2(1, 2));

  second.SetActive(false);
  RunFrames(1);
  EXPECT_EQ(Middle(first), Vec2(-60, 0));

  row.Align(Anchor::TopRight).Pad({.Top = 10, .Right = 30}).Arrange();
  // The right edge is 500 - 30 = 470 and the top 200 - 10 = 190. The third box covers 370 to 470,
  // the first 250 to 350.
  EXPECT_EQ(Middle(first), Vec2(300, 165));
  EXPECT_EQ(Middle(third), Vec2(420, 140));
}

TEST_F(LayoutTest, NestedGroupsSettleInOneFrame) {
  Node& column = _frame.AddChild("Column", Band(Anchor::Top, 0, 0).WithPivot(Anchor::Top));
  column.Add<LinearLayout>(Axis::Vertical, 10.0f).Pad(Insets::Sides(0, 5)).FitContent();
  Node& grid = column.AddChild("Grid");
  grid.Add<GridLayout>(2, Vec2(100, 60), Vec2(20, 10)).FitContent();
  Node& footer = column.AddChild("Footer", Band(Anchor::Center, 0, 40, 50));
  Box(grid, {80, 40});
  Node& second = Box(grid, {80, 40});
  RunFrames(1);

  Node& third = Box(grid, {80, 40});
  RunFrames(1);
  // Two grid rows make 60 + 10 + 60 = 130, and the column 5 + 130 + 10 + 40 + 5 = 190. The third
  // box adds a row, so the grid has to grow before the column is measured.
  EXPECT_EQ(column.Size(), Vec2(1000, 190));
  EXPECT_EQ(Middle(second), Vec2(60, 165));
  EXPECT_EQ(Middle(third), Vec2(0, 95));
  EXPECT_EQ(Middle(footer), Vec2(0, 35));
  EXPECT_EQ(footer.Size(), Vec2(900, 40));
}

}  // namespace
}  // namespace pluck
