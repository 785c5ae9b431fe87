/*
 * Builds the sale's config from one JSON object that holds a starting level, a time window, a list
 * of single bundles and one bundle that sums them.
 */
#include "economy/shop/offers/impulse_offers_config.h"

#include "economy/shop/store_item.h"
#include "engine/content/json.h"

namespace Vaskel {

std::shared_ptr<ImpulseOffersConfigSO> ImpulseOffersConfigSO::Read(const Json& json,
                                                                   const ContentReader& content) {
  json.Only({"startingLevel", "window", "individual", "summed"});
  auto config = std::make_shared<ImpulseOffersConfigSO>();
  config->RemoteConfigStartingLevelNumber =
      Vaskel::RemoteConfigStartingLevelNumber::Read(json["startingLevel"]);
  config->_duration = EventDuration::Read(json["window"]);
  // The list is read with the count of cards that the popup builds, since its Setup takes one
  // bundle per card.
  config->ImpulseOfferDefinition = {
      EconomyPurchasableBundleSO::ReadList(json["individual"], content,
                                           ImpulseOfferDefinitionSO::kIndividualCount),
      EconomyPurchasableBundleSO::Read(json["summed"], content)};
  return config;
}

}  // namespace Vaskel
