// Containers that place what is put in them. Give each child a Sized placement, or a Band to span a column.
#pragma once

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scroll/recycling_list.h"
#include "ui/kit/host.h"

namespace Vaskel::kit {

inline constexpr float kSpacing = 24;

// The children gather in the middle, unless Align says otherwise. Inactive ones take no room.
LayoutGroup& Row(Host parent, const Placement& placement, float spacing = kSpacing);
LayoutGroup& Column(Host parent, const Placement& placement, float spacing = kSpacing);
LayoutGroup& Grid(Host parent, const Placement& placement, int columns, Vec2 cell,
                  Vec2 spacing = Vec2(kSpacing));

// A column that scrolls. `padding` lies above the first child and below the last.
ScrollView& ScrollList(Host parent, const Placement& placement, float spacing = kSpacing,
                       float padding = kSpacing);
// The same for many equal rows.
RecyclingList& LongList(Host parent, const Placement& placement, float rowHeight,
                        float spacing = kSpacing / 2, float padding = kSpacing / 2);

}  // namespace Vaskel::kit
