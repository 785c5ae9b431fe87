// What is reported about a level that is played under an A/B test.
#pragma once

#include <chrono>
#include <vector>

namespace Vaskel {

struct AbTestLevel {
  // The level number.
  int LevelId = 0;
  int AbTestId = -1;
  int SegmentId = -1;
};

struct AbTestOutcome {
  bool HasWon = false;
  int ContinueAmount = 0;
  // Each effect's Index, in the order of use.
  std::vector<int> PowerUpsUsed;
  int CoinsSpent = 0;
  std::chrono::seconds TimeSpent{};
};

}  // namespace Vaskel
