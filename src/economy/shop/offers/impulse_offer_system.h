// Knows whether the timed sale is on for this player, and presents it once in each run.
#pragma once

#include <optional>

#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class ImpulseOffersConfigSO;

class ImpulseOfferSystem : public LateStartSystem {
 public:
  void Register() override;
  void OnStart() override;

  // The player has reached its level, its window is open, and nothing was bought in this window.
  bool HasAvailableOffer() const;
  // Only the first call of a run looks for an offer. Ends when the popup has closed.
  Task<> VerifyAndPresentPopup();
  // Ends when the popup has closed.
  Task<> PresentPopup();
  void SetCollectedOffer();

 private:
  const ImpulseOffersConfigSO* _config = nullptr;
  // The run of the window in which the offer was last bought.
  std::optional<PlayerString> _collectedOffer;
  bool _displayedThisSession = false;
};

}  // namespace Vaskel
