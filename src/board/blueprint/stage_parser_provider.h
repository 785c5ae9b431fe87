// Runs a blueprint step through the parser of its kind.
#pragma once

#include <memory>

#include "board/blueprint/shape_parsers.h"

namespace Vaskel {

// Both operations throw std::out_of_range for a step whose kind is not a member of its enumeration.
class StageParserProvider {
 public:
  static void Parse(const BlueprintStage& stage, const PutCube& putCube);
  static Vec3Int GetLengths(const BlueprintStage& stage);

 private:
  // Null for the basic shape None, which adds nothing.
  static std::unique_ptr<IShapeParser> GetParser(const BlueprintStage& stage);
};

}  // namespace Vaskel
