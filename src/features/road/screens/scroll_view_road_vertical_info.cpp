/*
 * Turns the live event's stages into row descriptions and shows them in a recycling list. The
 * cells are reused, so the state of a row lives in _items, and the second callback from OnBuild
 * copies it into whichever cell comes up.
 */
#include "features/road/screens/scroll_view_road_vertical_info.h"

#include "core/services/game_service_locator.h"
#include "features/road/road_system.h"
#include "ui/kit/arrangement.h"

namespace Vaskel {
namespace {

constexpr Seconds kSeekTime = 1s;

// With StageIndex 2 of 5 stages, 0 and 1 are completed, 2 is current, and 3 and 4 are not reached.
RoadStageItemScrollWrapper DescribeStage(const RoadEventInfo& info, int index) {
  RoadStageItemScrollWrapper row{.Index = index,
                                 .Data = &info.Event->Stage(index),
                                 .IsCurrent = !info.Completed && index == info.StageIndex,
                                 .IsCompleted = info.Completed || (index < info.StageIndex),
                                 .IsNotReached = (index > info.StageIndex),
                                 .IsFirst = index == 0,
                                 .IsLast = index == info.Event->StageCount() - 1};
  if (row.IsCompleted) row.Progress = 1;
  if (row.IsCurrent) row.Progress = row.Data->ProgressAt(info.LeftOverRequirements);
  return row;
}

}  // namespace

void ScrollViewRoadVerticalInfo::OnBuild() {
  _scroller = &kit::LongList(*this, Fill(), CellRoadVerticalInfo::kHeight, 0);
  _scroller->SetCells(
      [this](Node& cell) { cell.Add<CellRoadVerticalInfo>(_context); },
      [this](Node& cell, int row) {
        cell.GetComponent<CellRoadVerticalInfo>()->UpdateContent(_items.at(static_cast<std::size_t>(row)));
      });
}

void ScrollViewRoadVerticalInfo::UpdateData() {
  const RoadEventInfo info = Get<RoadSystem>().GetActiveEventInfo();
  if (!info.Event) return;
  const int lastStage = info.Event->StageCount() - 1;
  _items.clear();
  // Goes from the last stage down, so that row 0 is the top: of 5 stages, stage 1 lands in row 3.
  for (int stage = lastStage; stage >= 0; --stage) _items.push_back(DescribeStage(info, stage));

  // Follows the filling of _items, because binding a row reads it with at(), which throws past the
  // end.
  _scroller->SetCount(lastStage + 1);
  // The first time this is row 0, so the list travels down from the last stage.
  _scroller->JumpTo(_lastSeekTo);
  _lastSeekTo = lastStage - info.StageIndex;
  _scroller->ScrollToItem(_lastSeekTo, kSeekTime, Ease::InOutQuint);
}

}  // namespace Vaskel
