// What the level in play promises and what its win has earned, until they are claimed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "economy/rewards/rewards_ledger.h"

namespace Vaskel {

// The level's flow keeps it and books each win into it. The features add what they promise during play, the
// end screens show what was earned, and the ad that doubles it doubles it here, not on a screen.
class PendingLevelRewards : public Object {
 public:
  using Kinds = std::function<bool(const EconomyItemAmount&)>;

  // What the level in play gives when it is won. Others add to it during play.
  RewardsCollection& Promised() { return _promised; }
  // What the last win earned and nobody has claimed yet. It is owed (see RewardsLedger).
  RewardsCollection& Earned() { return _earned; }

  // What a level gives of itself: a power-up or booster that it hands out for the first time, and what every
  // level pays.
  RewardsCollection GetPendingLevelRewards() const;
  // Adds that to the promise, as the level starts, after whatever the first moves have already promised.
  void PromiseLevelRewards();

  // The earned rewards become the promise and the `stars` that `addStars` adds, unless neither has changed
  // since they last did, so that the frames that lead to a win write nothing.
  void BookEarned(int stars, const std::function<void(RewardsCollection&)>& addStars);
  // The next win is booked afresh.
  void ForgetBooking();

  // Adds to each earned entry of the kinds that a screen shows as much again, at once, whether or not the
  // screen has a tile for it. Returns the entries that it doubled, for their tiles to follow.
  std::vector<RewardsCollection::Entry> DoubleEarned(const Kinds& shown);

 private:
  using BookedAmount = std::pair<const EconomySourceIntDataSO*, int>;

  RewardsCollection _promised;
  OwedRewards _earned;
  // What the booked win was worked out from. No win is worth no stars.
  std::vector<BookedAmount> _bookedPromise;
  int _bookedStars = 0;
};

}  // namespace Vaskel
