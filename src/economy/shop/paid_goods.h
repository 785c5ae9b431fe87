// What a purchase has paid for and the player has yet to receive.
#pragma once

#include <memory>
#include <string_view>

namespace Vaskel {

class OwedRewards;
class PurchasableItemSO;

// Shared, since the widget that sold them may be gone before they are claimed.
using PaidGoods = std::shared_ptr<OwedRewards>;

// Call it in the frame of the payment. An offer that is sold once is marked bought in the same frame, so that
// a kill before the grant can't leave it for sale with its goods already owed.
PaidGoods OweContentsOf(const PurchasableItemSO& item);

// As the store is asked for the item, and as it refuses it: a sale is marked bought for the run of its window
// in which the purchase was asked for, however late the store answers.
void NotePurchaseAsked(const PurchasableItemSO& item);
void NotePurchaseRefused(std::string_view productId);

}  // namespace Vaskel
