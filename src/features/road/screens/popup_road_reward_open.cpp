/*
 * Titles the reward screen with the live event's name, or with a general term when none is live,
 * then presents a default-constructed collection.
 */
#include "features/road/screens/popup_road_reward_open.h"

#include "core/services/game_service_locator.h"
#include "engine/ui/label.h"
#include "features/road/road_system.h"

namespace Vaskel {

void PopupRoadRewardOpen::Setup() {
  const RoadEventConfig* event = Get<RoadSystem>().HasAvailableEvent();
  _titleText->SetTerm(event ? event->Name : "Rewards/Title");
  Present(RewardsCollection());
}

}  // namespace Vaskel
