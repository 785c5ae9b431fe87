/*
 * Adds one child to the parent for each container and hands back the component that arranges it,
 * so callers can go on adjusting it. Rows, columns and grids do the placing themselves, while the
 * scrolling column leaves it to a second component on the view's content node.
 */
#include "ui/kit/arrangement.h"

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"

namespace Vaskel::kit {

LayoutGroup& Row(Host parent, const Placement& placement, float spacing) {
  return parent->AddChild<LinearLayout>("Row", placement, Axis::Horizontal, spacing);
}

LayoutGroup& Column(Host parent, const Placement& placement, float spacing) {
  return parent->AddChild<LinearLayout>("Column", placement, Axis::Vertical, spacing);
}

LayoutGroup& Grid(Host parent, const Placement& placement, int columns, Vec2 cell, Vec2 spacing) {
  return parent->AddChild<GridLayout>("Grid", placement, columns, cell, spacing);
}

ScrollView& ScrollList(Host parent, const Placement& placement, float spacing, float padding) {
  auto& view = parent->AddChild<ScrollView>("ScrollList", placement);
  // The layout goes on the content node because Host resolves a widget with Content() to that
  // node, so what callers add lands below this layout.
  view.Content()
      .Add<LinearLayout>(Axis::Vertical, spacing)
      .Align(Anchor::Top)
      .Pad(Insets::Sides(0, padding))
      .FitContent();
  return view;
}

RecyclingList& LongList(Host parent, const Placement& placement, float rowHeight, float spacing,
                        float padding) {
  return parent->AddChild<RecyclingList>("LongList", placement,
                                         RecyclingList::Metrics{rowHeight, spacing, padding});
}

}  // namespace Vaskel::kit
