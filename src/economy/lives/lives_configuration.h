// How many lives the player can hold, and how fast they come back.
#pragma once

#include <chrono>
#include <memory>

#include "core/namespaces.h"

namespace pluck {
class Json;
}

namespace Vaskel {

class LivesConfigurationSO {
 public:
  static std::shared_ptr<LivesConfigurationSO> Read(const Json& json);

  int MaxLives = 5;
  std::chrono::minutes RefillMinutes{30};
  // No rule uses these two.
  std::chrono::minutes IdleMinutes{0};
  int CoinsLivesLimit = 0;
};

}  // namespace Vaskel
