/*
 * Fills rows from the top down, using Span both for the size of the whole block and for the way to
 * each cell.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>

namespace pluck {

GridLayout::GridLayout(int columns, Vec2 cell, Vec2 spacing)
    : _columns(static_cast<std::size_t>(std::max(columns, 1))), _cell(cell), _spacing(spacing) {}

Vec2 GridLayout::Measure(const std::vector<Member>& members) const {
  if (members.empty()) return Vec2(0);
  // The division rounds up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows.
  return Span(std::min(members.size(), _columns), (members.size() + _columns - 1) / _columns);
}

void GridLayout::PlaceMembers(const std::vector<Member>& members, const Rect& area) const {
  for (std::size_t i = 0; i < members.size(); ++i) {
    const std::size_t column = i % _columns, row = i / _columns;
    const float rowWidth = Span(std::min(members.size() - row * _columns, _columns), 1).x;
    const float left = area.Min.x + (area.Size().x - rowWidth) * Alignment().x;
    // From the top left corner to the cell's middle: with cells of 100 and spacing 10, column 1
    // gives 210 - 50 = 160.
    const Vec2 inward = Span(column + 1, row + 1) - _cell / 2.0f;
    Put(members[i], {left + inward.x, area.Max.y - inward.y});
  }
}

Vec2 GridLayout::Span(std::size_t columns, std::size_t rows) const {
  return Vec2(columns, rows) * (_cell + _spacing) - _spacing;
}

}  // namespace pluck
