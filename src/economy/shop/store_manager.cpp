/*
 * Runs purchases for real money, from gathering the products to acknowledging the store's
 * transactions. InitializePurchasing hands the products to the purchase service, and OnInitialized
 * then makes TryPurchase usable. The service answers through ProcessPurchase or OnPurchaseFailed,
 * and _purchasesInitiatedCallbacks ties each answer to its request by product id. Goods are first
 * owed and then claimed, while their transaction waits in _unacknowledged until
 * AcknowledgeCredited finds them empty.
 */
#include "economy/shop/store_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/debug_log.h"
#include "economy/rewards/rewards_ledger.h"
#include "economy/shop/offers/context_offers_config.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/shop_config.h"
#include "engine/engine.h"
#include "ui/localization/script_localization.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

std::vector<PurchasableItemSO*> GatherProducts(const GameConfiguration& config) {
  std::vector<PurchasableItemSO*> products;
  const auto gather = [&](const auto& items) {
    for (const auto& item : items) {
      // The cast drops the items sold for an ad, and the type check drops the bundles sold for
      // coins. The pointers are borrowed from the configuration, which has to keep the products
      // alive.
      auto* product = dynamic_cast<PurchasableItemSO*>(item.get());
      if (product && product->PurchasableType == PurchasableType::IAP) products.push_back(product);
    }
  };
  gather(config.ShopConfig->StoreProducts);
  gather(config.ShopConfig->Bundles);
  const ContextOffersConfigSO& context = *config.ContextOffersConfig;
  gather(context.ContextOffersLoseHasResources);
  gather(context.ContextOffersLoseNoResources);
  gather(context.ContextOffersPowerUpHasResources);
  gather(context.ContextOffersPowerUpNoResources);
  const ImpulseOfferDefinitionSO& impulse = config.ImpulseOffersConfig->ImpulseOfferDefinition;
  // A single offer, wrapped in a list so that the same lambda can take it.
  gather(std::vector{impulse.SummedOffer});
  gather(impulse.IndivisualOffers);
  return products;
}

}  // namespace

void StoreManager::OnCreate() {
  GameServiceLocator::Register(*this);
  Engine::Current().OnCommitted.Subscribe(this, &StoreManager::AcknowledgeCredited);
}

void StoreManager::InitializePurchasing() {
  _cachedAllStoreItems = GatherProducts(Get<GameConfiguration>());
  std::vector<ProductDefinition> products;
  for (const PurchasableItemSO* item : _cachedAllStoreItems) {
    const auto* bundle = dynamic_cast<const EconomyPurchasableBundleSO*>(item);
    products.push_back({item->ID, item->ProductType, bundle ? bundle->Name : std::string()});
  }
  Ports::Current().Purchases.Initialize(std::move(products), *this, Life());
  _purchasesInitiatedCallbacks.clear();
}

void StoreManager::OnInitialized() {
  DebugLog::GrayText("In-App Purchasing successfully initialized");
  _storeController = &Ports::Current().Purchases;
  for (PurchasableItemSO* item : _cachedAllStoreItems) {
    // An empty price text keeps the cost from the configuration, so the player still has something
    // to read.
    if (std::string price = _storeController->PriceText(item->ID); !price.empty())
      item->Cost = std::move(price);
  }
}

// _storeController stays null after a failure, so a later TryPurchase goes straight to its error
// callback.
void StoreManager::OnInitializeFailed(const std::string& reason) {
  Log::Error(fmt::format("In-App Purchasing initialize failed: {}", reason));
}

void StoreManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
  OnInitializeFailed(fmt::format("{} - {}", reason, message));
}

void StoreManager::TryPurchase(const PurchasableItemSO* purchasableItem, Success success, Error error) {
  if (!_storeController || !purchasableItem) {
    if (_storeController) DebugLog::Error("Purchasable not valid");
    if (error) error();
    return;
  }
  DebugLog::YellowText("Purchase adding " + purchasableItem->ID);
  if (IsUnanswered(*purchasableItem)) {
    DebugLog::Text("Purchase could not be initiated");
    return;
  }
  // The entry is also the mark that IsUnanswered looks for. It has to stand before
  // InitiatePurchase, since an answer that finds no entry is handled as a purchase nobody here is
  // waiting for.
  _purchasesInitiatedCallbacks[purchasableItem->ID] = {std::move(success), std::move(error)};
  NotePurchaseAsked(*purchasableItem);
  _storeController->InitiatePurchase(purchasableItem->ID);
}

