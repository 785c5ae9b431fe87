// The bundles that a popup offers at a moment of need, and which of them have been bought.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/config/remote_int.h"
#include "core/saved/saved_values.h"

namespace Vaskel {

class ContentReader;
class EconomyPurchasableBundleSO;

enum class ContextOfferType { PowerUp = 0, LoseContinue = 1 };

class ContextOffersConfigSO {
 public:
  using Offers = std::vector<std::shared_ptr<EconomyPurchasableBundleSO>>;

  static std::shared_ptr<ContextOffersConfigSO> Read(const Json& json, const ContentReader& content);

  // Reads the saved marks. It comes before any draw.
  void Init();

  // One that hasn't been bought, or any once all have. `hasResource`: the player can pay for what the popup
  // sells. Null for an empty list.
  const EconomyPurchasableBundleSO* GetOffer(ContextOfferType offerType, bool hasResource);
  // Marks it in the first list that holds it.
  void StoreOfferPurchased(const EconomyPurchasableBundleSO& offer);
  void ParseAllOffers(const std::function<void(EconomyPurchasableBundleSO&)>& action) const;

  Vaskel::RemoteConfigStartingLevelNumber RemoteConfigStartingLevelNumber;
  Offers ContextOffersPowerUpHasResources, ContextOffersPowerUpNoResources;
  Offers ContextOffersLoseHasResources, ContextOffersLoseNoResources;

 private:
  struct MarkedList {
    ContextOfferType Type;
    bool HasResource;
    const Offers* List;
    // A '1' for each offer that was bought, a '0' for each other.
    PlayerString Marks;
  };

  static const EconomyPurchasableBundleSO* GetRandomOffer(MarkedList& offers);

  std::vector<MarkedList> _lists;
};

}  // namespace Vaskel
