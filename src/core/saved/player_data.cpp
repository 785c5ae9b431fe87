/*
 * Gives access to the player's saved state in two forms. Counts and switches that others observe
 * are data assets, which PlayerDataSaver fills on creation and writes back until destruction. The
 * plain values are kept in one app-local set behind static accessors, so they can be reached
 * without a PlayerData at hand.
 */
#include "core/saved/player_data.h"

#include "core/config/game_configuration.h"
#include "core/saved/player_data_saver.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "engine/base/app_local.h"

namespace Vaskel {
namespace {

// The second argument is what a player without a save gets. The -1 of SavedRemainingTime makes
// OnStartStage fall back on the level's full duration.
struct PlainValues {
  PlayerInt FreeContinues{SavedKeys::FreeContinues, 3};
  PlayerInt SavedRemainingTime{SavedKeys::RemainingTime, -1};
  PlayerString RoadActiveEventId{SavedKeys::RoadRun, "-1"};
  PlayerInt WinStreak{SavedKeys::WinStreak, 0};
  PlayerInt AppFistDay{SavedKeys::AppFirstDay, -1};
  PlayerString AppFirstDate{SavedKeys::AppFirstDate, ""};
  PlayerString Language{SavedKeys::Language, ""};
};

}  // namespace

// The members are references to the configuration's own items, so the configuration must outlive
// this object. An id missing from the items makes at() throw.
PlayerData::PlayerData(GameConfiguration& config)
    : Config(config),
      LivesData(*config.Items.at("lives")),
      InfiniteLivesData(*config.Items.at("infinite_lives")),
      CoinsData(*config.Items.at("coins")),
      StarsData(*config.Items.at("stars")),
      RoadTotalData(*config.Items.at("road_total")) {}

// Loads first, so that nobody finds it half loaded.
void PlayerData::OnCreate() {
  PlayerDataSaver::Init(*this);
  GameServiceLocator::Register(*this);
}

// Ends the write-back, so a later change to an asset is no longer saved.
void PlayerData::OnDestroy() {
  PlayerDataSaver::Disable();
}

PlayerInt& PlayerData::FreeContinues() {
  return AppLocal<PlainValues>().FreeContinues;
}

PlayerString& PlayerData::RoadActiveEventId() {
  return AppLocal<PlainValues>().RoadActiveEventId;
}

PlayerInt& PlayerData::WinStreak() {
  return AppLocal<PlainValues>().WinStreak;
}

PlayerInt& PlayerData::SavedRemainingTime() {
  return AppLocal<PlainValues>().SavedRemainingTime;
}

PlayerInt& PlayerData::AppFistDay() {
  return AppLocal<PlainValues>().AppFistDay;
}

PlayerString& PlayerData::AppFirstDate() {
  return AppLocal<PlainValues>().AppFirstDate;
}

// With a first date of 2027-03-10 this holds on that day and turns false at midnight.
bool PlayerData::IsFirstAppDay() {
  const std::string& first = AppFirstDate();
  // The first ten characters are the date, so the time of day plays no part in the comparison.
  return !first.empty() && first == Calendar::ToText(Calendar::DateOf(Time::Now())).substr(0, 10);
}

PlayerString& PlayerData::Language() {
  return AppLocal<PlainValues>().Language;
}

}  // namespace Vaskel
