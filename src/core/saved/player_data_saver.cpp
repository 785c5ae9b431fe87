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

// A count that damage has put out of range is mended as it is loaded.
PlayerInt SavedCount(std::string key, int defaultValue) {
  PlayerInt saved(std::move(key), defaultValue);
  if (const int count = std::clamp(saved.Value(), 0, kHighestCount); count != saved) saved.Set(count);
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

  PlayerInt levelIndex = SavedCount(SavedKeys::LevelIndex.Text(), 0);
  writers.Bind(player.LevelIndexData, levelIndex);
  player.LevelIndexData.Subscribe(&writers, ShowLevelNumber);
  levelIndex.Set(levelIndex);
  ShowLevelNumber(levelIndex);
  writers.Bind(player.LevelStageData, SavedCount(SavedKeys::LevelStageIndex.Text(), 0));

  if (PlayerData::AppFistDay() == -1) {
    PlayerData::AppFistDay().Set(Calendar::DayOfYear(Time::Now()));
    PlayerData::AppFirstDate().Set(Calendar::ToText(Calendar::DateOf(Time::Now())).substr(0, 10));
  }
  const std::string& language = PlayerData::Language();
  if (!language.empty()) Localization::Current().SetLanguage(language);
}

void PlayerDataSaver::Disable() {
  CurrentWriters().reset();
}

}  // namespace Vaskel
