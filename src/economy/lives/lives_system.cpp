#include "economy/lives/lives_system.h"

#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {

void LivesSystem::Register() {
  GameServiceLocator::Register(*this);
}

int LivesSystem::Lives() const {
  return Get<PlayerData>().LivesData.Total();
}

void LivesSystem::LoseLife() {
  if (Lives() > 0) Get<PlayerData>().LivesData.Increment(-1);
}

}  // namespace Vaskel
