// What the files of LeagueSystem share. league_system.cpp joins the engine to the game,
// league_system_stars.cpp hands it the stars, league_system_ended.cpp follows up a league that has ended, and
// league_system_chests.cpp pays the tiers' chests.
#pragma once

#include <string>

#include "economy/reward_popups/popup_generic_rewards.h"
#include "leagues/ladder/league_controller.h"

namespace Vaskel::league_system_parts {

LeagueController& Leagues();
// The popup of a chest that pays `rewards` however it is closed.
Task<> ShowChest(OwedRewards& rewards, std::string title, GenericRewardsLook look = {});

}  // namespace Vaskel::league_system_parts
