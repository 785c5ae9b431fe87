// Stands in for the store: a purchase is a sheet, and no money changes hands.
#pragma once

#include <deque>

#include "engine/ports/purchase_service.h"
#include "platform/standin/event_log.h"
#include "platform/standin/price_list.h"

namespace pluck {

enum class PurchaseEnding {
  // The player decides, on the sheet.
  Sheet,
  Approve,
  Decline,
  // Purchases wait unanswered until another ending is chosen.
  Hold,
  // The store fails to start; one that has started fails every purchase.
  Fail,
};

// Like a real store, it writes a purchase down before it reports it, and reports it again at each launch
// until it is acknowledged. Every answer waits for a Poll.
class StandInStore : public PurchaseService {
 public:
  StandInStore(PriceList prices, EventLog& log) : _prices(std::move(prices)), _log(log) {}

  void Initialize(std::vector<ProductDefinition> products, PurchaseListener& listener,
                  Lifeline life) override;
  std::string PriceText(std::string_view productId) const override;
  void InitiatePurchase(std::string_view productId) override;
  void Acknowledge(std::string_view transactionId) override;
  void Poll() override;

  void SetPurchaseEnding(PurchaseEnding ending) { _ending = ending; }

 private:
  enum class State { Starting, Started, Failed };
  enum class Choice { NotAsked, Asked, Buy, Cancel };

  struct Order {
    std::string ProductId;
    Choice Chosen = Choice::NotAsked;
  };

  bool HasListener() const { return _listener && _life.IsAlive(); }
  bool Sells(std::string_view productId) const;
  std::string ShownName(std::string_view productId) const;
  void Start();
  void Ask(Order& order);
  void Serve();
  void Charge(const std::string& productId);
  void Refuse(const std::string& productId, const std::string& reason);

  PriceList _prices;
  EventLog& _log;
  PurchaseEnding _ending = PurchaseEnding::Sheet;

  std::vector<ProductDefinition> _products;
  PurchaseListener* _listener = nullptr;
  Lifeline _life;
  State _state = State::Starting;
  std::deque<Order> _orders;
};

}  // namespace pluck
