// Paying with coins, for everything that is sold for them.
#pragma once

#include <functional>

namespace Vaskel {

// In the frame of the press: takes the coins, calls `afterSpend` at once and plays the purchase's sound. With
// too few it takes nothing and only opens the shop, if asked to. True when it took them.
bool SpendCoins(int coins, const std::function<void()>& afterSpend, bool showShop);

}  // namespace Vaskel
