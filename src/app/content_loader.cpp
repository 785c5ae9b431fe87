/*
 * Turns the content folder's files into one GameConfiguration and checks them on the way.
 * LoadGameConfiguration runs the readers in the order of their needs: the ContentReader is tied to
 * the configuration being filled, so what is referred to by name has to be read before whatever
 * refers to it. Checks that span several files wait until all of those are in.
 */
#include "app/content_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/blueprint/shape_library.h"
#include "board/obstacles/obstacle_placement.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/symbols/symbol_library.h"
#include "core/audio/sound_catalogue.h"
#include "core/config/content_reader.h"
#include "core/config/levels_db.h"
#include "economy/combo/combo_box_config.h"
#include "economy/effects/boosters/booster_extra_time.h"
#include "economy/effects/boosters/booster_lightning.h"
#include "economy/effects/game_effect.h"
#include "economy/effects/game_effects_db.h"
#include "economy/effects/power_ups/power_up_extra_slot.h"
#include "economy/effects/power_ups/power_up_freeze_time.h"
#include "economy/effects/power_ups/power_up_magnet.h"
#include "economy/effects/power_ups/power_up_shuffle.h"
#include "economy/effects/power_ups/power_up_undo.h"
#include "economy/lives/lives_configuration.h"
#include "economy/rewards/level_rewards.h"
#include "economy/shop/offers/context_offers_config.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "economy/shop/shop_config.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "features/chapters/chapter_reward_config.h"
#include "features/daily_gift/daily_gifts_config.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/dice/feature_dice_config.h"
#include "features/road/road_config.h"
#include "leagues/ladder/league_config.h"
#include "leagues/league_rewards_config.h"
#include "onboarding/tray_demo/tray_demo_config.h"
#include "ui/localization/script_localization.h"
#include "ui/themes/theme_library.h"

