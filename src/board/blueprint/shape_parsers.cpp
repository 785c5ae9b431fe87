/*
 * Turns each kind of blueprint step into calls of putCube, one for each cell it adds or removes.
 * The parsers hold no state, and the callback decides what a cell means: ShapeBlueprint::GetArray
 * fills a grid and returns null, while a callback that returns cubes gets those of an edited step
 * marked.
 */
#include "board/blueprint/shape_parsers.h"

#include "board/blueprint/shape_blueprint.h"
#include "board/blueprint/shape_data_serializer.h"

namespace Vaskel {
namespace {

constexpr int kAddDigit = 1;

// Adds the cells of a box of `size` for which `isInside` holds, at the step's offset.
void AddSolid(const BlueprintStage& stage, const PutCube& putCube, Vec3Int size, auto isInside) {
  const Vec3Int offset(stage.OffsetX, stage.OffsetY, stage.OffsetZ);
  for (const Vec3Int cell : CellRange(size)) {
    if (!isInside(cell)) continue;
    // The offset is added only here, so isInside works in the solid's own coordinates, from 0.
    IPreviewCube* cube = putCube(cell + offset, true);
    if (cube && stage.Edit) cube->ShowAsSource(false);
  }
}

}  // namespace

Vec3Int IShapeParser::GetLengths(const BlueprintStage&) const {
  return Vec3Int(ShapeBlueprint::MAX_LEN - 1);
}

void BasicBoxParser::Parse(const BlueprintStage& stage, const PutCube& putCube) const {
  AddSolid(stage, putCube, {stage.X, stage.Y, stage.Z}, [](Vec3Int) { return true; });
}

void BasicPyramidParser::Parse(const BlueprintStage& stage, const PutCube& putCube) const {
  AddSolid(stage, putCube, {stage.X, stage.Y, stage.Z}, [&stage](Vec3Int cell) {
    const auto isInLayer = [&](int position, int length) {
      // Each side shrinks with height, rounded down. For a length of 5 and a height of 3 the
      // insets are 0, 1 and 2, so the layers are 5, 3 and 1 wide. A layer is empty once twice its
      // inset reaches the length.
      const int inset = cell.y * (length - 1) / (stage.Y + 1);
      return position >= inset && position < length - inset;
    };
    return isInLayer(cell.x, stage.X) && isInLayer(cell.z, stage.Z);
  });
}

void BasicSphereParser::Parse(const BlueprintStage& stage, const PutCube& putCube) const {
  const int radius = stage.Radius;
  // The box is one cell wider than the diameter, so that it has a middle cell. The comparison is
  // strict: radius 0 gives no cubes, radius 1 gives one, and radius 2 is 3 cubes across.
  AddSolid(stage, putCube, Vec3Int(2 * radius + 1), [radius](Vec3Int cell) {
    const Vec3Int d = cell - radius;
    return d.x * d.x + d.y * d.y + d.z * d.z < radius * radius;
  });
}

void ManualParser::Parse(const BlueprintStage& stage, const PutCube& putCube) const {
  const Grid<int> points = ShapeDataSerializer::StringToArray(stage.ManualPoints);
  for (const Vec3Int cell : points.Cells()) {
    if (points[cell] == 0) continue;
    // Zeros are skipped above, so every digit other than 1 removes.
    IPreviewCube* cube = putCube(cell, points[cell] == kAddDigit);
    if (cube && stage.Edit) cube->ShowAsSource(true);
  }
}

void SectionRepeatParser::Parse(const BlueprintStage& stage, const PutCube& putCube) const {
  const Grid<int> section = ShapeDataSerializer::StringToArray(stage.SectionSource);
  for (int repetition = 0; repetition < stage.ExtrudeZ; ++repetition) {
    for (const Vec3Int cell : section.Cells()) {
      if (section[cell] == 0) continue;
      // Copies follow one another without a gap: with a depth of 2 and an offset of 1, layer 1 of
      // repetition 2 lands on 1 + 1 + 4 = 6.
      const int along = cell.z + stage.OffsetZ + repetition * section.Size().z;
      IPreviewCube* cube = putCube(GetRotatedCoords({cell.x, cell.y, along}, stage.Direction), true);
      // Only the first copy is marked, with the current layer told apart from the rest.
      if (cube && stage.Edit && repetition == 0) cube->ShowAsSource(cell.z == stage.CurrentLayerZ);
    }
  }
}

Vec3Int SectionRepeatParser::GetLengths(const BlueprintStage& stage) const {
  // A 4 by 3 by 2 section laid 3 times gives (4, 3, 6), in the section's own axes and without
  // OffsetZ.
  return ShapeDataSerializer::StringToArray(stage.SectionSource).Size() * Vec3Int(1, 1, stage.ExtrudeZ);
}

// Turns by swapping two axes: (1, 2, 5) becomes (1, 5, 2) for Up and (5, 2, 1) for Right.
Vec3Int SectionRepeatParser::GetRotatedCoords(Vec3Int cell, Direction direction) {
  switch (direction) {
    case Direction::Up: return {cell.x, cell.z, cell.y};
    case Direction::Right: return {cell.z, cell.y, cell.x};
    default: return cell;
  }
}

}  // namespace Vaskel
