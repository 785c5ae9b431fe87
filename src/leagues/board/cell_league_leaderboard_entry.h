// One row of a league's board: rank, flag, name, the coins that the rank pays, and stars.
#pragma once

#include "engine/scene/component.h"
#include "leagues/ladder/league_progress_data.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class CellLeagueLeaderboardEntry : public Component {
 public:
  static constexpr float kHeight = 124, kSpacing = 10;

  // The player's own row stays empty without `showPlayer`, since a floating copy stands for it.
  void Initialize(const LeaderboardEntry& row, int coinsReward, bool showPlayer);
  // As a cell of the scrolling list.
  void UpdateContent(const LeaderboardEntry& row) { Initialize(row, row.CoinsReward, false); }
  void SwitchSheen(bool show);

 protected:
  void OnBuild() override;

 private:
  Node* _holder = nullptr;
  Image* _background = nullptr;
  Image* _medal = nullptr;
  Label* _labelRank = nullptr;
  Image* _flag = nullptr;
  Label* _labelName = nullptr;
  Node* _rewardHolder = nullptr;
  Label* _labelCoinsReward = nullptr;
  Label* _labelScore = nullptr;
  Node* _sheenFX = nullptr;
};

}  // namespace Vaskel
