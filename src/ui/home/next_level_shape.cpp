/*
 * Builds the shape of the level's last stage out of cubes and turns it slowly. ShowNextLevel
 * replaces the cubes when the level index has changed, AddCubes places them and measures their
 * reach, and OnUpdate scales the shape by that reach to fit the node. Tilt and scale sit on the
 * outer node and the turn on the inner one, so the shape spins about its own tilted axis.
 */
#include "ui/home/next_level_shape.h"

#include <algorithm>
#include <cmath>

#include "board/blueprint/shape_blueprint.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/symbols/symbols_db_scriptable_object.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/base/random.h"
#include "engine/render/cube_renderer.h"
#include "engine/render/draw_layer.h"

namespace Vaskel {
namespace {

constexpr float kTilt = 22;
constexpr float kFirstTurn = 25;
constexpr float kDegreesPerSecond = 14;
// In canvas units, so that a small shape isn't blown up.
constexpr float kLargestCube = 150;

}  // namespace

void NextLevelShape::OnBuild() {
  GetNode().Add<DrawLayer>();
  // Scale 0 keeps the shape out of sight until OnUpdate has found the one that fits.
  _tilted = &GetNode().AddChild("Tilted").SetLocalRotation(FromEuler({-kTilt, 0, 0})).SetLocalScale(0);
}

void NextLevelShape::OnStart() {
  Get<PlayerData>().LevelIndexData.Subscribe(this, &NextLevelShape::ShowNextLevel);
}

void NextLevelShape::ShowNextLevel() {
  const int levelIndex = Get<PlayerData>().LevelIndexData.Value();
  // A change that comes while the view is inactive isn't recorded, so the next OnEnable still sees
  // a new index and builds the shape.
  if (!IsActiveAndEnabled() || levelIndex == _shownLevelIndex) return;
  _shownLevelIndex = levelIndex;
  _turn = kFirstTurn;
  if (_cubes) _cubes->Destroy();
  _cubes = _tilted->AddChild("Cubes");
  AddCubes(*Get<GameConfiguration>().LevelsDB->GetLevel(levelIndex).Level.Stages.back().Shape, levelIndex);
}

void NextLevelShape::AddCubes(const ShapeBlueprint& shape, int levelIndex) {
  const ExpandedShape expanded = shape.GetArray();
  // Halved as floats: cells 0 and 1 have their middle at 0.5, not at 0.
  const Vec3 middle = Vec3(expanded.Min + expanded.Max) / 2.0f;
  const SymbolList& symbols = Get<GameConfiguration>().SymbolsDB->GetPool(levelIndex);
  // Seeded with the level, so the same level picks the same faces again.
  RandomStream faces(static_cast<std::uint64_t>(levelIndex));
  const float tilt = glm::radians(kTilt);

  _reach = Vec2(0);
  for (const Vec3Int cell : expanded.Array.Cells()) {
    if (expanded.Array[cell] != Occupancy::Cube) continue;
    const Vec3 position = Vec3(cell) - middle;
    auto& cube = _cubes->AddChild("Cube").SetLocalPosition(position).Add<CubeRenderer>();
    cube.Face = faces.Pick(symbols)->FaceImageSkins.front().FaceImage;

    // The cube's corner farthest from the middle. For a cube at (1, 0, 1) it is (1.5, 0.5, 1.5):
    // it sweeps a circle of radius 2.12, and the tilt of 22 degrees makes its height 0.46 + 0.79,
    // about 1.26.
    const Vec3 corner = glm::abs(position) + 0.5f;
    const float radius = std::hypot(corner.x, corner.z);
    _reach = glm::max(_reach, Vec2(radius, corner.y * std::cos(tilt) + radius * std::sin(tilt)));
  }
}

void NextLevelShape::OnUpdate() {
  const Vec2 fit = GetNode().Size() / (2.0f * _reach);
  _tilted->SetLocalScale(std::min({fit.x, fit.y, kLargestCube}));
  _turn = std::fmod(_turn + kDegreesPerSecond * Time::Delta().count(), 360.0f);
  _cubes->SetLocalRotation(AngleAxis(_turn, kUp));
}

}  // namespace Vaskel
