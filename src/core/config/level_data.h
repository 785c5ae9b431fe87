// What a level is made of: its time limit and its stages.
#pragma once

#include <chrono>
#include <vector>

#include "core/namespaces.h"

namespace pluck {
class Json;
}

namespace Vaskel {

class ContentReader;
struct ShapeBlueprint;

// Where the cubes fall after one is collected.
enum class GravityType { None = 0, Center = 1, Ground = 2 };

struct LevelStageConfiguration {
  // From the remote configuration; -1 for none.
  int AbTestId = -1;
  int SegmentId = -1;
  GravityType Gravity = GravityType::None;
  int TotalTrios = 0;
  int TimeTrios = 0;
  // How many symbols make two, three and four trios: all in the base skin, or in differing skins.
  int X2Base = 0, X2Skins = 0;
  int X3Base = 0, X3Skins = 0;
  int X4Base = 0, X4Skins = 0;
  // Chained cubes of tier 1 and tier 2.
  int ChainX1 = 0, ChainX2 = 0;
  int StickyPairs = 0;
  int Ice = 0;
  const ShapeBlueprint* Shape = nullptr;

  // TotalTrios follows from the shape.
  static LevelStageConfiguration Read(const Json& json, const ContentReader& content);

  // The trios of the symbols that are used more than once.
  int DescribedTrios() const {
    return 2 * (X2Base + X2Skins) + 3 * (X3Base + X3Skins) + 4 * (X4Base + X4Skins);
  }
  // The trios of the symbols that are used once.
  int Unique() const { return TotalTrios - TimeTrios - DescribedTrios(); }
  // The number of different symbols, without the time symbol.
  int TypesRequired() const { return Unique() + X2Base + X2Skins + X3Base + X3Skins + X4Base + X4Skins; }
};

struct LevelData {
  // What a level's duration may be, in the content and in a remote override.
  static constexpr std::chrono::seconds kShortestDuration{1}, kLongestDuration{3600};

  bool HardLevel = false;
  // For all its stages together.
  std::chrono::seconds Duration{60};
  // At least one.
  std::vector<LevelStageConfiguration> Stages;

  static LevelData Read(const Json& json, const ContentReader& content);
};

}  // namespace Vaskel
