// What the rows of the road's list know of each other.
#pragma once

#include <vector>

namespace Vaskel {

class CellRoadVerticalInfo;

struct EmptyContext {
  // The lowest and the highest stage in sight, and how many are.
  int MinDataIndex() const;
  int MaxDataIndex() const;
  int ItemsCount() const;

  // Draws each row in sight over the one below it, however they were recycled.
  void OrderByStage() const;

  // Every row that was made, in sight or not.
  std::vector<CellRoadVerticalInfo*> Cells;
};

}  // namespace Vaskel
