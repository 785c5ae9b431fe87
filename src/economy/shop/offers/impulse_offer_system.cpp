#include "economy/shop/offers/impulse_offer_system.h"

#include <utility>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/offers/popup_impulse_offer.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void ImpulseOfferSystem::Register() {
  GameServiceLocator::Register(*this);
}

void ImpulseOfferSystem::OnStart() {
  _config = Get<GameConfiguration>().ImpulseOffersConfig.get();
  _collectedOffer.emplace("IMPCollected", "");
}

bool ImpulseOfferSystem::HasAvailableOffer() const {
  return _config->RemoteConfigStartingLevelNumber.IsUnlocked() && _config->GetOffer().IsAvailable &&
         _config->Duration().UniqueLiveID("") != _collectedOffer->Value();
}

Task<> ImpulseOfferSystem::VerifyAndPresentPopup() {
  if (!std::exchange(_displayedThisSession, true) && HasAvailableOffer()) co_await PresentPopup();
}

Task<> ImpulseOfferSystem::PresentPopup() {
  co_await UIManager::ShowScreenWithResponse<PopupImpulseOffer>(
      [this](PopupImpulseOffer& popup) { popup.Setup(_config->GetOffer().Definition); });
}

void ImpulseOfferSystem::SetCollectedOffer() {
  _collectedOffer->Set(_config->Duration().UniqueLiveID(""));
}

}  // namespace Vaskel
