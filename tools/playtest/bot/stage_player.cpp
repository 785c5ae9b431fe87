#include "playtest/bot/stage_player.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/sorting.h"
#include "engine/render/screen.h"
#include "playtest/cubes.h"
#include "playtest/playtest.h"

namespace pluck {
namespace {

using namespace Vaskel;

constexpr Seconds kDragTime = 0.4s;
constexpr Seconds kGlideTime = 0.25s;
// In screen widths, so that the finger stays clear of the interface.
constexpr float kLongestDrag = 0.8f;
constexpr float kShortestDrag = 0.12f;
// In degrees.
constexpr float kSameView = 20;
constexpr float kCornerInView = 32;

// A person compares only a few pictures at a glance, and keeps only a few other cubes in mind.
constexpr std::size_t kKindsPerGlance = 3;
constexpr int kCubesRemembered = 7;
// A side is worth another look once this many cubes have gone; with little room left, once any has.
constexpr int kCubesBeforeAnotherLook = 6;
constexpr int kLittleRoom = 4;
// The turns that the player spends on a search before taking the best cube at hand. Only when that may lose
// is every side searched, and the shape peered into from odd angles.
constexpr int kUsualLooks = 2;
constexpr int kLastLooks = 14;
constexpr int kLastRoom = 2;

float DegreesBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

Vec3 Corner(std::size_t index) {
  const auto sign = [index](int axis) { return (index >> axis & 1) != 0 ? 1.0f : -1.0f; };
  return glm::normalize(Vec3(sign(0), sign(1), sign(2)));
}

// The direction to the camera, in the shape's own space.
Vec3 SideInView() {
  return glm::inverse(Get<ShapeDisplayer>().Holder().Rotation()) * -kForward;
}

template <class Obstacle>
int TierOf(const ObstacleInfo& info) {
  return dynamic_cast<const Obstacle*>(info.Obstacle()) ? info.TierNumber : 0;
}

}  // namespace

bool StagePlayer::CanAct() {
  const auto& states = Get<StateMachine>();
  const auto& board = Get<ShapeDisplayer>();
  const bool isSpinning = AngleBetween(board.FakeRotator().LocalRotation(), kNoRotation) > 1;
  return states.IsIn(states.ActivePlay) && Get<ShapeInputHandler>().AllowCubeInteraction &&
         board.CubesLeft() > 0 && !isSpinning;
}

void StagePlayer::Act() {
  ++_act;
  LookAtBoard();
  Forget();
  const Knowledge known = Recall();
  const KnownCube* choice = ChooseTowardsMatch(known);
  if (!choice) {
    if (const std::optional<Vec3> side = ChooseSideToExplore(known)) return TurnTo(*side);
    choice = ChooseToDig(known);
  }
  if (!choice) return TurnTo(_random.Rotation() * kForward);
  GoFor(static_cast<std::size_t>(choice - known.Cubes.data()));
}

void StagePlayer::LookAtBoard() {
  const auto& board = Get<ShapeDisplayer>();
  // What has moved out of sight is lost track of.
  std::erase_if(_memories, [&](const Memory& m) { return !m.Cube || m.Cube != board.CubeAt(m.Cell); });
  if (_memories.empty()) _cubesLeftAtLastLook = {};
  for (Memory& memory : _memories) memory.TapPoint.reset();

  const Vec3 side = SideInView();
  const std::vector<CubeSetKey> kinds = ChooseKindsToLookFor();
  for (CubeElement* cube : board.GetCubesList()) {
    if (std::ranges::count(kinds, CubeSetKey::Of(*cube)) == 0) continue;
    const std::optional<Vec2> point = FindTapPoint(*cube);
    if (!point) continue;
    const auto memory = std::ranges::find(_memories, cube->Coords(), &Memory::Cell);
    (memory == _memories.end() ? _memories.emplace_back() : *memory) = {cube, cube->Coords(), side, point,
                                                                        _act};
  }
  // So is whatever on this side has been covered since, or is no longer looked for.
  std::erase_if(_memories,
                [&](const Memory& m) { return !m.TapPoint && DegreesBetween(m.SeenFrom, side) < kSameView; });

  for (std::size_t i = 0; i < kCornerCount; ++i) {
    if (DegreesBetween(Corner(i), side) < kCornerInView) _cubesLeftAtLastLook[i] = board.CubesLeft();
  }
}

// What is being looked for sticks in the mind, and after that what was seen last.
void StagePlayer::Forget() {
  const std::vector<CubeSetKey> wanted = WantedKinds();
  StableSortBy(_memories, [&](const Memory& m) {
    return std::tuple(!m.TapPoint, std::ranges::count(wanted, CubeSetKey::Of(*m.Cube)) == 0, -m.SeenAtAct);
  });
  const auto inSight =
      std::ranges::count_if(_memories, [](const Memory& m) { return m.TapPoint.has_value(); });
  _memories.resize(static_cast<std::size_t>(std::min(std::ssize(_memories), inSight + kCubesRemembered)));
}

std::vector<CubeSetKey> StagePlayer::WantedKinds() const {
  std::vector<CubeSetKey> wanted{_goal};
  for (const Handle<CubeElement>& cube : Get<Tray>().GetCubes()) wanted.push_back(CubeSetKey::Of(*cube));
  return wanted;
}

// The eye falls on a few cubes, and looks for the like of those and of what is wanted.
std::vector<CubeSetKey> StagePlayer::ChooseKindsToLookFor() {
  std::vector<CubeSetKey> kinds = WantedKinds();
  const std::size_t enough = kinds.size() + kKindsPerGlance;
  CubeList cubes = Get<ShapeDisplayer>().GetCubesList();
  _random.Shuffle(cubes);
  for (const CubeElement* cube : cubes) {
    if (kinds.size() == enough) break;
    const CubeSetKey kind = CubeSetKey::Of(*cube);
    if (std::ranges::count(kinds, kind) == 0 && FindTapPoint(*cube)) kinds.push_back(kind);
  }
  return kinds;
}

Knowledge StagePlayer::Recall() const {
  const auto& board = Get<ShapeDisplayer>();
  const auto& tray = Get<Tray>();
  Knowledge known{.Slots = tray.SlotsCountSafe()};
  for (const Handle<CubeElement>& cube : tray.GetCubes()) known.Tray.push_back(CubeSetKey::Of(*cube));

  Grid<bool> seen(board.CubesArray().Size());
  for (const Memory& memory : _memories) seen[memory.Cell] = true;
  for (const Memory& memory : _memories) {
    const CubeElement& cube = *memory.Cube;
    KnownCube& entry =
        known.Cubes.emplace_back(KnownCube{.Kind = CubeSetKey::Of(cube),
                                           .Cell = memory.Cell,
                                           .InSight = memory.TapPoint.has_value(),
                                           .ChainTier = TierOf<ChainObstacleBehaviour>(*cube.ObstacleInfo),
                                           .IceTier = TierOf<IceObstacleBehaviour>(*cube.ObstacleInfo)});
    for (const Direction direction : kDirections) {
      const Vec3Int next = memory.Cell + UnitStep(direction);
      if (board.CubeAt(next) && !seen[next]) ++entry.Covers;
    }
    if (const ObstacleInfoSticky* glue = ObstacleInfoSticky::Of(cube); glue && glue->IsWholeOnBoard()) {
      entry.PartnerCell = glue->NeighbourCube->Coords();
      // A partner that was never seen is taken to match nothing.
      entry.GluedTo = seen[entry.PartnerCell] ? CubeSetKey::Of(*glue->NeighbourCube) : CubeSetKey{};
    }
  }
  return known;
}

std::optional<Vec3> StagePlayer::ChooseSideToExplore(const Knowledge& known) {
  const int cubesLeft = Get<ShapeDisplayer>().CubesLeft();
  if (std::ssize(known.Cubes) == cubesLeft || !Get<ShapeInputHandler>().allowRotation) return std::nullopt;

  const int room = known.Slots - static_cast<int>(known.Tray.size());
  const bool mayLose = room <= kLastRoom;
  if (_idleTurns++ >= (mayLose ? kLastLooks : kUsualLooks)) return std::nullopt;

  const int patience = room <= kLittleRoom ? 1 : kCubesBeforeAnotherLook;
  const Vec3 side = SideInView();
  std::optional<Vec3> nearest;
  for (std::size_t i = 0; i < kCornerCount; ++i) {
    if (std::abs(_cubesLeftAtLastLook[i] - cubesLeft) < patience && _cubesLeftAtLastLook[i] > 0) continue;
    if (!nearest || glm::dot(Corner(i), side) > glm::dot(*nearest, side)) nearest = Corner(i);
  }
  if (!nearest && mayLose) return _random.Rotation() * kForward;
  return nearest;
}

void StagePlayer::GoFor(std::size_t memoryIndex) {
  const Memory& memory = _memories[memoryIndex];
  _goal = CubeSetKey::Of(*memory.Cube);
  if (!memory.TapPoint) return TurnTo(memory.SeenFrom);
  _idleTurns = 0;
  _playtest.Tap(*memory.TapPoint);
}

// The shape rolls the way that the finger goes.
void StagePlayer::TurnTo(Vec3 side) {
  const Node& shape = Get<ShapeDisplayer>().Holder();
  const Quat before = shape.Rotation();
  const Vec3 pointing = before * side;
  const Vec2 across{-pointing.x, pointing.y};
  const Vec2 direction = glm::length(across) > 0.01f ? glm::normalize(across) : Vec2(1, 0);
  const float length =
      std::clamp(DegreesBetween(pointing, -kForward) / _degreesPerScreen, kShortestDrag, kLongestDrag);

  const Vec2 screen = Screen::Size();
  const Vec2 halfway = direction * length * std::min(screen.x, screen.y / 2) / 2.0f;
  _playtest.Drag(screen / 2.0f - halfway, screen / 2.0f + halfway, kDragTime);
  _playtest.Wait(kGlideTime);
  if (!_playtest.IsRunning()) return;
  if (const float turned = AngleBetween(before, shape.Rotation()); turned > 1)
    _degreesPerScreen = turned / length;
}

}  // namespace pluck
