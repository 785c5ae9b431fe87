#include "economy/shop/granted_transactions.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "core/tools/text_parsing.h"

namespace Vaskel {
namespace {

// The store reports again only what is unacknowledged, which is never more than the last few.
constexpr std::size_t kRemembered = 64;

}  // namespace

bool GrantedTransactions::Contains(std::string_view transactionId) const {
  return !transactionId.empty() && std::ranges::count(Split(_saved.Value(), '\n'), transactionId) > 0;
}

void GrantedTransactions::Add(std::string_view transactionId) {
  std::vector<std::string_view> ids = Split(_saved.Value(), '\n');
  std::erase(ids, "");
  ids.push_back(transactionId);
  _saved.Set(fmt::format("{}", fmt::join(std::span(ids).last(std::min(ids.size(), kRemembered)), "\n")));
}

}  // namespace Vaskel
