// The scrolling part of a league's board: every row below the fixed ones.
#pragma once

#include <vector>

#include "engine/task/task.h"
#include "engine/ui/scroll/recycling_list.h"
#include "leagues/ladder/league_progress_data.h"

namespace Vaskel {

class ScrollViewLeagueVerticalInfo : public RecyclingList {
 public:
  ScrollViewLeagueVerticalInfo();

  // Centres the player's row, or goes to the top when that is among the first `reservedTop`. Animated, it
  // scrolls there from where it was centred before.
  Task<> UpdateData(const LeagueProgressData& rawLeagueData, bool animated, int reservedTop);

  // Null while it is out of sight.
  Node* PlayerCell() const { return CellOf(_playerIndex); }
  bool IsPlayerAboveView() const { return _playerIndex < Visible().First; }

 protected:
  void OnBuild() override;

 private:
  static constexpr int kNotListed = -1;

  // A copy, since the league sorts its board as the opponents grow.
  std::vector<LeaderboardEntry> _items;
  int _playerIndex = kNotListed;
  int _lastSeekTo = kNotListed;
};

}  // namespace Vaskel
