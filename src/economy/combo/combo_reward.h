// Pays a completed tier of the combo meter.
#pragma once

#include "economy/rewards/economy_item_amount.h"
#include "engine/task/task.h"

namespace Vaskel {

// Coins join the level's rewards; a power-up or a booster acts once, for free, as soon as it can. Whatever is
// still waiting when the attempt ends is not paid. `source` must outlive the attempt.
Task<> ExecuteComboReward(const Object& attempt, EconomyItemAmount reward, Node& source);

}  // namespace Vaskel
