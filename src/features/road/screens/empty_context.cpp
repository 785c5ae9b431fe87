/*
 * Looks through the registered rows for those in sight and sorts their nodes by stage. Nothing is
 * cached, because a recycled row changes its stage.
 */
#include "features/road/screens/empty_context.h"

#include <algorithm>

#include "features/road/screens/cell_road_vertical_info.h"

namespace Vaskel {
namespace {

constexpr int kBeyondAnyStage = 999;

// A row without data still has index 0, which would drag the minimum down.
bool IsInSight(const CellRoadVerticalInfo* cell) {
  return cell->Data().Data && cell->GetNode().IsActiveSelf();
}

}  // namespace

// With no row in sight this gives 999 and MaxDataIndex gives 0, so the loop in OrderByStage
// doesn't run.
int EmptyContext::MinDataIndex() const {
  int lowest = kBeyondAnyStage;
  for (const CellRoadVerticalInfo* cell : Cells) {
    if (IsInSight(cell)) lowest = std::min(lowest, cell->Data().Index);
  }
  return lowest;
}

int EmptyContext::MaxDataIndex() const {
  int highest = 0;
  for (const CellRoadVerticalInfo* cell : Cells) {
    if (IsInSight(cell)) highest = std::max(highest, cell->Data().Index);
  }
  return highest;
}

int EmptyContext::ItemsCount() const {
  return static_cast<int>(std::ranges::count_if(Cells, IsInSight));
}

void EmptyContext::OrderByStage() const {
  // Going upwards and moving each match to the end turns rows 4, 2, 3 into 2, 3, 4.
  for (int stage = MinDataIndex(), last = MaxDataIndex(); stage <= last; ++stage) {
    for (CellRoadVerticalInfo* cell : Cells) {
      if (IsInSight(cell) && cell->Data().Index == stage) cell->GetNode().SetAsLastSibling();
    }
  }
}

}  // namespace Vaskel
