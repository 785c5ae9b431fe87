/*
 * Chooses a parser from a step's type and, for a basic shape, from its solid, and forwards the
 * call to it. A fresh parser is made for each call and dropped afterwards, so nothing carries over
 * between steps.
 */
#include "board/blueprint/stage_parser_provider.h"

#include <stdexcept>

namespace Vaskel {

void StageParserProvider::Parse(const BlueprintStage& stage, const PutCube& putCube) {
  // No parser means no cells, and putCube is not called.
  if (const auto parser = GetParser(stage)) parser->Parse(stage, putCube);
}

Vec3Int StageParserProvider::GetLengths(const BlueprintStage& stage) {
  const auto parser = GetParser(stage);
  return parser ? parser->GetLengths(stage) : Vec3Int(0);
}

std::unique_ptr<IShapeParser> StageParserProvider::GetParser(const BlueprintStage& stage) {
  switch (stage.Type) {
    case BlueprintStageType::SectionRepeat: return std::make_unique<SectionRepeatParser>();
    case BlueprintStageType::Manual: return std::make_unique<ManualParser>();
    case BlueprintStageType::BasicShape:
      switch (stage.BasicShapeType) {
        case BasicShapeType::None: return nullptr;
        case BasicShapeType::Box: return std::make_unique<BasicBoxParser>();
        case BasicShapeType::Sphere: return std::make_unique<BasicSphereParser>();
        case BasicShapeType::Pyramid: return std::make_unique<BasicPyramidParser>();
      }
  }
  // An unlisted solid also arrives here, because the inner switch ends without a return. A case
  // added after BasicShape would catch it instead.
  throw std::out_of_range("unknown kind of blueprint step");
}

}  // namespace Vaskel
