// The layout that the reward popups share: a title, the rewards, what they came out of, and Claim.
#pragma once

#include <string>

#include "ui/kit/buttons.h"

namespace Vaskel {

struct RewardStage {
  // Only stops fingers until it is enabled.
  Button& Background;
  // Reads "Rewards" at first.
  Label& Title;
  // Pops in whenever it is activated.
  Node& Ribbon;
  Label& Description;
  Node& PropSpot;
  Node& RewardsArea;
  kit::ButtonWidget& Claim;
};

RewardStage BuildRewardStage(kit::Host screen, std::string claimName);

}  // namespace Vaskel
