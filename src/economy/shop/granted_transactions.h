// The store's latest transactions whose goods are booked, so that one reported again isn't granted again.
#pragma once

#include <string_view>

#include "core/saved/saved_values.h"

namespace Vaskel {

class GrantedTransactions {
 public:
  bool Contains(std::string_view transactionId) const;
  void Add(std::string_view transactionId);

 private:
  // One id a line, the oldest first.
  PlayerString _saved{SavedKeys::GrantedTransactions, ""};
};

}  // namespace Vaskel
