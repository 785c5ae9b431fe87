// Offers boosters before a level, and runs the chosen ones and the win streak's on the fresh board.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class GameEffectSO;
class GameEffectsDBScriptableObject;
struct OfferBoosterResponse;

// What acts at the start of one level, in the order in which it does.
struct PendingBoosters {
  struct Uses {
    GameEffectSO* Booster = nullptr;
    int Total = 0;
    // That many of the first cost nothing.
    int Free = 0;
  };

  void Add(GameEffectSO& booster, int uses, bool free);
  bool BlocksGameplay() const;

  std::vector<Uses> Entries;
};

class BoostersAndWinStreakSystem : public LateStartSystem {
 public:
  void Register() override;
  void OnStart() override;

  bool HasBoostersUnlocked() const;
  // The booster that is first met at this level, if there is one.
  GameEffectSO* FirstTimeBooster() const;
  bool AreSuppressed() const;

  // Shows the offer if one is due. The answer is empty otherwise.
  Task<std::shared_ptr<OfferBoosterResponse>> CheckInitialPopups();

  // From the moment that a row of boosters is shown, the choice for the next start counts as made.
  void InitializeBoosterOffer() { _pendingStartWithBoosters.emplace(); }
  void ResetBoosterOffer() { _pendingStartWithBoosters.reset(); }
  bool BoostersWereChosen() const { return _pendingStartWithBoosters.has_value(); }
  bool IsChosen(const GameEffectSO& booster) const;
  // Choosing costs nothing yet.
  void ToggleChoice(GameEffectSO& booster);

  PendingBoosters PreparePendingBoosters() const;
  Task<> ApplyPendingBoosters(PendingBoosters totalBoosters, bool delayed);

 private:
  // In the order in which they were chosen.
  std::optional<std::vector<GameEffectSO*>> _pendingStartWithBoosters;
  const GameEffectsDBScriptableObject* _db = nullptr;
  // Some level of this run has reached play.
  bool _firstTimeStarted = false;
};

}  // namespace Vaskel
