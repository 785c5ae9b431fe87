/*
 * Checks that the text form of a grid, three sizes and then one digit per cell, is read in the
 * right order, written back the same and refused when malformed.
 */
#include "board/blueprint/shape_data_serializer.h"

#include <gtest/gtest.h>

namespace Vaskel {
namespace {

TEST(ShapeDataSerializer, ReadsXOutermostAndZInnermost) {
  // The digit's index is x * 6 + y * 3 + z, so the cell (1, 0, 2) has index 8 and holds 9.
  const Grid<int> grid = ShapeDataSerializer::StringToArray("2,2,3,123456789000");
  EXPECT_EQ(grid.Size(), Vec3Int(2, 2, 3));
  EXPECT_EQ(grid[Vec3Int(0, 0, 1)], 2);
  EXPECT_EQ(grid[Vec3Int(0, 1, 0)], 4);
  EXPECT_EQ(grid[Vec3Int(1, 0, 2)], 9);
}

TEST(ShapeDataSerializer, WritesBackWhatItReadWithoutTrailingText) {
  // Text after the last digit is dropped. The sizes of an empty grid survive, however large, as
  // long as one of them is zero.
  const std::pair<const char*, const char*> cases[] = {
      {"2,1,2,1021", "2,1,2,1021"},
      {"1,1,1,7 and more", "1,1,1,7"},
      {"", "0,0,0,"},
      {"0,0,0,", "0,0,0,"},
      {"2000000000,2000000000,0,", "2000000000,2000000000,0,"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(ShapeDataSerializer::ArrayToString(ShapeDataSerializer::StringToArray(text)), written);
  }
}

TEST(ShapeDataSerializer, RefusesMalformedText) {
  for (const char* text :
       {"1,1,1", "1,1", ",1,1,1", "a,1,1,1", "1.5,1,1,1", "-1,-1,1,1", "99999999999,1,1,1", "2,1,1,1x"}) {
    EXPECT_THROW(ShapeDataSerializer::StringToArray(text), std::invalid_argument) << text;
  }
  // The second count is 2^64, which wraps to zero as an integer.
  for (const char* text : {"3,1,1,10", "4194304,2097152,2097152,1"}) {
    EXPECT_THROW(ShapeDataSerializer::StringToArray(text), std::out_of_range) << text;
  }
}

}  // namespace
}  // namespace Vaskel
