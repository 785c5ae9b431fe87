#include "board/shape/late_shape_regrouping.h"

#include <algorithm>
#include <memory>

#include "board/cube/cube_element.h"
#include "board/shape/camera_handler.h"
#include "board/shape/regroup_effects.h"
#include "board/shape/shape_analyzer.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/audio/sound_manager.h"
#include "core/config/game_configuration.h"
#include "core/config/levels_db.h"
#include "core/services/game_service_locator.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "ui/game/compass_holder.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel {
namespace {

// The match that set it off is seen first. The other times count from the end of this wait.
constexpr Seconds kLeadIn = 0.5s;
constexpr Seconds kSpinAt = 0.3s;
constexpr Seconds kSpinTime = 1s;
constexpr Seconds kSqueezeAt = 0.6s;
constexpr Seconds kSqueezeTime = 1s;
constexpr Vec3 kSqueeze{-0.2f};
constexpr int kSqueezeVibrato = 3;
constexpr Seconds kEndsAt = 1.5s;
// Once the cubes have drawn back and begun to gather.
constexpr Seconds kCloseInAt = 0.5s;

constexpr Seconds kMoveStartSpread = 0.3s;
constexpr Seconds kMoveTime = 1.2s;
constexpr float kQuickestMove = 0.7f;
constexpr float kSlowestMove = 1.2f;

// The board's cubes take the first cells. Those in the tray get the next ones as their way back.
void Reassign(ShapeDisplayer& board, const CubeList& cubes, const std::vector<Handle<CubeElement>>& trayCubes,
              const ExpandedShape& shape) {
  const std::vector<Vec3Int> cells = LateShapeRegrouping::TargetCells(shape);
  auto cell = cells.begin();
  board.ResetArray();
  board.ComputeCenterCoords(shape.SummedCoords, shape.TotalPieces);
  for (CubeElement* cube : cubes) {
    cube->Place(*cell);
    board.SetCell(*cell++, *cube);
    ShapeDisplayer::UpdateOpenFaces(*cube, true);
  }
  for (const Handle<CubeElement>& cube : trayCubes) cube->Place(*cell++);
  ShapeAnalyzer::DoSurfaceTest(board.CubesArray());
}

void FlyToCell(CubeElement& cube, Vec3 position, const Curve& ease) {
  RandomStream& random = CosmeticRandom();
  const Seconds start = kLeadIn + kMoveStartSpread * random.Value();
  const Seconds time = kMoveTime * random.Range(kQuickestMove, kSlowestMove);
  cube.SetInteractive(false);
  cube.BeginMotion()
      .Insert(start, TweenLocalMove(cube.Tr(), position, time).SetEase(ease))
      .OnComplete([&cube] { cube.SetInteractive(true); });
}

// The sequence belongs to the rotator, so that the board's reset ends it, and it keeps the taps' hold, which
// goes with it however it ends. The camera closes in only as the cubes gather: before, the scattered shape
// would be drawn larger than the room between the timer and the tray.
void Spin(ShapeDisplayer& board, const ShapeBlueprint& blueprint, const ExpandedShape& shape) {
  Node& rotator = board.FakeRotator();
  Get<FixedEffectsHolder>().SpawnEffect(RegroupEntryEffect(), rotator.Position(), kRegroupEffectTime);
  PlaySound(&SoundCatalogue::RegroupBegin);
  // Shared, since the sequence calls copies of its callbacks.
  const auto noTaps = std::make_shared<TapGate::Hold>(Get<ShapeInputHandler>().AllowCubeInteraction.Block());
  const auto finish = [&rotator, noTaps] {
    Get<FixedEffectsHolder>().SpawnEffect(RegroupEndEffect(), rotator.Position(), kRegroupEffectTime);
    PlaySound(&SoundCatalogue::RegroupEnd);
    noTaps->reset();
  };
  const auto closeIn = [&blueprint, min = shape.Min, max = shape.Max] {
    Get<CameraHandler>().Place(blueprint, min, max, true);
  };
  Sequence(rotator)
      .InsertCallback(kCloseInAt, closeIn)
      .Insert(kSpinAt, TweenLocalRotateBy(rotator, {0, 360, 0}, kSpinTime).SetEase(Ease::InOutSine))
      .Insert(kSqueezeAt, TweenPunchScale(rotator, kSqueeze, kSqueezeTime, kSqueezeVibrato))
      .InsertCallback(kEndsAt, finish)
      .SetDelay(kLeadIn);
}

}  // namespace

void LateShapeRegrouping::Try() {
  auto& board = Get<ShapeDisplayer>();
  if (board.InitialTotalPieces() < kMinInitialPieces || board.IsRegrouped) return;
  const CubeList cubes = board.GetCubesList();
  if (std::ranges::any_of(cubes, [](const CubeElement* cube) { return cube->IsGlued(); })) return;

  const auto& configuration = Get<GameConfiguration>();
  const ShapeBlueprint& blueprint = *configuration.LevelsDB->LateRegroupShape;
  const ExpandedShape shape = blueprint.GetArray();
  const std::vector<Handle<CubeElement>> trayCubes = Get<Tray>().GetCubes();
  if (!CountsFit(board.CubesLeft(), static_cast<int>(trayCubes.size()), shape.TotalPieces)) return;

  Reassign(board, cubes, trayCubes, shape);
  board.IsRegrouped = true;
  for (CubeElement* cube : cubes) {
    FlyToCell(*cube, board.GetLocalPosition(cube->Coords()), configuration.ShapeDisplayerConfig->RegroupEase);
  }
  Spin(board, blueprint, shape);
  if (Has<CompassHolder>()) Get<CompassHolder>().Rebase();
}

bool LateShapeRegrouping::CountsFit(int boardCubes, int trayCubes, int shapeCubes) {
  return boardCubes >= shapeCubes / 2 && boardCubes + trayCubes <= shapeCubes;
}

std::vector<Vec3Int> LateShapeRegrouping::TargetCells(const ExpandedShape& shape) {
  const Vec3Int center = shape.SummedCoords / shape.TotalPieces;
  const Vec3Int offset = center - shape.Min - (shape.Max - shape.Min) / 2;
  std::vector<Vec3Int> cells;
  for (const Vec3Int cell : shape.Array.Cells()) {
    if (shape.Array[cell] == Occupancy::Cube) cells.push_back(cell + offset);
  }
  return cells;
}

}  // namespace Vaskel
