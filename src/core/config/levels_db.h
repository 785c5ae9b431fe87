// The level table: its first levels are played once, and the rest repeat for ever.
#pragma once

#include <memory>
#include <vector>

#include "core/config/level_data.h"

namespace Vaskel {

struct LevelRecord {
  // The remote overrides rewrite it in place.
  LevelData& Level;
  // Its position in the table.
  int DbIndex;
};

class LevelsDBScriptableObject {
 public:
  int FixedLevels = 20;
  // More than FixedLevels.
  std::vector<LevelData> Levels;
  // What a large stage regroups into when it is nearly cleared.
  const ShapeBlueprint* LateRegroupShape = nullptr;

  static std::shared_ptr<LevelsDBScriptableObject> Read(const Json& json, const ContentReader& content);

  LevelRecord GetLevel(int index);
};

}  // namespace Vaskel
