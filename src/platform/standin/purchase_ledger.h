// The stand-in store's own record, in the data folder, of what was paid for and not yet acknowledged.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ports/purchase_service.h"

namespace pluck::PurchaseLedger {

inline constexpr std::string_view kFile = "stand_in_purchases.json";

std::vector<Purchase> Unacknowledged();
// With a transaction id that no purchase had before. Nothing when it could not be written down.
std::optional<Purchase> Add(std::string_view productId);
// Strikes a purchase out and returns it. Nothing when there is none such, or the record could not be written.
std::optional<Purchase> Settle(std::string_view transactionId);

}  // namespace pluck::PurchaseLedger
