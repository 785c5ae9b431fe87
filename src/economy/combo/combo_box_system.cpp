/*
 * Compares the player's level number with the configured unlock level, and adds combo rewards to
 * the pending level rewards.
 */
#include "economy/combo/combo_box_system.h"

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/combo/combo_box_config.h"
#include "economy/rewards/pending_level_rewards.h"

namespace Vaskel {

void ComboBoxSystem::Register() {
  GameServiceLocator::Register(*this);
}

void ComboBoxSystem::OnStart() {
  // IsAvailable reads through this pointer, so it can't be asked before OnStart.
  _config = Get<GameConfiguration>().ComboBarConfig.get();
}

bool ComboBoxSystem::IsAvailable() const {
  // The unlock level itself counts: with 5, level 5 already has the meter.
  return Get<PlayerData>().GetLevelNumber() >= _config->UnlocksAtLevelNumber;
}

void ComboBoxSystem::StorePendingRewards(const EconomyItemAmount& reward) {
  Get<PendingLevelRewards>().Promised().Add(reward);
}

}  // namespace Vaskel
