// Whether a purchase can be given in full before it is charged.
#pragma once

#include <vector>

#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

// Whether the player can take all of `goods`, besides what is already owed, with no count passing what it
// holds. When not, the player is told so in the window, and nothing is to be charged.
bool HasRoomFor(const std::vector<EconomyItemAmount>& goods);

}  // namespace Vaskel
