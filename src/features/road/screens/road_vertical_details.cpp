/*
 * Fills the node with the themed box and sets the stage list inside it. List() dereferences the
 * pointer stored here, so it needs the build first.
 */
#include "features/road/screens/road_vertical_details.h"

#include "features/road/road_look.h"
#include "features/road/screens/scroll_view_road_vertical_info.h"
#include "ui/kit/kit.h"

namespace Vaskel {

void RoadVerticalDetails::OnBuild() {
  RoadLook::Picture(*this, Fill(), ThemeKey::road_event_text_box);
  _list = &GetNode().AddChild<ScrollViewRoadVerticalInfo>("Stages", Fill(Insets::Sides(24, 8)));
}

}  // namespace Vaskel
