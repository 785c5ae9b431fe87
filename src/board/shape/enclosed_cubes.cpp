#include "board/shape/enclosed_cubes.h"

#include <array>
#include <bitset>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "engine/render/cube_renderer.h"

namespace Vaskel {
namespace {

// The grid with an empty cell on every side, one bit for each cell: a step to a neighbour is then a shift.
constexpr int kSide = ShapeBlueprint::MAX_LEN + 2;
using CellBits = std::bitset<std::size_t{kSide} * kSide * kSide>;

constexpr int StrideOf(Vec3Int step) {
  return (step.x * kSide + step.y) * kSide + step.z;
}

std::size_t BitOf(Vec3Int cell) {
  return static_cast<std::size_t>(StrideOf(cell + 1));
}

// Half of the 18 cells that share a face or an edge with a cell. The others lie opposite.
// clang-format off
constexpr std::array<Vec3Int, 9> kSteps{{
    {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
    {1, 1, 0}, {1, -1, 0}, {1, 0, 1}, {1, 0, -1}, {0, 1, 1}, {0, 1, -1},
}};
// clang-format on

// In cubes, squared. Tweens end a rounding error away from their targets.
constexpr float kRestTolerance = 1e-4f;

bool IsNear(Vec3 a, Vec3 b) {
  return glm::dot(a - b, a - b) < kRestTolerance;
}

bool Fills(const CubeElement& cube, Vec3 cellPosition) {
  const Node& picture = cube.Renderer().GetNode();
  return IsNear(cube.Tr().LocalPosition(), cellPosition) && IsNear(cube.Tr().LocalScale(), Vec3(1)) &&
         IsNear(picture.LocalScale(), Vec3(1));
}

}  // namespace

void EnclosedCubes::Update(const ShapeDisplayer& board) {
  if (_atRest && board.Revision() == _revision) return;
  _revision = board.Revision();
  _atRest = true;
  if (board.CubesLeft() == 0) return;

  CellBits filled;
  for (const Handle<CubeElement>& cube : board.CubesArray()) {
    if (!cube) continue;
    // A glowing cube swells and shrinks for as long as it glows, and fills its cell at none of those moments.
    const bool fills = !cube->IsHighlighted() && Fills(*cube, board.GetLocalPosition(cube->Coords()));
    filled[BitOf(cube->Coords())] = fills;
    if (cube->IsInMotion() || !(fills || cube->IsHighlighted())) _atRest = false;
  }
  CellBits enclosed = filled;
  for (const Vec3Int step : kSteps) {
    const auto stride = static_cast<std::size_t>(StrideOf(step));
    enclosed &= (filled << stride) & (filled >> stride);
  }
  for (const Handle<CubeElement>& cube : board.CubesArray()) {
    if (cube) cube->Renderer().Enclosed = enclosed[BitOf(cube->Coords())];
  }
}

}  // namespace Vaskel
