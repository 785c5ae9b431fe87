// Says whether a stage can be played: for the level table as it loads, and for remote overrides.
#pragma once

#include <optional>
#include <string>

#include "board/symbols/symbols_db_scriptable_object.h"

namespace Vaskel {

struct LevelStageConfiguration;
struct ShapeBlueprint;

// Nothing when the stage's trios fill its shape exactly, can be dealt from `pool`, and any regroup stays in
// the grid. Otherwise what is wanted, worded to follow "expected": "14 trios for the 42 cubes of 'boot'".
std::optional<std::string> FindStageFault(const LevelStageConfiguration& stage, const SymbolsDBSet& pool,
                                          const ShapeBlueprint& regroupShape);

}  // namespace Vaskel