namespace pluck {
namespace {

using namespace Vaskel;

void ReadSettings(const Json& json, GameConfiguration& config) {
  // Has to name every field that is read below, so a new setting needs adding here too.
  json.Only({"debugBuild", "abTestResultsAddress", "countryLookupAddress", "countryLookupKey",
             "privacyPolicyAddress"});
  const auto address = [&](std::string_view field) {
    std::string text = json[field].Text();
    // An empty text passes: with no address for the A/B test results, for one, the application
    // adds no queue for them.
    json[field].Require(text.empty() || text.starts_with("https://") || text.starts_with("http://"),
                        "a web address, or an empty text");
    return text;
  };
  // It carries the key, which must not cross the network in the clear.
  const auto secureAddress = [&](std::string_view field) {
    std::string text = address(field);
    // Narrows the check that the text has already passed: a plain http address gets through the
    // first and is refused here.
    json[field].Require(text.empty() || text.starts_with("https://"), "an https address, or an empty text");
    return text;
  };
  config.Build.DebugBuild = json["debugBuild"].Bool();
  config.Web = {.AbTestResultsAddress = address("abTestResultsAddress"),
                .CountryLookupAddress = secureAddress("countryLookupAddress"),
                .CountryLookupKey = json["countryLookupKey"].Text(),
                .PrivacyPolicyAddress = address("privacyPolicyAddress")};
}

void ReadGeneralTuning(const Json& json, GameConfiguration& config) {
  config.GameVersion = json["gameVersion"].Text();
  // The file gives both of these times in whole seconds.
  config.TimerEndingDuration = std::chrono::seconds(json["timerEndingDuration"].Int(0));
  config.TimerEndingWarning = std::chrono::seconds(json["timerEndingWarning"].Int(0));
  config.InitialCoins = RemoteInt::Read(json["initialCoins"], 0);
  config.InitialLives = json["initialLives"].Int(0);
  config.SkipHomeUntilLevelNumber = RemoteInt::Read(json["skipHomeUntilLevelNumber"], 0);
  config.SkipEndRewardsUntilLevelNumber = RemoteInt::Read(json["skipEndRewardsUntilLevelNumber"], 0);
  config.ShowAdsStartingLevel = json["showAdsStartingLevel"].Int(0);
  config.ShowSafeOutOfSpaceUntilLevel = json["showSafeOutOfSpaceUntilLevel"].Int();
  config.ShowFreeOutOfSpaceUntilLevelIndex = json["showFreeOutOfSpaceUntilLevelIndex"].Int();
  config.ShowCompassStartingLevel = json["showCompassStartingLevel"].Int(0);
}

void ReadItems(const Json& list, ContentReader& content) {
  for (const Json& json : list.Items()) {
    json.Only({"id", "name", "icon", "arriveSound", "amountIcons", "amountIsMinutes"});
    content.AddItem(std::make_shared<EconomySourceIntDataSO>(), json);
  }
  // The ids that must be there whatever else the file lists. They are looked for after the loop,
  // so that their order in the file doesn't matter.
  for (const char* id : {"coins", "stars", "lives", "infinite_lives", "road_total"}) {
    list.Require(content.Config().Items.contains(id), fmt::format("an item with the id \"{}\"", id));
  }
}

void ReadEffects(const Json& json, ContentReader& content, GameConfiguration& config) {
  // Ties the type names used in the file to the classes made for them. A new kind of effect needs
  // its line here before the content can name it. Both lists share the table.
  const EffectTypes types = {
      {"Magnet", MakeEffect<PowerUpMagnetSO>},       {"Undo", MakeEffect<PowerUpUndoSO>},
      {"Shuffle", MakeEffect<PowerUpShuffleSO>},     {"FreezeTime", MakeEffect<PowerUpFreezeTimeSO>},
      {"ExtraSlot", MakeEffect<PowerUpExtraSlotSO>}, {"Lightning", MakeEffect<BoosterLightningSO>},
      {"ExtraTime", MakeEffect<BoosterExtraTimeSO>},
  };
  json.Only({"powerUps", "boosters"});
  config.PowerUpsDB = PowerUpsDBScriptableObject::Read(json["powerUps"], content, types);
  config.BoostersDB = GameEffectsDBScriptableObject::Read(json["boosters"], content, types);
}

// Tells by the id alone: sold are the power-ups, the extra slot among them, and the boosters
// offered at a level's start. It needs the power-ups to have been read already.
bool IsSold(std::string_view effectId, const GameConfiguration& config) {
  // Kept in a local, so that the search and the end it is compared with belong to the same list.
  const std::vector<GameEffectSO*> powerUps = config.PowerUpsDB->WithExtraSlot();
  return std::ranges::find(powerUps, effectId, &GameEffectSO::Id) != powerUps.end() ||
         std::ranges::find(BoosterIds::OfferedAtStart, effectId) != BoosterIds::OfferedAtStart.end();
}

// Whatever is sold is sold for coins, and its popup tells what it does.
void RequireSaleDetails(const Json& effects, const Json& shop, const ContentReader& content) {
  // The prices are taken from the finished shop configuration, while the JSON is passed along so
  // that a complaint can be tied to its place in the content: a missing text to the effect's id, a
  // missing price to the shop's list.
  const GameConfiguration& config = content.Config();
  for (const char* list : {"powerUps", "boosters"}) {
    for (const Json& effect : effects[list].Items()) {
      const std::string id = effect["id"].Text();
      // An effect may be listed without being on sale, and then needs neither text nor price.
      if (!IsSold(id, config)) continue;
      // An effect with the id "undo", for example, needs the term Cards/about_undo.
      const std::string term = "Cards/about_" + id;
      effect["id"].Require(content.GetAssets().Texts.Find(term, 0) != nullptr,
                           fmt::format("an effect whose term {} is in content/texts", term));
      const auto isPriced = [&id](const PriceEntry& price) { return price.EconomyItem->Id == id; };
      // One matching entry is enough, and several for the same effect pass as well.
      shop["prices"].Require(std::ranges::any_of(config.ShopConfig->Prices, isPriced),
                             fmt::format("a price for {}", id));
    }
  }
}

}  // namespace

// Reads everything or nothing: if a reader throws, the half-filled configuration is freed and the
// caller gets none. When adding a reader, place it after those that fill what it looks up.
std::unique_ptr<GameConfiguration> LoadGameConfiguration(const Assets& assets) {
  // On the heap from the start, so that the configuration stays at one address while the reader
  // fills it and after it is handed to the caller.
  auto loaded = std::make_unique<GameConfiguration>();
  GameConfiguration& config = *loaded;
  ContentReader content(assets, config);
  const std::filesystem::path& folder = assets.Folders.Content;

  // Needs only the texts, which are loaded already, so it comes before any file is opened here.
  RequireCodeTerms(assets.Texts);
  ReadSettings(Json::Load(folder / "settings.json"), config);
  ReadGeneralTuning(content.File("game"), config);

  // What the rest refers to by name.
  const Json sounds = content.File("sounds");
  // The file's JSON is kept as well, since its names are checked further down.
  config.Sounds = SoundCatalogue::Read(sounds, content);
  config.Shapes = std::make_shared<ShapeLibrary>(ShapeLibrary::Load(folder / "shapes"));
  LoadThemes(config, folder / "themes", assets.Sprites);
  config.Symbols = std::make_shared<SymbolLibrary>(SymbolLibrary::Load(assets));
  ReadItems(content.File("items"), content);
  // Kept until the shop has been read, for the check of what is sold.
  const Json effects = content.File("effects");
  ReadEffects(effects, content, config);

  config.ShapeDisplayerConfig =
      std::make_shared<ShapeDisplayerConfiguration>(ShapeDisplayerConfiguration::Read(content.File("board")));
  // Is handed the board's configuration itself, which must therefore have been made just before.
  ReadObstacles(content.File("obstacles"), assets, *config.ShapeDisplayerConfig);
  // The second use of the sounds' file. It is given the whole configuration, and so waits until
  // the shapes, themes, items, effects and the board are in it.
  SoundCatalogue::RequireKnownNames(sounds, config);
  // Points at the classic set inside the library and shares the library's ownership, so the set
  // lives as long as this pointer does, without a copy.
  config.SymbolsDB = {config.Symbols, &config.Symbols->Classic};
  // A level's stage points at its shape, so the shapes must be loaded by now.
  config.LevelsDB = LevelsDBScriptableObject::Read(Json::Load(folder / "levels.json"), content);
  config.DailyPuzzlesConfig =
      DailyPuzzlesConfigScriptableObject::Read(content.File("daily_puzzles"), content);
  config.TrayDemoConfig = TrayDemoConfig::Read(content.File("tray_demo"), content);
  config.LevelRewardsConfig = LevelRewardsScriptableObject::Read(content.File("level_rewards"), content);
  config.ChapterRewardsConfig = ChapterRewardConfigScriptableObject::Read(content.File("chapters"), content);
  config.RoadConfig = ROADConfig::Read(content.File("road"), content);
  config.LivesSystemConfig = LivesConfigurationSO::Read(content.File("lives"));
  config.WinStreakConfig = WinStreakConfigurationScriptableObject::Read(content.File("win_streak"), content);
  config.ComboBarConfig = ComboBoxConfigScriptableObject::Read(content.File("combo"), content);
  const Json shop = content.File("shop");
  config.ShopConfig = ShopConfig::Read(shop, content);
  // The earliest point at which both the effects and the prices are there to be compared.
  RequireSaleDetails(effects, shop, content);
  config.DailyGiftConfig = DailyGiftsConfig::Read(content.File("daily_gift"), content);
  config.FeatureDiceConfig = FeatureDiceConfigScriptableObject::Read(content.File("dice"), content);
  config.ContextOffersConfig = ContextOffersConfigSO::Read(content.File("context_offers"), content);
  config.ImpulseOffersConfig = ImpulseOffersConfigSO::Read(content.File("impulse_offer"), content);
  // Gets the reader and no file, unlike its neighbours, so it asks for its content by itself.
  config.LeagueConfig = LeagueConfigScriptable::Read(content);
  config.LeagueRewardsConfig =
      LeagueRewardsConfigScriptableObject::Read(content.File("league_rewards"), content);
  return loaded;
}

}  // namespace pluck
