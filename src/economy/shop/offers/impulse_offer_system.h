// Knows whether the timed sale is on for this player, and presents it once in each run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

  // For the sale's bundles. Notes the run of the window in which the purchase was asked for, since the store
  // may answer in a later one, even after a kill.
  void OnPurchaseInitiated(std::string_view productId);
  void OnPurchaseFailed(std::string_view productId);
  // Marks the run of the window in which the purchase was asked for; one that this game didn't ask for, the
  // run that is on now.
  void SetCollectedOffer(std::string_view productId);

 private:
  std::string LiveRun() const;
  void ForgetAsked(std::string_view productId);

  const ImpulseOffersConfigSO* _config = nullptr;
  // The runs of the window in which the offer was last bought, the latest last.
  std::optional<PlayerString> _collectedOffer;
  // A line of the product and the run for each purchase that the store hasn't answered.
  std::optional<PlayerString> _askedIn;
  bool _displayedThisSession = false;
};

}  // namespace Vaskel
