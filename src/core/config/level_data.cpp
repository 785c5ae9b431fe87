/*
 * Turns the JSON of one level into a LevelData, reading its stages in order. A stage's shape
 * decides how many trios there are, and the symbol counts then share them out. Whatever they leave
 * over becomes symbols used once.
 */
#include "core/config/level_data.h"

#include <fmt/format.h>

#include "board/blueprint/shape_blueprint.h"
#include "board/symbols/trio.h"
#include "core/config/content_reader.h"

namespace Vaskel {

LevelStageConfiguration LevelStageConfiguration::Read(const Json& json, const ContentReader& content) {
  json.Only({"shape", "gravity", "timeTrios", "x2Base", "x2Skins", "x3Base", "x3Skins", "x4Base", "x4Skins",
             "chainX1", "chainX2", "stickyPairs", "ice"});
  LevelStageConfiguration stage;
  stage.Shape = &content.Shape(json["shape"]);
  // The shape is looked up first, since its cube count bounds every count below.
  const int cubes = stage.Shape->GetArray().TotalPieces;
  stage.TotalTrios = cubes / kTrio;
  if (const auto gravity = json.Find("gravity")) {
    stage.Gravity = gravity->OneOf<GravityType>(
        {{"None", GravityType::None}, {"Center", GravityType::Center}, {"Ground", GravityType::Ground}});
  }
  const auto count = [&](std::string_view field) {
    const auto value = json.Find(field);
    return value ? value->Int(0, cubes) : 0;
  };
  stage.TimeTrios = count("timeTrios");
  stage.X2Base = count("x2Base");
  stage.X2Skins = count("x2Skins");
  stage.X3Base = count("x3Base");
  stage.X3Skins = count("x3Skins");
  stage.X4Base = count("x4Base");
  stage.X4Skins = count("x4Skins");
  stage.ChainX1 = count("chainX1");
  stage.ChainX2 = count("chainX2");
  stage.StickyPairs = count("stickyPairs");
  stage.Ice = count("ice");
  // Ten trios with timeTrios 1, x2Base 2 and x3Base 1 leave 10 - 1 - 4 - 3 = 2 symbols used once.
  // A negative result means that the counts ask for more trios than the shape has. Chains, sticky
  // pairs and ice take up no trios, so they don't enter the sum.
  json.Require(stage.Unique() >= 0,
               fmt::format("symbols for at most the shape's {} trios", stage.TotalTrios));
  return stage;
}

LevelData LevelData::Read(const Json& json, const ContentReader& content) {
  json.Only({"hard", "duration", "stages"});
  LevelData level;
  level.HardLevel = json.BoolOr("hard", false);
  level.Duration = std::chrono::seconds(json["duration"].Int(static_cast<int>(kShortestDuration.count()),
                                                             static_cast<int>(kLongestDuration.count())));
  for (const Json& stage : json["stages"].Items(1)) {
    level.Stages.push_back(LevelStageConfiguration::Read(stage, content));
  }
  return level;
}

}  // namespace Vaskel