bool StoreManager::IsUnanswered(const PurchasableItemSO& item) const {
  return _purchasesInitiatedCallbacks.contains(item.ID);
}

// Works from the pending ids back to their products. Items are matched by address, and amounts of
// zero or less don't count.
int StoreManager::AskedAmountOf(const EconomySourceIntDataSO& item) const {
  int asked = 0;
  for (const auto& [id, callbacks] : _purchasesInitiatedCallbacks) {
    const auto product = std::ranges::find(_cachedAllStoreItems, id, &StoreItem::ID);
    if (product == _cachedAllStoreItems.end()) continue;
    for (const EconomyItemAmount& amount : (*product)->Contents()) {
      if (amount.Key == &item && amount.Value > 0) asked = GrownCount(asked, amount.Value);
    }
  }
  return asked;
}

// A transaction may be reported more than once. One that is still waiting here is ignored; one
// that was granted earlier is queued with null goods, so it is acknowledged without being paid
// again.
void StoreManager::ProcessPurchase(const Purchase& purchase) {
  if (std::ranges::count(_unacknowledged, purchase.TransactionId, &Sale::TransactionId) > 0) return;
  PaidGoods goods = _granted.Contains(purchase.TransactionId) ? nullptr : Grant(purchase);
  _unacknowledged.push_back({purchase.TransactionId, std::move(goods)});
}

// The debt and the transaction are saved in the same frame: after a kill, the ledger pays and the store's
// second report is only acknowledged.
PaidGoods StoreManager::Grant(const Purchase& purchase) {
  const auto item = std::ranges::find(_cachedAllStoreItems, purchase.ProductId, &StoreItem::ID);
  if (item == _cachedAllStoreItems.end()) {
    Log::Error("purchase thread not found");
    return nullptr;
  }
  PaidGoods goods = OweContentsOf(**item);
  _granted.Add(purchase.TransactionId);
  // Extracting the entry ends the wait, so the product can be bought again while the confirmation
  // is still open. With no entry, as for a purchase left over from an earlier run, there is no
  // caller to tell and the goods are claimed at once.
  if (auto started = _purchasesInitiatedCallbacks.extract(purchase.ProductId)) {
    Confirm(goods, std::move(started.mapped().OnSuccess));
  } else {
    goods->ClaimAllAndClear({}, true);
  }
  return goods;
}

// Grant doesn't await this task: it returns while the popup is open. The goods are shared with the
// Sale, so claiming them here empties the same object that AcknowledgeCredited checks.
Task<> StoreManager::Confirm(PaidGoods goods, Success success) {
  co_await UIManager::ShowScreenWithResponse<PopupConfirmation>([](PopupConfirmation& popup) {
    popup.Setup(ScriptLocalization::Shop::purchase_complete(),
                ScriptLocalization::Shop::purchase_complete_description());
  });
  if (success) {
    success(goods);
  } else {
    goods->ClaimAllAndClear();
  }
}

// Runs on the engine's OnCommitted. A sale whose goods are unclaimed stays for a later commit; one
// with null or emptied goods is acknowledged and removed.
void StoreManager::AcknowledgeCredited() {
  std::erase_if(_unacknowledged, [](const Sale& sale) {
    if (sale.Goods && !sale.Goods->IsEmpty()) return false;
    Ports::Current().Purchases.Acknowledge(sale.TransactionId);
    return true;
  });
}

void StoreManager::OnPurchaseFailed(const std::string& productId, const std::string& /*reason*/) {
  NotePurchaseRefused(productId);
  // Taken out before OnError runs, so that the callback may try the same product again.
  const auto started = _purchasesInitiatedCallbacks.extract(productId);
  if (!started) {
    Log::Error("purchase thread not found " + productId);
  } else if (started.mapped().OnError) {
    started.mapped().OnError();
  }
}

}  // namespace Vaskel
