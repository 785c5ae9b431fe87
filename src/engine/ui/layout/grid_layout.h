// Children in the middles of equal cells, row by row. A short last row follows the alignment.
#pragma once

#include "engine/ui/layout/layout_group.h"

namespace pluck {

class GridLayout : public LayoutGroup {
 public:
  GridLayout(int columns, Vec2 cell, Vec2 spacing);

 protected:
  Vec2 Measure(const std::vector<Member>& members) const override;
  void PlaceMembers(const std::vector<Member>& members, const Rect& area) const override;

 private:
  Vec2 Span(std::size_t columns, std::size_t rows) const;

  std::size_t _columns;
  Vec2 _cell, _spacing;
};

}  // namespace pluck
