// Sells the catalogue's products through the store, so that whatever is charged is granted exactly once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/shop/granted_transactions.h"
#include "economy/shop/paid_goods.h"
#include "engine/ports/purchase_service.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

// A service. See docs/shop.md for the road from a tap to the acknowledgement.
class StoreManager : public Component, public PurchaseListener {
 public:
  // Has to claim the goods, at once or after a wait that belongs to the store manager.
  using Success = std::function<void(const PaidGoods&)>;
  using Error = std::function<void()>;

  void InitializePurchasing();

  // `success` runs once the player has closed the confirmation; without one, the goods are simply credited.
  // While the item's last purchase is unanswered, nothing is started and neither callback is kept.
  void TryPurchase(const PurchasableItemSO* purchasableItem, Success success, Error error);
  bool IsUnanswered(const PurchasableItemSO& item) const;
  // How much of the item the purchases that wait for the store's answer would give, so that two of them
  // can't together pass what a count holds.
  int AskedAmountOf(const EconomySourceIntDataSO& item) const;

  void OnInitialized() override;
  void OnInitializeFailed(const std::string& reason) override;
  // For a store that explains its reason.
  void OnInitializeFailed(const std::string& reason, const std::string& message);
  void ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) override;

 protected:
  void OnCreate() override;

 private:
  struct Callbacks {
    Success OnSuccess;
    Error OnError;
  };

  struct Sale {
    std::string TransactionId;
    // Null when there is nothing to grant.
    PaidGoods Goods;
  };

  PaidGoods Grant(const Purchase& purchase);
  Task<> Confirm(PaidGoods goods, Success success);
  void AcknowledgeCredited();

  std::map<std::string, Callbacks, std::less<>> _purchasesInitiatedCallbacks;
  // Null until the store has started.
  PurchaseService* _storeController = nullptr;
  // All that is sold for money.
  std::vector<PurchasableItemSO*> _cachedAllStoreItems;
  std::vector<Sale> _unacknowledged;
  GrantedTransactions _granted;
};

}  // namespace Vaskel
