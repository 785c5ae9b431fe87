/*
 * Turns a JSON object into a shared lives configuration. Both times are given in whole minutes and
 * become durations, and idleMinutes and coinsLivesLimit are read with a fallback of 0.
 */
#include "economy/lives/lives_configuration.h"

#include "engine/content/json.h"

namespace Vaskel {

std::shared_ptr<LivesConfigurationSO> LivesConfigurationSO::Read(const Json& json) {
  json.Only({"maxLives", "refillMinutes", "idleMinutes", "coinsLivesLimit"});
  auto config = std::make_shared<LivesConfigurationSO>();
  config->MaxLives = json["maxLives"].Int(1);
  config->RefillMinutes = std::chrono::minutes(json["refillMinutes"].Int(1));
  config->IdleMinutes = std::chrono::minutes(json.IntOr("idleMinutes", 0, 0));
  config->CoinsLivesLimit = json.IntOr("coinsLivesLimit", 0, 0);
  return config;
}

}  // namespace Vaskel
