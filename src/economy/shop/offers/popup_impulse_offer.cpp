/*
 * Fills the sale popup that OnBuild has laid out: a bundle for each card, the summed bundle for
 * its own button, and the window for the timer. All the buttons share one callback, so a purchase
 * through any of them switches the others off too and closes the popup after a short wait.
 */
#include "economy/shop/offers/popup_impulse_offer.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/bundles/bundle_buy_item.h"
#include "economy/shop/offers/duration_timer_displayer.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/store_item.h"

namespace Vaskel {
namespace {

constexpr Seconds kLingerTime = 0.5s;

}  // namespace

void PopupImpulseOffer::Setup(const ImpulseOfferDefinitionSO& impulseOffer) {
  const auto onPurchased = [this] { OnPurchased(); };
  for (std::size_t i = 0; i < _bundleBuyItems.size(); ++i) {
    // at() throws std::out_of_range if the sale has fewer bundles than the layout has cards.
    _bundleBuyItems[i]->Setup(*impulseOffer.IndivisualOffers.at(i), onPurchased);
  }

  _summedBuyButton->InitCachedSources();
  // The keys are the addresses of the bundle's own entries, hence the reference: a copy's address
  // would be dead after its pass.
  for (const RemoteConfigEconomyAmount& entry : impulseOffer.SummedOffer->RightdDataItemsList) {
    _summedBuyButton->CachedSources[&entry] = _summedBuyButton->GetNode();
  }
  _summedBuyButton->SetupButtons(*impulseOffer.SummedOffer, onPurchased);
  _timerDisplayer->Init(Get<GameConfiguration>().ImpulseOffersConfig->Duration());
}

void PopupImpulseOffer::OnPurchased() {
  for (BundleBuyItem* item : _bundleBuyItems) item->SwitchButton(false);
  _summedBuyButton->SwitchButton(false);
  HideScreenLater(kLingerTime);
}

}  // namespace Vaskel
