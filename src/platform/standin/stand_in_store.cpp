/*
 * Plays a store from order to delivery. An order only joins a queue when it is placed, and polls
 * do the rest. The first poll after initialization starts the store and hands over the purchases
 * that the ledger holds unacknowledged; later polls serve the order at the front. The chosen
 * ending or a sheet settles that order, and the sheet's callback merely marks the choice, for a
 * later poll to charge or refuse.
 */
#include "platform/standin/stand_in_store.h"

#include <algorithm>

#include "engine/localization/localization.h"
#include "platform/standin/purchase_ledger.h"
#include "platform/standin/sheet.h"

namespace pluck {

void StandInStore::Initialize(std::vector<ProductDefinition> products, PurchaseListener& listener,
                              Lifeline life) {
  _products = std::move(products);
  _listener = &listener;
  _life = std::move(life);
  _state = State::Starting;
  // Orders left from before are dropped, and the listener is not told of them.
  _orders.clear();
}

std::string StandInStore::PriceText(std::string_view productId) const {
  // Empty until a poll has started the store, and for a product that is not in the list.
  return Sells(productId) ? _prices.Of(productId) : std::string();
}

void StandInStore::InitiatePurchase(std::string_view productId) {
  _log.Record({"store", "Initiated", std::string(productId)});
  // Nothing is checked here: an order for an unknown product, or one placed before the store has
  // started, is queued too and judged by Serve.
  _orders.push_back({std::string(productId)});
}

void StandInStore::Acknowledge(std::string_view transactionId) {
  if (const auto settled = PurchaseLedger::Settle(transactionId)) {
    _log.Record({"store", "Acknowledged", settled->ProductId});
  }
}

void StandInStore::Poll() {
  // Without a living listener the queue stands still, and its orders are kept.
  if (!HasListener()) return;
  if (_state == State::Starting) {
    Start();
  } else if (!_orders.empty()) {
    Serve();
  }
}

bool StandInStore::Sells(std::string_view productId) const {
  return HasListener() && _state == State::Started &&
         std::ranges::find(_products, productId, &ProductDefinition::Id) != _products.end();
}

// As the shop shows it, in the player's language, where it has a name.
std::string StandInStore::ShownName(std::string_view productId) const {
  const auto product = std::ranges::find(_products, productId, &ProductDefinition::Id);
  return product == _products.end() || product->Name.empty() ? std::string(productId)
                                                             : Translate(product->Name);
}

void StandInStore::Start() {
  if (_ending == PurchaseEnding::Fail) {
    // Final until Initialize is called again: Poll doesn't retry the start, and Serve refuses each
    // order even if the ending changes.
    _state = State::Failed;
    _listener->OnInitializeFailed("PurchasingUnavailable");
    return;
  }
  // Set before the listener is told, so that PriceText already answers inside OnInitialized.
  _state = State::Started;
  _listener->OnInitialized();
  for (const Purchase& purchase : PurchaseLedger::Unacknowledged()) {
    // Checked for each purchase, since the listener may go away while it handles the one before.
    if (HasListener()) _listener->ProcessPurchase(purchase);
  }
}

// One order at a time, as there is room for only one sheet.
void StandInStore::Serve() {
  Order& order = _orders.front();
  const bool available = _state == State::Started && _ending != PurchaseEnding::Fail;
  const bool onSale = available && Sells(order.ProductId);
  if (onSale && order.Chosen == Choice::NotAsked) Ask(order);
  // An open sheet is waited for, even if its product can't be sold any more. Under Hold, Ask
  // leaves the order at NotAsked, so it stays in front and blocks those behind it. Under Approve,
  // it goes from NotAsked to Buy and is charged in this same poll.
  if (order.Chosen == Choice::Asked || (onSale && order.Chosen == Choice::NotAsked)) return;

  // Taken off the queue before the listener hears of it, as its callback may place another order
  // or call Initialize, which clears the queue.
  const Order served = std::move(order);
  _orders.pop_front();
  // Comes before the choice: a Buy on the sheet is still refused if the ending became Fail in the
  // meantime.
  if (!onSale) {
    Refuse(served.ProductId, available ? "ProductUnavailable" : "PurchasingUnavailable");
  } else if (served.Chosen == Choice::Buy) {
    Charge(served.ProductId);
  } else {
    Refuse(served.ProductId, "UserCancelled");
  }
}

void StandInStore::Ask(Order& order) {
  if (_ending == PurchaseEnding::Approve) order.Chosen = Choice::Buy;
  if (_ending == PurchaseEnding::Decline) order.Chosen = Choice::Cancel;
  if (_ending != PurchaseEnding::Sheet) return;

  // Marked before the sheet opens, because the callback takes an answer only for an order in this
  // state.
  order.Chosen = Choice::Asked;
  Sheet::Open({.Heading = Translate("StandIn/Mark"),
               .Picture = "icons/shop",
               .Title = _prices.Of(order.ProductId),
               .Detail = order.ProductId,
               .Body = Translate("StandIn/StoreBody"),
               .Confirm = Translate("StandIn/StoreBuy"),
               .Cancel = Translate("StandIn/Cancel")},
              [this](bool bought) {
                if (!_orders.empty() && _orders.front().Chosen == Choice::Asked) {
                  _orders.front().Chosen = bought ? Choice::Buy : Choice::Cancel;
                }
              });
}

// A purchase that can't be written down is not charged, and the store says so, as a real one would in its own
// box: without a word, the player would wait for goods that never come.
void StandInStore::Charge(const std::string& productId) {
  const std::optional<Purchase> purchase = PurchaseLedger::Add(productId);
  if (!purchase) {
    // Only a notice, without a callback: the refusal below doesn't wait for it to close.
    Sheet::Open({.Heading = Translate("StandIn/Mark"),
                 .Picture = "icons/shop",
                 .Title = Translate("StandIn/StoreFailedTitle"),
                 .Detail = ShownName(productId),
                 .Body = Translate("StandIn/StoreFailedBody"),
                 .Confirm = Translate("StandIn/Ok")});
    Refuse(productId, "PaymentDeclined");
    return;
  }
  _log.Record({"store", "Charged", productId});
  _listener->ProcessPurchase(*purchase);
}

void StandInStore::Refuse(const std::string& productId, const std::string& reason) {
  _log.Record({"store", reason, productId});
  _listener->OnPurchaseFailed(productId, reason);
}

}  // namespace pluck
