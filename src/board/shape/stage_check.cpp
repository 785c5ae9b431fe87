/*
 * Tests a stage against its shape, its symbol pool and the regroup shape, and returns the wording
 * for the first rule it breaks. The order matters: the shape must exist before its cubes are
 * counted, and the counts must be in range before they are multiplied or summed. The pool comes
 * last, when the group counts are known to fit the stage.
 */
#include "board/shape/stage_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/shape/late_shape_regrouping.h"
#include "board/symbols/symbols_distributor.h"
#include "board/symbols/trio.h"
#include "core/config/level_data.h"

namespace Vaskel {
namespace {

bool RegroupStaysInGrid(const ShapeBlueprint& regroupShape) {
  const ExpandedShape shape = regroupShape.GetArray();
  return std::ranges::all_of(LateShapeRegrouping::TargetCells(shape),
                             [&](Vec3Int cell) { return shape.Array.Contains(cell); });
}

// The needs add up, since a symbol serves one group. With two X4Skins and three X3Skins groups,
// two symbols need at least 4 skins and five need at least 3, the first two among them.
std::optional<std::string> FindPoolFault(const LevelStageConfiguration& stage, const SymbolsDBSet& pool) {
  // The groups with most skins choose first, and whatever suits them suits the later ones too.
  const std::pair<int, int> needs[] = {{4, stage.X4Skins},
                                       {3, stage.X4Skins + stage.X3Skins},
                                       {2, stage.X4Skins + stage.X3Skins + stage.X2Skins},
                                       {1, stage.TypesRequired()}};
  for (const auto& [skins, needed] : needs) {
    const auto found = std::ranges::count_if(
        pool.SymbolsSet, [&](const auto* symbol) { return pool.SkinsInPlay(*symbol) >= skins; });
    if (found >= needed) continue;
    const std::string kind = skins > 1 ? fmt::format("symbols with {} skins", skins) : "symbols";
    return fmt::format("no more than the pool's {} {}, where the stage needs {}", found, kind, needed);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindStageFault(const LevelStageConfiguration& stage, const SymbolsDBSet& pool,
                                          const ShapeBlueprint& regroupShape) {
  if (!stage.Shape) return "a shape";
  const int cubes = stage.Shape->GetArray().TotalPieces;
  // This comes first, so that no sum below can overflow.
  for (const int count :
       {stage.TotalTrios, stage.TimeTrios, stage.X2Base, stage.X2Skins, stage.X3Base, stage.X3Skins,
        stage.X4Base, stage.X4Skins, stage.ChainX1, stage.ChainX2, stage.StickyPairs, stage.Ice}) {
    if (count < 0 || count > cubes) return fmt::format("counts from 0 to {}", cubes);
  }
  // 13 trios for 42 cubes fail, as they fill 39, and the message asks for 14.
  if (cubes == 0 || stage.TotalTrios * kTrio != cubes) {
    return fmt::format("{} trios for the {} cubes of '{}'", cubes / kTrio, cubes, stage.Shape->Name);
  }
  if (stage.Unique() < 0) return fmt::format("time trios and groups that fit in {} trios", stage.TotalTrios);
  // Smaller shapes skip the test, so a regroup shape that leaves the grid doesn't fail them.
  if (cubes >= LateShapeRegrouping::kMinInitialPieces && !RegroupStaysInGrid(regroupShape)) {
    return fmt::format("a regroup into '{}' that stays in the grid", regroupShape.Name);
  }
  return FindPoolFault(stage, pool);
}

}  // namespace Vaskel
