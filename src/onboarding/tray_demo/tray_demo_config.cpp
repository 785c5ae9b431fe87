/*
 * Reads the demonstration's settings and refuses those that don't fit the fixed script in the
 * header. The limits are computed from the script's own tables, so a change there moves the checks
 * along with it. The symbols and the game's displayer configuration must already be loaded, as
 * both are dereferenced here.
 */
#include "onboarding/tray_demo/tray_demo_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "board/blueprint/shape_library.h"
#include "board/symbols/symbol_library.h"
#include "core/config/content_reader.h"

namespace Vaskel {

std::shared_ptr<TrayDemoConfig> TrayDemoConfig::Read(const Json& json, const ContentReader& content) {
  json.Only({"shape", "symbols", "cubeFlySpeed"});
  auto config = std::make_shared<TrayDemoConfig>();

  config->Shape = ReadShapeBlueprint("tray_demo", json["shape"]);
  const auto cubes = static_cast<std::size_t>(config->Shape.GetArray().TotalPieces);
  // The highest index used is 9, so at least 10 cubes are needed; the 16 faces set the upper
  // limit.
  const std::size_t fewest = std::max(std::ranges::max(kPlacedCubes), std::ranges::max(kTappedCubes)) + 1;
  json["shape"].Require(cubes >= fewest && cubes <= entriesOrder.size(),
                        fmt::format("a shape of {} to {} cubes", fewest, entriesOrder.size()));

  for (const Json& name : json["symbols"].Items())
    config->Symbols.push_back(&content.Config().Symbols->Read(name));
  // The highest symbol index is 5, which makes 6 kinds. The set catches repeats: six names with
  // one given twice leave five different symbols and are refused.
  const std::size_t kinds = std::ranges::max(entriesOrder, {}, &Face::SymbolIndex).SymbolIndex + 1;
  const std::set different(config->Symbols.begin(), config->Symbols.end());
  json["symbols"].Require(config->Symbols.size() == kinds && different.size() == kinds,
                          fmt::format("{} different symbols", kinds));

  // A copy, so the flight speed set next doesn't reach the game's own board.
  config->Board = *content.Config().ShapeDisplayerConfig;
  config->Board.CubeFlySpeed = json["cubeFlySpeed"].Float(1);
  return config;
}

}  // namespace Vaskel
