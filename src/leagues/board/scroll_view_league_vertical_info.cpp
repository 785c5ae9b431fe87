/*
 * Copies the rows below the fixed ones, works out the player's index among them, and either jumps
 * to it or scrolls there from the index of the last update.
 */
#include "leagues/board/scroll_view_league_vertical_info.h"

#include <algorithm>
#include <utility>

#include "leagues/board/cell_league_leaderboard_entry.h"

namespace Vaskel {
namespace {

using Cell = CellLeagueLeaderboardEntry;

constexpr Seconds kScrollTime = 1s;

}  // namespace

ScrollViewLeagueVerticalInfo::ScrollViewLeagueVerticalInfo()
    : RecyclingList({.CellSize = Cell::kHeight, .Spacing = Cell::kSpacing}) {}

void ScrollViewLeagueVerticalInfo::OnBuild() {
  RecyclingList::OnBuild();
  SetCells<Cell>(
      [this](Cell& cell, int index) { cell.UpdateContent(_items[static_cast<std::size_t>(index)]); });
}

Task<> ScrollViewLeagueVerticalInfo::UpdateData(const LeagueProgressData& rawLeagueData, bool animated,
                                                int reservedTop) {
  const std::vector<LeaderboardEntry>& board = rawLeagueData.Leaderboard;
  // The bounded `next` stops at the end, so a board with fewer rows than `reservedTop` gives an
  // empty list.
  _items.assign(std::ranges::next(board.begin(), reservedTop, board.end()), board.end());
  // With three rows reserved, rank 10 gives index 6. Rank 2 would give -2 and is raised to -1, the
  // mark for not listed.
  _playerIndex = std::max(rawLeagueData.PlayerRank - 1 - reservedTop, kNotListed);
  SetCount(static_cast<int>(_items.size()));

  // The new index is remembered even without animation, so that the next animated update starts
  // from it.
  const int before = std::exchange(_lastSeekTo, _playerIndex);
  JumpTo(animated ? before : _playerIndex);
  if (!animated) co_return;
  ScrollToItem(_playerIndex, kScrollTime, Ease::InOutQuint);
  co_await Delay(kScrollTime);
}

}  // namespace Vaskel
