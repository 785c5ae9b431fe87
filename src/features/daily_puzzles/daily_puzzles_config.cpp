/*
 * Reads the daily puzzles' settings and the month's chests from JSON, and tells from the player's
 * level whether the puzzles are open. Read goes through ReadChests, which makes each chest ask for
 * more days than the one before.
 */
#include "features/daily_puzzles/daily_puzzles_config.h"

#include "board/symbols/symbol_library.h"
#include "core/config/content_reader.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"

namespace Vaskel {
namespace {

// No month is longer, so a chest that asked for more days could never be earned.
constexpr int kLongestMonth = 31;

std::vector<DailyPuzzlesStageInfo> ReadChests(const Json& list, const ContentReader& content) {
  const SpriteAtlas& sprites = content.GetAssets().Sprites;
  std::vector<DailyPuzzlesStageInfo> chests;
  for (const Json& json : list.Items(2)) {
    json.Only({"daysToComplete", "chest", "openChest", "rewards"});
    // After a chest at 7 days, the next needs at least 8. A chest at 31 leaves no room for
    // another.
    const int fewestDays = chests.empty() ? 1 : chests.back().DaysToComplete + 1;
    // The sprites are held by pointer, so the assets must outlive this list.
    chests.push_back({.ChestSprite = &sprites.Read(json["chest"]),
                      .ChestOpenSprite = &sprites.Read(json["openChest"]),
                      .DaysToComplete = json["daysToComplete"].Int(fewestDays, kLongestMonth),
                      .Rewards = RemoteConfigEconomyAmount::ReadList(json["rewards"], content)});
  }
  return chests;
}

}  // namespace

std::shared_ptr<DailyPuzzlesConfigScriptableObject> DailyPuzzlesConfigScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"startingLevelNumber", "offerButtonEveryLevels", "rewardsByStage", "sectionsPools"});
  auto config = std::make_shared<DailyPuzzlesConfigScriptableObject>();
  config->StartingLevelNumber = json["startingLevelNumber"].Int(1);
  config->OfferButtonEveryLevels = json["offerButtonEveryLevels"].Int(1);
  config->RewardsByStage = ReadChests(json["rewardsByStage"], content);
  config->SectionsPools = DailyPuzzlesSectionsDBScriptableObject::Read(json["sectionsPools"], content);
  // Follows the Symbols pointer at once, which is why the symbols have to be read before this
  // config.
  config->SymbolsDBDailyChallenge = &content.Config().Symbols->DailyPuzzles;
  return config;
}

bool DailyPuzzlesConfigScriptableObject::DailyPuzzlesIsAvailable() const {
  return Get<PlayerData>().GetLevelNumber() >= StartingLevelNumber;
}

}  // namespace Vaskel
