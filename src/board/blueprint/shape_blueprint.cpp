/*
 * Expands a blueprint into a grid of cells by running its active steps through their parsers,
 * while keeping the piece count, coordinate sum and bounds in step with the cells.
 */
#include "board/blueprint/shape_blueprint.h"

#include <fmt/format.h>

#include <stdexcept>

#include "board/blueprint/stage_parser_provider.h"

namespace Vaskel {
namespace {

void AddCube(ExpandedShape& shape, Vec3Int cell) {
  // Skips cells already filled, so overlaps count once, and removed cells, so they stay removed.
  if (shape.Array[cell] != Occupancy::Empty) return;
  shape.Array[cell] = Occupancy::Cube;
  ++shape.TotalPieces;
  shape.SummedCoords += cell;
  shape.Min = glm::min(shape.Min, cell);
  shape.Max = glm::max(shape.Max, cell);
}

void RemoveCube(ExpandedShape& shape, Vec3Int cell) {
  if (shape.Array[cell] == Occupancy::Cube) {
    --shape.TotalPieces;
    shape.SummedCoords -= cell;
  }
  // Marked even if no cube was there, which blocks later adds.
  shape.Array[cell] = Occupancy::Removed;
}

}  // namespace

ExpandedShape ShapeBlueprint::GetArray() const {
  // Min starts past the last cell, 9, so the first cube lowers it.
  ExpandedShape shape{.Array = Grid<Occupancy>(Vec3Int(MAX_LEN)), .Min = Vec3Int(MAX_LEN)};
  const PutCube putCube = [&shape](Vec3Int cell, bool isAdd) {
    if (!shape.Array.Contains(cell)) {
      throw std::out_of_range(fmt::format("({}, {}, {}) is outside the grid", cell.x, cell.y, cell.z));
    }
    isAdd ? AddCube(shape, cell) : RemoveCube(shape, cell);
    return nullptr;
  };
  for (const BlueprintStage& stage : Stages) {
    if (stage.Active) StageParserProvider::Parse(stage, putCube);
  }
  return shape;
}

}  // namespace Vaskel
