// How the board keeps its grid true while cubes leave, return and fall.
#include <fmt/format.h>

#include <array>
#include <map>
#include <span>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_info.h"
#include "board/shape/camera_handler.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/symbols/symbols_distributor.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "engine/animation/camera_shaker.h"
#include "engine/base/log.h"
#include "engine/render/cube_renderer.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel {
namespace {

// clang-format off
constexpr std::array<Vec3Int, 14> kNeighbourSteps{{
    {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},
    {-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0},
    {0, 1, 1}, {0, 1, -1}, {0, -1, 1}, {0, -1, -1},
}};
// clang-format on

constexpr Seconds kDestroyShakeTime = 0.5s;
constexpr float kDestroyShakeAmplitude = 0.2f;
constexpr float kDestroyShakeFrequency = 9;
constexpr Seconds kDestroyEffectTime = 1s;

}  // namespace

// The bounds test lets callers step off the edge of the grid without checking first.
CubeElement* ShapeDisplayer::CubeAt(Vec3Int coords) const {
  return _cubesArray.Contains(coords) ? _cubesArray[coords].Get() : nullptr;
}

CubeList ListCubes(const CubeGrid& grid) {
  CubeList cubes;
  for (const Handle<CubeElement>& cube : grid) {
    if (cube) cubes.push_back(cube.Get());
  }
  return cubes;
}

void ShapeDisplayer::IterateNeighbours(Vec3Int coords, const std::function<void(CubeElement&)>& action,
                                       bool directOnly) {
  const auto& board = Get<ShapeDisplayer>();
  // The table lists the steps across a face first, so directOnly just takes a shorter run of it.
  // Keep that order when changing the table.
  const std::size_t count = directOnly ? CubeElement::kFaceCount : kNeighbourSteps.size();
  for (const Vec3Int step : std::span(kNeighbourSteps).first(count)) {
    if (CubeElement* neighbour = board.CubeAt(coords + step)) action(*neighbour);
  }
}

int ShapeDisplayer::CountSimilarNeighbours(Vec3Int coords, const DistributionEntry& entry) {
  int count = 0;
  IterateNeighbours(coords, [&](const CubeElement& neighbour) {
    if (CubeElementExtensions::Matches(neighbour, entry.SymbolDefinition, entry.SkinIndex)) ++count;
  });
  return count;
}

void ShapeDisplayer::UpdateOpenFaces(CubeElement& cube, bool added) {
  cube.OpenFaces = CubeElement::kFaceCount;
  IterateNeighbours(cube.Coords(), [&](CubeElement& neighbour) {
    neighbour.OpenFaces += added ? -1 : 1;
    if (added) --cube.OpenFaces;
  });
}

// The cube keeps its Coords after leaving the grid, and ReparentCube uses them to put it back.
void ShapeDisplayer::RemoveCube(CubeElement& cube) {
  SetCell(cube.Coords(), nullptr);
  _gravityHandler.AppendRemovePosition(cube.Coords());
  UpdateOpenFaces(cube, false);
  // Out of the shape, the cube must no longer count as enclosed by its old neighbours.
  cube.Renderer().Enclosed = false;
  --_cubesLeft;
}

// The cell must be empty: SetCell would overwrite a cube that stood there, while _cubesLeft went
// on counting it.
void ShapeDisplayer::ReparentCube(CubeElement& cube) {
  SetCell(cube.Coords(), cube);
  cube.Tr().SetParent(*_holder);
  cube.SetupForShape();
  UpdateOpenFaces(cube, true);
  ++_cubesLeft;
}

// There is no bounds test here, so coords must lie inside the grid.
void ShapeDisplayer::SetCell(Vec3Int coords, Handle<CubeElement> cube) {
  ++_revision;
  _cubesArray[coords] = std::move(cube);
}

// Only the cells are emptied. The cubes' nodes and _cubesLeft are dealt with in Reset.
void ShapeDisplayer::ResetArray() {
  ++_revision;
  _cubesArray = CubeGrid(_cubesArray.Size());
}

Task<> ShapeDisplayer::TryCollectCube(Handle<CubeElement> cube, TrayCollectBehaviour collectBehaviour) {
  // A power-up sends its cubes one by one, and the stage may have been left meanwhile.
  if (!cube || CubeAt(cube->Coords()) != cube.Get()) co_return;
  if (co_await cube->TryCollect(*cube, collectBehaviour)) ApplyGravity();
}

void ShapeDisplayer::TryDestroyCube(CubeElement& cube, const Prefab& destroyFx) {
  Get<CameraHandler>().CameraShaker().Shake(kDestroyShakeTime, kDestroyShakeAmplitude,
                                            kDestroyShakeFrequency);
  Get<FixedEffectsHolder>().SpawnEffect(destroyFx, cube.Tr().Position(), kDestroyEffectTime);
  // Gravity has to find the cell already empty. The node goes last, because the effect and
  // RemoveCube still read the cube.
  RemoveCube(cube);
  ApplyGravity();
  cube.Tr().Destroy();
}

void ShapeDisplayer::ApplyGravity() {
  if (!IsRegrouped) _gravityHandler.ApplyGravity(_gravity);
}

// Walks from toCoords against the direction, so each move frees the cell that the next cube needs.
// Going down to y = 0 with cubes at 1, 2 and 4, it moves 1 to 0, 2 to 1 and 4 to 3: one cell each,
// with the gap kept.
void ShapeDisplayer::ShiftCubes(Vec3Int toCoords, Direction maxDirection, int mark) {
  const Vec3Int step = UnitStep(maxDirection);
  for (Vec3Int to = toCoords; _cubesArray.Contains(to) && _cubesArray.Contains(to - step); to -= step) {
    CubeElement* cube = CubeAt(to - step);
    if (!cube || CubeAt(to)) continue;
    // A cube held in place ends the walk, so those behind it stay as well.
    if (!cube->ObstacleInfo->AllowGravity()) return;
    MoveCube(*cube, to, mark);
  }
}

void ShapeDisplayer::MoveCube(CubeElement& cube, Vec3Int to, int mark) {
  const Vec3Int from = cube.Coords();
  SetCell(from, nullptr);
  // Has to come before Place, as the old neighbours are found by the old Coords. The second call,
  // after Place, finds the new ones.
  UpdateOpenFaces(cube, false);
  _tray->UpdateOccupiedCoords(to, from);
  cube.Place(to);
  SetCell(to, cube);
  UpdateOpenFaces(cube, true);
  // The grid already holds the new cell at this point, and only the cube's look catches up, so
  // game logic need not wait for the animation.
  cube.AnimateGravityMove(GetLocalPosition(to), _config->CubeShapeCubes);
  cube.Mark = mark;
}

// Call it only once every cube has its face, since the symbol is read without a test for null. The
// counts come out sorted by name, then by skin.
void ShapeDisplayer::LogState() const {
  std::map<std::pair<std::string_view, int>, int> counts;
  for (const CubeElement* cube : GetCubesList())
    ++counts[{cube->LinkedSymbol()->Name, cube->LinkedSkinIndex()}];
  Log::Info("=====");
  for (const auto& [kind, count] : counts) {
    Log::Info(fmt::format("{0}  skin: {1} - {2}", kind.first, kind.second, count));
  }
}

}  // namespace Vaskel
