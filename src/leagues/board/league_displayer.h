// A league's cup, name, time left and board, on which the player's row always stays in sight.
#pragma once

#include <array>
#include <chrono>

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "leagues/ladder/league_progress_data.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace VaskelLeagues {
class LeagueProgressController;
}

namespace Vaskel {

class CellLeagueLeaderboardEntry;
class ScrollViewLeagueVerticalInfo;

class LeagueDisplayer : public Component {
 public:
  static constexpr float kHeaderHeight = 400;
  static constexpr float kBoardWidth = 980;

  // Its screen may put something of that height between the header and the board.
  explicit LeagueDisplayer(float roomBelowHeader = 0) : _roomBelowHeader(roomBelowHeader) {}

  // The time left is kept up to date between these two.
  void OnShow(bool forPreviousLeague);
  void OnHide();
  void Rebuild(bool forPreviousLeague) { StartBuilding(forPreviousLeague, false); }

  void SubmitScore(int starsIncrement, bool animated);
  // Counts that many of the last win's stars up, flying from `source` if there is one, and lets the row
  // climb.
  Task<> TryCollectStars(int starsIncrement, Node* source = nullptr);

  void OnInfoButtonPress();
  void OnLeagueResumed(const LeagueProgressData& league);

 protected:
  void OnBuild() override;

 private:
  static constexpr int kTopRows = 3;

  void OnLateUpdate() override;
  void OnLeagueTimerUpdated(std::chrono::milliseconds timeLeft);

  void StartBuilding(bool forPreviousLeague, bool animated);
  Task<> GenerateLeagueLeaderboard(bool animated);
  // Fills the list anew, in a task that the next building cancels.
  Task<> UpdateList(bool animated);
  const LeagueProgressController& ShownLeague() const;
  void ShowHeader();
  void ShowFixedRows();
  void Land();

  // Heights in the board's space.
  float HeightOf(const Node& node) const;
  float RestingHeight() const;

  float _roomBelowHeader;
  Image* _leagueIcon = nullptr;
  Label* _leagueNameLabel = nullptr;
  Label* _leagueTimer = nullptr;
  Node* _board = nullptr;
  std::array<CellLeagueLeaderboardEntry*, kTopRows> _currentLeaderboardTop{};
  ScrollViewLeagueVerticalInfo* _verticalScroll = nullptr;
  // The floating row, and the highest and lowest that it goes over the list.
  CellLeagueLeaderboardEntry* _playerEntryDummy = nullptr;
  Node* _scrollLimitTop = nullptr;
  Node* _scrollLimitBottom = nullptr;

  // The player's cell among the fixed rows, or null.
  Node* _playerEntry = nullptr;
  bool _cachedForPreviousLeague = false;
  // While it runs, it moves the floating row.
  Task<> _building;
  // The list's scroll, which may run beside the building and ends with it.
  Task<> _listing;
};

}  // namespace Vaskel
