#include "core/saved/player_data_saver.h"

#include <optional>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/time/calendar.h"
#include "core/tools/localized_params.h"
#include "economy/effects/game_effects_db.h"
#include "engine/base/app_local.h"
#include "engine/localization/localization.h"

namespace Vaskel {
namespace {

constexpr int kRoadNeverSeen = -3;

// Owns the write-back handlers.
class Writers : public Object {
 public:
  // Each subscribes after it has published the saved value, so that loading writes nothing.
  template <class T>
  void Bind(TDataSubscribableSO<T>& asset, SavedValue<T> saved) {
    asset.Set(saved);
    asset.Subscribe(this, [saved](T value) mutable { saved.Set(value); });
  }
  // The total is read from the item: when an earlier handler changes the item again, the notification that
  // arrives last is the older one.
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
    for (GameEffectSO* effect : effects) writers.Bind(*effect, {"GAME_EFFECT_" + effect->Id, 0});
  }

  writers.Bind(player.VolumeFlag, {"FLAG_VOLUME", true});
  writers.Bind(player.MusicFlag, {"MUSIC_VOLUME", true});
  writers.Bind(player.HaptcisFlag, {"HAPTICS_VOLUME", true});
  writers.Bind(player.GyroFlag, {"GYRO_VOLUME", true});

  writers.Bind(player.LivesData, {"LIVES", config.InitialLives});
  writers.Bind(player.CoinsData, {"COINS", config.GetInitialCoins()});
  writers.Bind(player.RoadTotalData, {"ROAD_AMOUNT", kRoadNeverSeen});
  player.StarsData.Set(PlayerInt("STARS", 0));

  PlayerInt levelIndex("LEVEL_INDEX", 0);
  writers.Bind(player.LevelIndexData, levelIndex);
  player.LevelIndexData.Subscribe(&writers, ShowLevelNumber);
  levelIndex.Set(levelIndex);
  ShowLevelNumber(levelIndex);
  writers.Bind(player.LevelStageData, {"LEVEL_STAGE_INDEX", 0});

  if (PlayerData::AppFistDay() == -1) PlayerData::AppFistDay().Set(Calendar::DayOfYear(Time::Now()));
  const std::string& language = PlayerData::Language();
  if (!language.empty()) Localization::Current().SetLanguage(language);
}

void PlayerDataSaver::Disable() {
  CurrentWriters().reset();
}

}  // namespace Vaskel
