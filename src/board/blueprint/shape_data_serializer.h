// The grid text that holds hand-painted cells: "X,Y,Z," and then one digit a cell, x outermost, z innermost.
#pragma once

#include <string>
#include <string_view>

#include "board/blueprint/grid.h"

namespace Vaskel {

class ShapeDataSerializer {
 public:
  // An empty text is an empty grid, and whatever follows the last cell is ignored. Throws
  // std::invalid_argument for a malformed size or cell, and std::out_of_range when cells are missing.
  static Grid<int> StringToArray(std::string_view text);
  // Reads back only if every value is from 0 to 9.
  static std::string ArrayToString(const Grid<int>& grid);
};

}  // namespace Vaskel
