/*
 * Reads the ladder and its debug twin from content, checking ranges on the way, and decides which
 * tier follows a finished league. Read builds both ladders through ReadLadder, which reads each
 * tier in turn, and then adds the opponents' identities to the main one alone.
 */
#include "leagues/ladder/league_config.h"

#include <algorithm>

#include "core/config/content_reader.h"

namespace Vaskel {
namespace {

constexpr int kMostOpponents = 1000;
constexpr int kLargestTimeUnit = 10'000;

LeagueDuration ReadDuration(const Json& json) {
  json.Only({"days", "hours", "minutes"});
  const auto part = [&](std::string_view unit) {
    const auto value = json.Find(unit);
    return value ? value->Int(0, kLargestTimeUnit) : 0;
  };
  const LeagueDuration duration{.Days = part("days"), .Hours = part("hours"), .Minutes = part("minutes")};
  // Only the total is held to the limit, so parts may exceed their usual range: 36 hours is a
  // valid day and a half. As the parts are whole minutes, anything above zero is at least one
  // minute.
  json.Require(duration.ToSeconds() > 0s && duration.ToSeconds() <= kLongestLeague,
               "a time from one minute to 60 days");
  return duration;
}

LeagueConfig ReadTier(const Json& json, const Assets& assets) {
  json.Only({"name", "icon", "duration", "scoreUpdateRate", "allowPromotion", "promotionThreshold",
             "allowDowngrade", "downgradeThreshold", "leaderboardType", "initialTopScoreMin",
             "initialTopScoreMax", "numberOfEntries"});
  LeagueConfig tier;
  tier.Name = assets.Texts.Read(json["name"]);
  // Only the sprite's address is kept, so the sprite must outlive the ladder.
  tier.Icon = &assets.Sprites.Read(json["icon"]);
  tier.Duration = ReadDuration(json["duration"]);
  // Without this key the tier keeps its default step of one minute.
  if (const auto rate = json.Find("scoreUpdateRate")) tier.ScoreUpdateRate = ReadDuration(*rate);
  tier.AllowPromotion = json["allowPromotion"].Bool();
  tier.PromotionThreshold = json["promotionThreshold"].Int(0, 100);
  tier.AllowDowngrade = json["allowDowngrade"].Bool();
  tier.DowngradeThreshold = json["downgradeThreshold"].Int(0, 100);
  tier.Type = json["leaderboardType"].OneOf<LeaderboardType>(
      {{"RandomWithDuplicates", LeaderboardType::RandomWithDuplicates},
       {"AvoidDuplicates", LeaderboardType::AvoidDuplicates}});
  tier.InitialTopScoreMin = json["initialTopScoreMin"].Int(1);
  // The minimum has to be read first, since it is the lower bound here and keeps the range from
  // being reversed.
  tier.InitialTopScoreMax = json["initialTopScoreMax"].Int(tier.InitialTopScoreMin);
  tier.NumberOfEntries = json["numberOfEntries"].Int(1, kMostOpponents);
  return tier;
}

std::shared_ptr<LeagueConfigScriptable> ReadLadder(const Json& json, const Assets& assets) {
  json.Only({"useSettingsStore", "dataSetName", "leagues"});
  auto ladder = std::make_shared<LeagueConfigScriptable>();
  ladder->UseSettingsStore = json["useSettingsStore"].Bool();
  ladder->DataSetName = json["dataSetName"].Text();
  // The name is also the stem of FileName(), where a slash or a dot would change the folder or the
  // extension.
  json["dataSetName"].Require(
      !ladder->DataSetName.empty() && ladder->DataSetName.find_first_of("/\\.") == std::string::npos,
      "a name without dots or slashes");
  for (const Json& tier : json["leagues"].Items(1)) ladder->Leagues.push_back(ReadTier(tier, assets));
  return ladder;
}

}  // namespace

std::shared_ptr<LeagueConfigScriptable> LeagueConfigScriptable::Read(const ContentReader& content) {
  const Json json = content.File("leagues");
  json.Only({"ladder", "debugLadder"});
  auto ladder = ReadLadder(json["ladder"], content.GetAssets());
  ladder->DebugLadder = ReadLadder(json["debugLadder"], content.GetAssets());
  json["debugLadder"]["leagues"].Require(ladder->DebugLadder->TierCount() == ladder->TierCount(),
                                         "as many tiers as the ladder has");
  ladder->Identities = PlayerIdentityScriptable::Read(content.File("league_players"), content);
  return ladder;
}

int LeagueConfigScriptable::NextTier(int leagueIndex, int rank) const {
  const LeagueConfig& tier = Leagues.at(static_cast<std::size_t>(leagueIndex));
  // Thresholds round down: 10 percent of 49 opponents is 4, so ranks 1 to 4 move up. Promotion is
  // tested first and wins where the two zones overlap. The top tier stays where it is.
  if (tier.AllowPromotion && rank <= tier.MinPositionToPromote())
    return std::min(leagueIndex + 1, TierCount() - 1);
  // With the same numbers the last rank that stays is 49 - 4 = 45, so 46 to 50 move down, the
  // player's extra row included. The lowest tier stays at 0.
  if (tier.AllowDowngrade && rank > tier.MaxPositionToDowngrade()) return std::max(leagueIndex - 1, 0);
  return leagueIndex;
}

}  // namespace Vaskel
