/*
 * Packs square tiles into an area by trying each number of rows and keeping the one with the
 * largest cell. Each row is then centred by itself, so a short last row stands in the middle.
 */
#include "economy/reward_displays/reward_spots.h"

#include <algorithm>

namespace Vaskel {
namespace {

constexpr float kLargestCell = 340;
// The share of its cell that a tile takes.
constexpr float kTileShare = 0.9f;

std::size_t RowsOf(std::size_t count, std::size_t columns) {
  return (count + columns - 1) / columns;
}

}  // namespace

std::vector<Placement> RewardSpots(std::size_t count, Vec2 area) {
  // Stays 1 when the area has no size, which keeps the divisions below valid.
  std::size_t columns = 1;
  float cell = 0;
  for (std::size_t rows = 1; rows <= count; ++rows) {
    const std::size_t across = RowsOf(count, rows);
    const float fitting =
        std::min({kLargestCell, area.x / static_cast<float>(across), area.y / static_cast<float>(rows)});
    // Five tiles in 980 by 520 get cells of 196 in one row, 260 in two and 173 in three, so two
    // rows win. On a tie the fewer rows stay.
    if (fitting <= cell) continue;
    cell = fitting;
    columns = across;
  }

  const auto fromMiddle = [cell](std::size_t index, std::size_t of) {
    return (static_cast<float>(index) - static_cast<float>(of - 1) / 2) * cell;
  };
  std::vector<Placement> spots;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t row = i / columns, inRow = std::min(columns, count - row * columns);
    spots.push_back(Centered({fromMiddle(i % columns, inRow), -fromMiddle(row, RowsOf(count, columns))},
                             Vec2(cell * kTileShare)));
  }
  return spots;
}

}  // namespace Vaskel
