// Everything that the designers set: the levels, the items and each feature's tuning.
//
// The configuration classes end in five ways: `…ScriptableObject`, `…SO`, `…Scriptable`, `…Config` and
// `…Configuration`. The endings mean nothing: each is a plain class, read from its JSON file in content/ when
// the game launches (app/content_loader.h) and never changed while it runs.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/config/remote_int.h"
#include "core/data/data_assets.h"

namespace Drovane::DataSystem {
class EconomySourceIntDataSO;
}

namespace Vaskel {

class ChapterRewardConfigScriptableObject;
class ComboBoxConfigScriptableObject;
class ContextOffersConfigSO;
class DailyGiftsConfig;
class DailyPuzzlesConfigScriptableObject;
class FeatureDiceConfigScriptableObject;
class GameEffectsDBScriptableObject;
class ImpulseOffersConfigSO;
class LeagueConfigScriptable;
class LeagueRewardsConfigScriptableObject;
class LevelRewardsScriptableObject;
class LevelsDBScriptableObject;
class LivesConfigurationSO;
class PowerUpsDBScriptableObject;
class ROADConfig;
class ShapeDisplayerConfiguration;
class ShapeLibrary;
class ShopConfig;
class SoundCatalogue;
class SymbolLibrary;
class SymbolsDBScriptableObject;
class ThemeLibrary;
class TrayDemoConfig;
class WinStreakConfigurationScriptableObject;

struct BuildConfig {
  bool DebugBuild = false;
};

// Where the web services are. An empty address makes no request.
struct WebSettings {
  std::string AbTestResultsAddress;
  std::string CountryLookupAddress;
  std::string CountryLookupKey;
  std::string PrivacyPolicyAddress;
};

// Loaded anew for each launch (app/content_loader.h), and it outlives the engine. The game manager registers
// it, so the game reaches it as Get<GameConfiguration>().
class GameConfiguration : public Object {
 public:
  // Goes into the lessons' analytics events.
  std::string GameVersion = "1.4";
  BuildConfig Build;
  WebSettings Web;

  // Options of the developer console.
  bool FakeRemoteConfig = false;
  bool InfinitePowerUps = false;
  bool StartUpBoosters = true;

  // What the features' configurations refer to by name. The items include the power-ups and boosters.
  std::map<std::string, std::shared_ptr<EconomySourceIntDataSO>, std::less<>> Items;
  std::shared_ptr<ShapeLibrary> Shapes;
  std::shared_ptr<SymbolLibrary> Symbols;
  std::shared_ptr<ThemeLibrary> Themes;
  std::shared_ptr<SoundCatalogue> Sounds;

  std::shared_ptr<LivesConfigurationSO> LivesSystemConfig;
  std::shared_ptr<LevelRewardsScriptableObject> LevelRewardsConfig;
  std::shared_ptr<ChapterRewardConfigScriptableObject> ChapterRewardsConfig;
  std::shared_ptr<WinStreakConfigurationScriptableObject> WinStreakConfig;
  std::shared_ptr<Vaskel::ShopConfig> ShopConfig;
  std::shared_ptr<DailyGiftsConfig> DailyGiftConfig;
  std::shared_ptr<ROADConfig> RoadConfig;
  std::shared_ptr<FeatureDiceConfigScriptableObject> FeatureDiceConfig;
  std::shared_ptr<DailyPuzzlesConfigScriptableObject> DailyPuzzlesConfig;
  std::shared_ptr<ComboBoxConfigScriptableObject> ComboBarConfig;
  std::shared_ptr<LeagueConfigScriptable> LeagueConfig;
  std::shared_ptr<LeagueRewardsConfigScriptableObject> LeagueRewardsConfig;
  std::shared_ptr<ContextOffersConfigSO> ContextOffersConfig;
  std::shared_ptr<ImpulseOffersConfigSO> ImpulseOffersConfig;
  std::shared_ptr<ShapeDisplayerConfiguration> ShapeDisplayerConfig;
  std::shared_ptr<Vaskel::TrayDemoConfig> TrayDemoConfig;
  std::shared_ptr<LevelsDBScriptableObject> LevelsDB;
  std::shared_ptr<SymbolsDBScriptableObject> SymbolsDB;
  std::shared_ptr<PowerUpsDBScriptableObject> PowerUpsDB;
  std::shared_ptr<GameEffectsDBScriptableObject> BoostersDB;

  // Of the level being played, of the next classic level, and of the road event.
  ThemeDataSO DifficultyCurrentLevelTheme;
  ThemeDataSO DifficultyNextLevelTheme;
  ThemeDataSO RoadTheme;
  const ThemeAssetsCollectionScriptableObject* HardLevelTheme = nullptr;
  const ThemeAssetsCollectionScriptableObject* NormalLevelTheme = nullptr;
  const ThemeAssetsCollectionScriptableObject* DailyPuzzleTheme = nullptr;

  std::chrono::seconds TimerEndingDuration{30};
  std::chrono::seconds TimerEndingWarning{45};
  RemoteInt InitialCoins{100, ""};
  RemoteInt SkipHomeUntilLevelNumber{6, ""};
  RemoteInt SkipEndRewardsUntilLevelNumber{3, ""};
  int InitialLives = 4;
  // These four are level indexes.
  int ShowAdsStartingLevel = 5;
  int ShowSafeOutOfSpaceUntilLevel = 1;
  int ShowFreeOutOfSpaceUntilLevelIndex = 14;
  int ShowCompassStartingLevel = 1;

  // Every behaviour that is only for developers asks this.
  bool DebugBuild() const { return Build.DebugBuild || IsDebugAdmin(); }
  // The hidden switch of the options, which makes any build a debug build.
  bool IsDebugAdmin() const;
  void SetAdminDebug(bool value);

  bool InfiniteGameEffects() const { return InfinitePowerUps && DebugBuild(); }
  // Whether boosters are offered at the start of a level.
  bool FullModeStartUpBoosters() const;

  int GetInitialCoins() const { return InitialCoins.Get(); }
  int GetSkipBackHomeUntilLevelNumber() const { return SkipHomeUntilLevelNumber.Get(); }
  int GetSkipEndRewardsUntilLevelNumber() const { return SkipEndRewardsUntilLevelNumber.Get(); }

 private:
  mutable std::optional<bool> _isDebugAdminCache;
};

}  // namespace Vaskel
