// The store that sells products for money.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace pluck {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string Id;
  ProductKind Kind = ProductKind::Consumable;
  // The term of the name that the shop shows, as a real store has it from its listing; empty for a product
  // that the shop shows by its contents alone.
  std::string Name;
};

struct Purchase {
  std::string ProductId;
  std::string TransactionId;
};

// Is told the store's answers, between frames.
class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // The player has paid. Until the purchase is acknowledged, the store reports it again at each launch.
  virtual void ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

class PurchaseService {
 public:
  virtual ~PurchaseService() = default;
  // `listener` is called only while `life` lasts.
  virtual void Initialize(std::vector<ProductDefinition> products, PurchaseListener& listener,
                          Lifeline life) = 0;
  // In the player's currency; empty for an unknown product or before the store has started.
  virtual std::string PriceText(std::string_view productId) const = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  virtual void Acknowledge(std::string_view transactionId) = 0;
  virtual void Poll() = 0;
};

}  // namespace pluck
