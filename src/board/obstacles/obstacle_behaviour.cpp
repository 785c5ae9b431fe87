/*
 * Reads what obstacle kinds have in common, an id and the term of the name, and finds a tier's
 * sound in the catalogue by that id.
 */
#include "board/obstacles/obstacle_behaviour.h"

#include "core/audio/sound_manager.h"
#include "core/services/game_service_locator.h"
#include "engine/content/assets.h"
#include "engine/content/json.h"

namespace Vaskel {

ObstacleBehaviour::ObstacleBehaviour(std::string id, const Json& json, const Assets& assets)
    : Id(std::move(id)), UnlockMessage(assets.Texts.Read(json["unlockMessage"])) {}

void ObstacleBehaviour::PlayTierSound(int tier) const {
  auto& sounds = Get<SoundManager>();
  sounds.PlaySound(sounds.Catalogue().GetObstacleSound(Id, tier));
}

}  // namespace Vaskel
