/*
 * Converts between grid text and a grid of digits. Reading takes the three sizes first, checks
 * that enough characters follow, and then fills the grid in its own walking order, which is also
 * the order of writing.
 */
#include "board/blueprint/shape_data_serializer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <charconv>
#include <stdexcept>

namespace Vaskel {
namespace {

struct Header {
  Vec3Int Size;
  std::string_view Cells;
};

// Splits "2,3,1,010101" into the size (2, 3, 1) and the cells "010101".
Header ReadHeader(std::string_view text) {
  Vec3Int size;
  for (int axis = 0; axis < 3; ++axis) {
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, size[axis]);
    // The end is tested before the comma, so that nothing past the text is read.
    if (error != std::errc() || size[axis] < 0 || next == end || *next != ',') {
      throw std::invalid_argument("it must start with three sizes, each followed by a comma");
    }
    text = {next + 1, end};
  }
  return {size, text};
}

}  // namespace

Grid<int> ShapeDataSerializer::StringToArray(std::string_view text) {
  if (text.empty()) return {};
  const auto [size, digits] = ReadHeader(text);

  // Checked before the grid is made, and as a real number, so that no header can overflow or exhaust memory.
  const double cellCount = static_cast<double>(size.x) * size.y * size.z;
  if (cellCount > static_cast<double>(digits.size())) {
    throw std::out_of_range(fmt::format("it has {} of its {} cells", digits.size(), cellCount));
  }

  Grid<int> grid(size);
  std::size_t position = 0;
  for (int& value : grid) {
    const char digit = digits[position++];
    if (digit < '0' || digit > '9') {
      // The position has already moved on, so the message counts cells from 1.
      throw std::invalid_argument(fmt::format("its cell {} is not a digit", position));
    }
    value = digit - '0';
  }
  return grid;
}

// Values are joined without separators, so a 10 would take two places and shift every later cell.
std::string ShapeDataSerializer::ArrayToString(const Grid<int>& grid) {
  const Vec3Int size = grid.Size();
  return fmt::format("{},{},{},{}", size.x, size.y, size.z, fmt::join(grid, ""));
}

}  // namespace Vaskel
