// The road events of content/config/road.json: when each is open, how it looks, and what its stages pay.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time/event_duration.h"
#include "economy/rewards/economy_item_amount.h"

namespace Vaskel {

class SymbolScriptableObject;

struct RoadStageRequirement {
  static RoadStageRequirement Read(const Json& json, const ContentReader& content);

  EconomySourceIntDataSO& EconomyItem() const { return Reward.EconomyItem(); }
  int GetValue() const { return Reward.GetValue(); }
  const Sprite* RewardIcon() const { return EconomyItem().GetPresentationIcon(GetValue()); }
  // The share of the stage that so many items make.
  float ProgressAt(int items) const { return static_cast<float>(items) / static_cast<float>(TargetAmount); }

  RemoteConfigEconomyAmount Reward;
  // Counted from the start of the stage.
  int TargetAmount = 1;
};

struct RoadEventConfig {
  // Tells one run of the event from the next.
  std::string UniqueLiveID() const { return Duration.UniqueLiveID(ID); }
  bool IsAvailable() const { return Duration.IsAvailable(); }
  bool IsRepeating() const { return Duration.IsRepeating(); }
  std::chrono::milliseconds GetTimeLeft() const { return Duration.GetTimeLeft().Left; }
  int StageCount() const { return static_cast<int>(StageRequirements.size()); }
  const RoadStageRequirement& Stage(int index) const {
    return StageRequirements.at(static_cast<std::size_t>(index));
  }

  std::string ID;
  EventDuration Duration;
  const ThemeAssetsCollectionScriptableObject* RoadTheme = nullptr;
  const Sprite* IconSprite = nullptr;
  // Terms.
  std::string Name, ShortName, Description;
  const SymbolScriptableObject* TargetCube = nullptr;
  // At least one.
  std::vector<RoadStageRequirement> StageRequirements;
};

class ROADConfig {
 public:
  static std::shared_ptr<ROADConfig> Read(const Json& json, const ContentReader& content);

  // Of those that are open, the run that the player has joined is live until it ends; else the last with
  // fixed dates, or else the first.
  std::vector<RoadEventConfig> EventsConfigs;
  RemoteConfigStartingLevelNumber StartingLevel;
  EventSO StateUpdatedEvent;
  // The items collected in the level in play.
  EconomySourceIntDataSO AccRoadDataSO;
};

}  // namespace Vaskel
