#include "platform/standin/purchase_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/json.h"
#include "engine/ports/data_files.h"
#include "engine/ports/ports.h"

namespace pluck::PurchaseLedger {
namespace {

struct Record {
  // Counts the sales made, and doesn't fall when a purchase is settled, so that ids go on rising.
  int Sold = 0;
  std::vector<Purchase> Open;
};

Record Load() {
  const std::optional<std::string> text = Ports::Current().Files.Read(kFile);
  if (!text) return {};
  try {
    const Json file = Json::Parse(*text, std::string(kFile));
    // One below the largest int, so that the increment in `Add` can't overflow.
    Record record{file["sold"].Int(0, std::numeric_limits<int>::max() - 1)};
    for (const Json& item : file["unacknowledged"].Items()) {
      record.Open.push_back({item["product"].Text(), item["transaction"].Text()});
    }
    return record;
  } catch (const ContentError& error) {
    Log::Warning(fmt::format("The stand-in store begins a new record: {}", error.what()));
    // The damaged text stays in the file until the next `Save` writes over it.
    return {};
  }
}

bool Save(const Record& record) {
  nlohmann::json open = nlohmann::json::array();
  for (const Purchase& purchase : record.Open) {
    open.push_back({{"product", purchase.ProductId}, {"transaction", purchase.TransactionId}});
  }
  return Ports::Current().Files.Write(
      kFile, nlohmann::json{{"sold", record.Sold}, {"unacknowledged", open}}.dump(2));
}

}  // namespace

std::vector<Purchase> Unacknowledged() {
  return Load().Open;
}

std::optional<Purchase> Add(std::string_view productId) {
  Record record = Load();
  // The count keeps ids apart when the clock is set back, and the time when the record is lost.
  Purchase purchase{std::string(productId),
                    fmt::format("stand-in-{}-{}", Time::Now().time_since_epoch().count(), ++record.Sold)};
  record.Open.push_back(purchase);
  return Save(record) ? std::optional(std::move(purchase)) : std::nullopt;
}

std::optional<Purchase> Settle(std::string_view transactionId) {
  Record record = Load();
  const auto found = std::ranges::find(record.Open, transactionId, &Purchase::TransactionId);
  if (found == record.Open.end()) return std::nullopt;
  // Taken out before the erase, which ends the life of what `found` points to.
  Purchase purchase = std::move(*found);
  record.Open.erase(found);
  return Save(record) ? std::optional(std::move(purchase)) : std::nullopt;
}

}  // namespace pluck::PurchaseLedger
