/*
 * Turns the road section of the JSON content into a shared ROADConfig. ROADConfig::Read goes
 * through the listed events, ReadEvent resolves what each one names (theme, texts, symbol, road),
 * and RoadStageRequirement::Read fills in the stages. The events keep their order, and the choice
 * of the live event depends on it.
 */
#include "features/road/road_config.h"

#include <algorithm>

#include "board/symbols/symbol_library.h"
#include "core/config/content_reader.h"
#include "ui/themes/theme_library.h"

namespace Vaskel {
namespace {

constexpr int kLargestTarget = 1'000'000;

RoadEventConfig ReadEvent(const Json& json, const Json& roads, const ContentReader& content) {
  json.Only({"id", "duration", "theme", "name", "shortName", "description", "target", "road"});
  const TextTable& texts = content.GetAssets().Texts;
  const ThemeAssetsCollectionScriptableObject& theme = content.Config().Themes->Read(json["theme"]);
  json["theme"].Require(theme.Assets.contains(AssetsCollectionKeys::road_event_icon), "a road theme");
  // The event only names its road. Several events can name the same one, and each then holds its
  // own copy of the stages.
  const auto stages = roads.Find(json["road"].Text());
  json["road"].Require(stages.has_value(), "the name of one of the roads");

  // Theme, icon and symbol are held by address, so they must stay in place for as long as the
  // config is used. Without a shortName, the name serves for both.
  RoadEventConfig event{.ID = json["id"].Text(),
                        .Duration = EventDuration::Read(json["duration"]),
                        .RoadTheme = &theme,
                        .IconSprite = theme.Get<const Sprite*>(AssetsCollectionKeys::road_event_icon),
                        .Name = texts.Read(json["name"]),
                        .ShortName = texts.Read(json.Find("shortName").value_or(json["name"])),
                        .Description = texts.Read(json["description"]),
                        .TargetCube = &content.Config().Symbols->Read(json["target"]),
                        .StageRequirements = {}};
  // WalkStages takes Stage(0) even for a total of 0, so an event can't do without a stage.
  for (const Json& stage : stages->Items(1)) {
    event.StageRequirements.push_back(RoadStageRequirement::Read(stage, content));
  }
  return event;
}

}  // namespace

RoadStageRequirement RoadStageRequirement::Read(const Json& json, const ContentReader& content) {
  json.Only({"target", "reward"});
  // A target of at least 1 keeps ProgressAt from dividing by zero.
  return {RemoteConfigEconomyAmount::Read(json["reward"], content), json["target"].Int(1, kLargestTarget)};
}

std::shared_ptr<ROADConfig> ROADConfig::Read(const Json& json, const ContentReader& content) {
  json.Only({"startingLevel", "roads", "events"});
  auto config = std::make_shared<ROADConfig>();
  config->StartingLevel = RemoteConfigStartingLevelNumber::Read(json["startingLevel"]);
  for (const Json& entry : json["events"].Items()) {
    RoadEventConfig event = ReadEvent(entry, json["roads"], content);
    // Run ids are built from the event's id, and SavedRunEvent returns the first event that
    // matches, so ids must differ. The check comes before the push, or the event would find
    // itself.
    entry["id"].Require(std::ranges::count(config->EventsConfigs, event.ID, &RoadEventConfig::ID) == 0,
                        "an id that no other event has");
    config->EventsConfigs.push_back(std::move(event));
  }
  return config;
}

}  // namespace Vaskel
