// A prize is pictured as a larger heap than it is.
#pragma once

#include <algorithm>
#include <limits>

#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

// The item's icon for `factor` times the amount.
inline const Sprite* GenerousIcon(const EconomyItemAmount& reward, int factor) {
  const int amount = std::clamp(reward.Value, 0, std::numeric_limits<int>::max() / factor);
  return reward.Key->GetPresentationIcon(amount * factor);
}

}  // namespace Vaskel
