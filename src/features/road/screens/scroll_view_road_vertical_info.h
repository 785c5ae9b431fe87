// The list of the live event's stages, which climbs from the first at the bottom to the last at the top.
#pragma once

#include <vector>

#include "features/road/screens/cell_road_vertical_info.h"
#include "features/road/screens/empty_context.h"

namespace pluck {
class RecyclingList;
}

namespace Vaskel {

class ScrollViewRoadVerticalInfo : public Component {
 public:
  // Scrolls from the stage that was current the last time to the one that is now.
  void UpdateData();

 protected:
  void OnBuild() override;

 private:
  RecyclingList* _scroller = nullptr;
  EmptyContext _context;
  std::vector<RoadStageItemScrollWrapper> _items;
  int _lastSeekTo = 0;
};

}  // namespace Vaskel
