// How the board builds a stage and brings it on.
#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/obstacle_placement.h"
#include "board/shape/camera_handler.h"
#include "board/shape/shape_analyzer.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/shape/shape_input_handler.h"
#include "board/symbols/symbols_distributor.h"
#include "board/symbols/trio.h"
#include "board/tray/tray.h"
#include "core/audio/sound_manager.h"
#include "core/config/level_data.h"
#include "core/flow/game_mode_layer.h"
#include "core/services/game_service_locator.h"
#include "core/tools/sorting.h"
#include "economy/combo/combo_box_system.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "features/road/road_system.h"

namespace Vaskel {
namespace {

// Until there is a combo meter, the shape sits lower and leaves the lessons room above it.
constexpr float kHeightWithoutComboMeter = -0.8f;

// Three of every five trios of an early level lie side by side.
constexpr int kAdjacentTrios = 3;
constexpr int kAdjacentOutOf = 5;

constexpr float kIntroTurn = 150;
constexpr Seconds kIntroTime = 1s;

// The cubes appear in shells round the centre, each a little above or below its cell.
constexpr Seconds kShellDelay = 0.05s;
constexpr int kShellThickness = 3;  // In squared cells.
constexpr float kDelaySpread = 0.2f;
constexpr float kDropHeight = 2;
constexpr Seconds kDropTime = 0.3s;

// Passes 1 before it settles: at three quarters of the time, the turn stands at 1.02, which is 3
// degrees beyond the end of a 150 degree turn.
Curve IntroEasing() {
  return {{0, 0}, {0.25f, 0.62f}, {0.5f, 0.93f}, {0.75f, 1.02f}, {1, 1}};
}

// The cube reaches its cell at 0.58 of the time, springs back by 0.08 of the drop, 0.16 for a
// height of 2, and settles.
Curve SingleBounceCurve() {
  return {{0, 0}, {0.3f, 0.4f}, {0.58f, 1}, {0.78f, 0.92f}, {1, 1}};
}

}  // namespace

void ShapeDisplayer::Display() {
  Display(GameModeLayer::Get().GenerateShape());
}

// InstantiateCubes must have run first: it makes the distributor that deals here and sets the
// centre from which the intro measures its shells.
void ShapeDisplayer::Display(GeneratedShape shape) {
  _abTestId = shape.LevelStage->AbTestId;
  _segmentId = shape.LevelStage->SegmentId;

  Random().Shuffle(shape.CubesList);
  for (CubeElement* cube : shape.CubesList) _symbolsDistributor->AssignRandomCubeFace(*cube);
  AppendObstaclesInfo(*this, *shape.LevelStage);

  // Taken from the grid, not from shape.CubesList, which lacks the cubes that were given a face
  // earlier. Those need their content and their part in the intro too.
  const CubeList cubes = GetCubesList();
  for (CubeElement* cube : cubes) cube->InstantiateContent();
  // The obstacles may have taken every cube that a tap could start with.
  Get<Tray>().CheckGameHasSolution();
  PlayIntro(cubes);
}

GeneratedShape ShapeDisplayer::InstantiateCubes(const LevelStageConfiguration& levelStage,
                                                const SymbolsDBScriptableObject& symbolsDB, int levelIndex,
                                                int stageIndex) {
  auto& input = Get<ShapeInputHandler>();
  input.allowRotation = true;

  const ShapeBlueprint& blueprint = *levelStage.Shape;
  const ExpandedShape shape = blueprint.GetArray();
  // Empties the grid and sets _cubesLeft to 0, from which AddCube counts up again, so it has to
  // come before the first cube.
  Reset();
  PlaceHolders(blueprint);
  input.Recalibrate();
  Get<CameraHandler>().Place(blueprint, shape.Min, shape.Max, false);

  IsRegrouped = false;
  _gravity = levelStage.Gravity;
  _initialTotalPieces = shape.TotalPieces;
  _cachedMinY = shape.Min.y;
  // Must be set before ComputeCenterCoords, which works out the position of cell (0, 0, 0) from
  // CellPitch.
  _cachedSpacing = _config->Spacing;
  SymbolList mustHaveSymbols;
  if (const RoadEventConfig* event = Get<RoadSystem>().BoardEvent()) mustHaveSymbols = {event->TargetCube};
  _symbolsDistributor =
      std::make_unique<SymbolsDistributor>(levelStage, symbolsDB, mustHaveSymbols, levelIndex, stageIndex);

  // Needs at least one cube, since it divides by their number. For cubes at x = 0 and x = 1 with a
  // spacing of 0.2, the exact centre is 0.5 and the pitch 1.2, so they stand at -0.6 and 0.6.
  ComputeCenterCoords(shape.SummedCoords, shape.TotalPieces);
  for (const Vec3Int cell : shape.Array.Cells()) {
    if (shape.Array[cell] == Occupancy::Cube) AddCube(cell);
  }
  // Runs once the grid is full, since whether a cube is the last in its line depends on those
  // after it.
  ShapeAnalyzer::DoSurfaceTest(_cubesArray);
  // The result points to the caller's levelStage, which must outlive it.
  return {GetCubesList(), &levelStage};
}

void ShapeDisplayer::PlaceHolders(const ShapeBlueprint& shape) {
  _initialVerticalRotationHolder->SetLocalRotation(_config->VerticalTilt());
  const float height = Get<ComboBoxSystem>().IsAvailable() ? 0 : kHeightWithoutComboMeter;
  _initialHorizontalRotationHolder->SetLocalPosition({0, height, 0}).SetLocalRotation(shape.InitialRotation);
}

// Setup comes before UpdateOpenFaces, which looks up the neighbours by the cube's own Coords. That
// call also corrects the neighbours already placed, so no second pass over the grid is needed.
void ShapeDisplayer::AddCube(Vec3Int coords) {
  auto& cube = _holder->AddChild<CubeElement>("Cube");
  cube.Tr().SetLocalPosition(GetLocalPosition(coords));
  cube.Setup(coords);
  SetCell(coords, cube);
  UpdateOpenFaces(cube, true);
  ++_cubesLeft;
}

void ShapeDisplayer::SetCustomFacesLevel1(CubeList& cubes) {
  DealFirstFaces({{4, 4, 0}, {4, 3, 0}, {4, 4, 1}}, cubes);
}

void ShapeDisplayer::SetCustomFacesLevel2(CubeList& cubes) {
  DealFirstFaces({{0, 2, 0}, {1, 2, 0}, {0, 1, 0}}, cubes);
}

void ShapeDisplayer::SetAdjacentFaces(CubeList& cubes) {
  // Whole numbers, from left to right: 100 cubes give 33 trios, 33 * 3 = 99, and 99 / 5 = 19 of
  // them to lay side by side. Fewer are dealt if the seeds run out.
  int trios = static_cast<int>(cubes.size()) / kTrio * kAdjacentTrios / kAdjacentOutOf;
  // A copy, because DealFirstFaces erases from `cubes` while this loop is running.
  CubeList seeds = cubes;
  Random().Shuffle(seeds);
  for (const CubeElement* seed : seeds) {
    if (trios == 0) return;
    // An earlier seed may have taken this one as its neighbour.
    if (seed->LinkedSymbol()) continue;
    std::vector<Vec3Int> free;
    const auto gather = [&](const CubeElement& neighbour) {
      if (!neighbour.LinkedSymbol()) free.push_back(neighbour.Coords());
    };
    IterateNeighbours(seed->Coords(), gather, true);
    if (free.size() < 2) continue;
    // The two free neighbours with the least world z join the seed. This depends on how the
    // holders are turned, so PlaceHolders must have run.
    StableSortBy(free, [this](Vec3Int cell) { return GetWorldPosition(cell).z; });
    DealFirstFaces({seed->Coords(), free[0], free[1]}, cubes);
    --trios;
  }
}

// A cell without a cube is passed over: its face stays in the deal.
void ShapeDisplayer::DealFirstFaces(std::initializer_list<Vec3Int> cells, CubeList& faceless) {
  for (const Vec3Int cell : cells) {
    CubeElement* cube = CubeAt(cell);
    // The erase is also the test: an empty cell gives null, which isn't in the list, and neither
    // is a cube that already has its face.
    if (std::erase(faceless, cube) > 0) _symbolsDistributor->AssignFirstCubeFace(*cube);
  }
}

void ShapeDisplayer::PlayIntro(const CubeList& cubes) {
  PlaySound(&SoundCatalogue::GameplayStart);
  AnimateRadial(cubes);
  _introAnimationRotation->SetLocalRotation(AngleAxis(kIntroTurn, kUp));
  TweenLocalRotate(*_introAnimationRotation, kNoRotation, kIntroTime).SetEase(IntroEasing());
}

void ShapeDisplayer::AnimateRadial(const CubeList& cubes) {
  const Curve bounce = SingleBounceCurve();
  for (CubeElement* cube : cubes) {
    const Vec3Int away = cube->Coords() - _shapeCenterCoords;
    // A cube 2 cells away along x and 1 along y has (4 + 1) / 3 = 1, so it is in shell 1 and
    // starts after 0.04 to 0.06 s.
    const int shell = (away.x * away.x + away.y * away.y + away.z * away.z) / kShellThickness;
    const Seconds delay = kShellDelay * shell * CosmeticRandom().Range(1 - kDelaySpread, 1 + kDelaySpread);
    // The cell is read at every step, since a booster may set gravity going before the cube has arrived.
    const auto hold = [this, cube](float height) {
      cube->Tr().SetLocalPosition(GetLocalPosition(cube->Coords()) + kUp * height);
    };
    const float height = away.y > 0 ? kDropHeight : -kDropHeight;
    // Puts the cube at its starting height now, as the tween moves it only after the delay. Scale
    // 0 hides it until then.
    hold(height);
    cube->Tr().SetLocalScale(0);
    TweenFloat(*cube, height, 0, kDropTime, hold).SetEase(bounce).SetDelay(delay).OnStart([cube] {
      cube->Tr().SetLocalScale(1);
    });
  }
}

}  // namespace Vaskel
