// The player's progress and switches. Whatever is set here is saved at once.
#pragma once

#include "core/data/economy_item.h"
#include "core/saved/saved_values.h"
#include "engine/scene/component.h"

namespace Vaskel {

class GameConfiguration;

class PlayerData : public Component {
 public:
  explicit PlayerData(GameConfiguration& config);

  GameConfiguration& Config;

  // Sound effects, music, haptic pulses and the gyroscope's tilt.
  BoolDataSO VolumeFlag, MusicFlag, HaptcisFlag, GyroFlag;
  // Both from 0.
  IntDataSO LevelIndexData, LevelStageData;
  // A saved count is held to this as it is loaded, and as it grows.
  static constexpr int kHighestCount = Drovane::DataSystem::kHighestCount;

  EconomySourceIntDataSO& LivesData;
  // Minutes, which the lives system takes over and saves.
  EconomySourceIntDataSO& InfiniteLivesData;
  EconomySourceIntDataSO& CoinsData;
  // Never saved: the league's score is what lasts.
  EconomySourceIntDataSO& StarsData;
  // Negative until the player joins the road event.
  EconomySourceIntDataSO& RoadTotalData;

  int GetLevelNumber() const { return LevelIndexData.Value() + 1; }

  // For a full tray.
  static PlayerInt& FreeContinues();
  // The run of the road event that is in progress.
  static PlayerString& RoadActiveEventId();
  static PlayerInt& WinStreak();
  // The seconds left between two stages of a level.
  static PlayerInt& SavedRemainingTime();
  // The day of the year of the first run.
  static PlayerInt& AppFistDay();
  // The date of the first run, "2027-03-10"; empty in a save that an older version began, whose first day
  // has passed.
  static PlayerString& AppFirstDate();
  // Today is the date of the first run, in any year but its own no more.
  static bool IsFirstAppDay();
  // Empty until the player chooses one.
  static PlayerString& Language();

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Vaskel
