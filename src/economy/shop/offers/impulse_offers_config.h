// The timed sale: what it sells, from which level, and when.
#pragma once

#include <memory>
#include <vector>

#include "core/config/remote_int.h"
#include "core/time/event_duration.h"

namespace Vaskel {

class ContentReader;
class EconomyPurchasableBundleSO;

struct ImpulseOfferDefinitionSO {
  // As many as the popup shows.
  static constexpr std::size_t kIndividualCount = 3;

  std::vector<std::shared_ptr<EconomyPurchasableBundleSO>> IndivisualOffers;
  // All of those at once, for less.
  std::shared_ptr<EconomyPurchasableBundleSO> SummedOffer;
};

class ImpulseOffersConfigSO {
 public:
  struct Offer {
    const ImpulseOfferDefinitionSO& Definition;
    // The window is open now.
    bool IsAvailable;
  };

  static std::shared_ptr<ImpulseOffersConfigSO> Read(const Json& json, const ContentReader& content);

  Offer GetOffer() const { return {ImpulseOfferDefinition, _duration.IsAvailable()}; }
  const EventDuration& Duration() const { return _duration; }

  Vaskel::RemoteConfigStartingLevelNumber RemoteConfigStartingLevelNumber;
  ImpulseOfferDefinitionSO ImpulseOfferDefinition;

 private:
  EventDuration _duration;
};

}  // namespace Vaskel
