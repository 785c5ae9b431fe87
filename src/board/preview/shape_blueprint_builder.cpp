/*
 * Turns the stored blueprint into preview cubes, at most one per cell. A new blueprint only raises
 * a flag, which the next update clears as it redraws. Redrawing destroys the old cubes, then has
 * each active stage's parser ask for cubes cell by cell.
 */
#include "board/preview/shape_blueprint_builder.h"

#include <algorithm>
#include <utility>

#include "board/blueprint/stage_parser_provider.h"
#include "board/preview/cube_interactor.h"
#include "core/tools/extentions.h"

namespace Vaskel {
namespace {

constexpr float kLatticePitch = 1.1f;
constexpr float kCubeWidth = 1;

}  // namespace

void ShapeBlueprintBuilder::OnBuild() {
  _cubesHolder = &GetNode().AddChild("Cubes");
}

void ShapeBlueprintBuilder::SetBlueprint(ShapeBlueprint shapeBlueprint) {
  _shapeBlueprint = std::move(shapeBlueprint);
  _redraw = true;
}

void ShapeBlueprintBuilder::OnUpdate() {
  if (_shapeBlueprint && std::exchange(_redraw, false)) Redraw();
}

void ShapeBlueprintBuilder::Redraw() {
  if (!_shapeBlueprint) return;
  Extentions::DestroyChildren(*_cubesHolder);
  // Filled before any stage is parsed, since PutCube looks up each cell here.
  _array = _shapeBlueprint->GetArray().Array;
  _tiles = Grid<Handle<CubeInteractor>>(_array.Size());
  for (const BlueprintStage& stage : _shapeBlueprint->Stages) {
    if (stage.Active) StageParserProvider::Parse(stage, [this](Vec3Int cell, bool) { return PutCube(cell); });
  }
}

CubeInteractor* ShapeBlueprintBuilder::PutCube(Vec3Int cell) {
  if (_array[cell] == Occupancy::Removed) return nullptr;
  // A cell asked for again gets the cube already there.
  if (!_tiles[cell]) {
    Node& node = _cubesHolder->AddChild("Cube").SetPosition(GetPositionForIndex(cell).Position);
    _tiles[cell] = node.Add<CubeInteractor>(cell);
  }
  return _tiles[cell].Get();
}

const BlueprintStage* ShapeBlueprintBuilder::GetStageStage(BlueprintStageType type) const {
  if (!_shapeBlueprint) return nullptr;
  const auto found = std::ranges::find(_shapeBlueprint->Stages, type, &BlueprintStage::Type);
  // Points into the stored blueprint, so it must not be kept past the next SetBlueprint.
  return found == _shapeBlueprint->Stages.end() ? nullptr : &*found;
}

ShapeBlueprintBuilder::LatticePlace ShapeBlueprintBuilder::GetPositionForIndex(Vec3Int index) {
  // Cell (2, 0, 1) lies at (2.2, 0, 1.1), which leaves 0.1 between cubes.
  return {Vec3(index) * kLatticePitch, kCubeWidth};
}

}  // namespace Vaskel
