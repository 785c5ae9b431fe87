#include "core/saved/player_data_saver.h"

#include <algorithm>
#include <optional>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/time/calendar.h"
#include "core/tools/localized_params.h"
#include "economy/effects/game_effects_db.h"
#include "engine/base/app_local.h"
#include "engine/localization/localization.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"

namespace Vaskel {
namespace {

constexpr int kRoadNeverSeen = -3;
// "2027-03-10"
constexpr std::size_t kDateLength = 10;

// A count that damage has put out of range is mended as it is loaded. Below `least` are markers.
PlayerInt SavedCount(std::string key, int defaultValue, int least = 0) {
  PlayerInt saved(std::move(key), defaultValue);
  if (const int count = std::clamp(saved.Value(), least, kHighestCount); count != saved) saved.Set(count);
  return saved;
}

// The game saves a power-up's or a booster's count below 0 only as the unlimited uses that a first claim may
// give for the level of the claim, which any kind's button shows and a later level turns into its reward. Any
// other is damaged: it is set aside, told, and mended to none.
PlayerInt SavedEffectCount(const GameEffectSO& effect) {
  const std::string key = SavedKeys::GameEffectCount.With(effect.Id);
  const PlayerInt saved(key, 0);
  if (saved == GameEffectSO::kUnlimited) return saved;
  if (saved < 0) Ports::Current().Settings.SetAsideUnreadable(key);
  return SavedCount(key, 0);
}

// Owns the write-back handlers. Each subscribes after the saved value is published, so that loading writes
// nothing. Each saves what the asset holds, not what it is told: when an earlier handler sets the asset
// again, the older notification arrives last.
class Writers : public Object {
 public:
  template <class T>
  void Bind(TDataSubscribableSO<T>& asset, SavedValue<T> saved) {
    asset.Set(saved);
    asset.Subscribe(this, [&asset, saved]() mutable { saved.Set(asset.Value()); });
  }
  void Bind(EconomySourceIntDataSO& item, PlayerInt saved) {
    item.Set(saved);
    item.Subscribe(this, [&item, saved]() mutable { saved.Set(item.Total()); });
  }
};

std::optional<Writers>& CurrentWriters() {
  return AppLocal<std::optional<Writers>>();
}

void ShowLevelNumber(int levelIndex) {
  Localization::Current().SetGlobalParameter(LocalizedParams::CURRENT_LEVEL,
                                             std::to_string(levelIndex + 1LL));
}

// The furthest level won counts from 1, so it is the index of the level after it.
PlayerInt LoadLevelIndex() {
  PlayerInt levelIndex = SavedCount(SavedKeys::LevelIndex.Text(), -1, -1);
  if (levelIndex < 0) {
    const PlayerInt furthestWon(SavedKeys::FirstTimeCompleted, 0);
    levelIndex.Set(std::clamp(furthestWon.Value(), 0, kHighestCount));
  }
  return levelIndex;
}

// The date is the day of the first game; the older key, its day of the year, only follows it. Only where
// neither can be read is today the first day: a day that can't be read mustn't make today the first, since
// the first day gives no daily gift.
void KeepFirstDay() {
  PlayerString& date = PlayerData::AppFirstDate();
  PlayerInt& day = PlayerData::AppFistDay();
  const std::optional<DateTime> first = Calendar::FromText(date.Value() + "T00:00:00.000");
  if (!first && day != -1) return;
  if (!first) date.Set(Calendar::ToText(Calendar::DateOf(Time::Now())).substr(0, kDateLength));
  if (day == -1) day.Set(Calendar::DayOfYear(first.value_or(Time::Now())));
}

}  // namespace

void PlayerDataSaver::Init(PlayerData& player) {
  const GameConfiguration& config = player.Config;
  Writers& writers = CurrentWriters().emplace();

  for (const auto& effects : {config.PowerUpsDB->WithExtraSlot(), config.BoostersDB->GameEffects}) {
    for (GameEffectSO* effect : effects) {
      writers.Bind(*effect, SavedEffectCount(*effect));
    }
  }

  writers.Bind(player.VolumeFlag, {SavedKeys::SoundOn, true});
  writers.Bind(player.MusicFlag, {SavedKeys::MusicOn, true});
  writers.Bind(player.HaptcisFlag, {SavedKeys::HapticsOn, true});
  writers.Bind(player.GyroFlag, {SavedKeys::TiltOn, true});

  writers.Bind(player.LivesData, SavedCount(SavedKeys::Lives.Text(), config.InitialLives));
  writers.Bind(player.CoinsData, SavedCount(SavedKeys::Coins.Text(), config.GetInitialCoins()));
  writers.Bind(player.RoadTotalData, {SavedKeys::RoadTotal, kRoadNeverSeen});
  player.StarsData.Set(PlayerInt(SavedKeys::Stars, 0));

  PlayerInt levelIndex = LoadLevelIndex();
  writers.Bind(player.LevelIndexData, levelIndex);
  player.LevelIndexData.Subscribe(&writers, ShowLevelNumber);
  levelIndex.Set(levelIndex);
  ShowLevelNumber(levelIndex);
  writers.Bind(player.LevelStageData, SavedCount(SavedKeys::LevelStageIndex.Text(), 0));

  KeepFirstDay();
  const std::string& language = PlayerData::Language();
  if (!language.empty()) Localization::Current().SetLanguage(language);
}

void PlayerDataSaver::Disable() {
  CurrentWriters().reset();
}

}  // namespace Vaskel
