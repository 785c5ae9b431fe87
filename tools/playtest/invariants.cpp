/*
 * Compares the board, the tray and the scene tree with each other and describes the first
 * disagreement. FindBrokenInvariant takes both lists of cubes once and hands them to the checks,
 * which return nothing when all is well. The checks of grid and tray run on every call, but the
 * one for trios only while play is settled. The board, tray, state machine and input handler are
 * fetched without asking whether they exist, so a level's services must be up.
 */
#include "playtest/invariants.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "board/symbols/symbol_scriptable_object.h"
#include "board/tray/tray.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"

namespace pluck {
namespace {

using namespace Vaskel;
using Breach = std::optional<std::string>;
using TrayCubes = std::vector<Handle<CubeElement>>;

std::string Describe(const CubeElement& cube) {
  const Vec3Int cell = cube.Coords();
  return fmt::format("the cube of ({}, {}, {})", cell.x, cell.y, cell.z);
}

Breach CheckGrid(const ShapeDisplayer& board, const CubeList& cubes) {
  if (std::ssize(cubes) != board.CubesLeft()) {
    return fmt::format("CubesLeft is {}, and the grid holds {}", board.CubesLeft(), cubes.size());
  }
  for (const Vec3Int cell : board.CubesArray().Cells()) {
    const CubeElement* cube = board.CubesArray()[cell].Get();
    if (cube && cube->Coords() != cell) return Describe(*cube) + " lies in another cell";
    if (cube && cube->Tr().Parent() != &board.Holder())
      return Describe(*cube) + " is in the grid, but not in the shape";
  }
  // Every cube of the grid is known by now to be a child of the holder, so a differing count means
  // a child that no cell holds.
  if (board.Holder().ChildCount() != cubes.size()) return "a cube of the shape is in no cell";
  return std::nullopt;
}

Breach CheckTray(const ShapeDisplayer& board, const Tray& tray, const TrayCubes& cubes) {
  for (const Handle<CubeElement>& cube : cubes) {
    const auto sharesCell = [&](const Handle<CubeElement>& other) {
      return other->Coords() == cube->Coords();
    };
    // The count includes the cube itself, hence more than one.
    if (board.CubeAt(cube->Coords()) || std::ranges::count_if(cubes, sharesCell) > 1) {
      return Describe(*cube) + " is in the tray, and its cell is claimed twice";
    }
    if (!cube->Tr().IsInside(tray.GetNode())) return Describe(*cube) + " has a slot, but is not in the tray";
  }
  for (CubeElement* cube : tray.GetNode().GetComponentsInChildren<CubeElement>()) {
    // A cube that is set to die may still be in the tray's tree after losing its slot.
    if (!cube->SetToDie && std::ranges::count(cubes, Handle(cube)) == 0) {
      return Describe(*cube) + " is in the tray without a slot";
    }
  }
  return std::nullopt;
}

Breach CheckTrios(const CubeList& boardCubes, const TrayCubes& trayCubes) {
  // Each kind's cubes since its last full trio.
  std::vector<CubeSetKey> odd;
  // A kind is erased as soon as it makes a trio, so only remainders stay: seven cubes of a kind
  // leave one. Board and tray share the list because a trio may be split between them.
  const auto count = [&](const CubeElement& cube) {
    odd.push_back(CubeSetKey::Of(cube));
    if (std::ranges::count(odd, CubeSetKey::Of(cube)) == SlotRules::kMatchLength)
      std::erase(odd, CubeSetKey::Of(cube));
  };
  for (const CubeElement* cube : boardCubes) count(*cube);
  for (const Handle<CubeElement>& cube : trayCubes) count(*cube);
  if (odd.empty()) return std::nullopt;
  return fmt::format("the cubes {}:{} don't make whole trios", odd.front().Symbol->Name, odd.front().SkinId);
}

}  // namespace

std::optional<std::string> FindBrokenInvariant() {
  const auto& board = Get<ShapeDisplayer>();
  const auto& tray = Get<Tray>();
  const CubeList boardCubes = board.GetCubesList();
  const TrayCubes trayCubes = tray.GetCubes();
  if (Breach breach = CheckGrid(board, boardCubes)) return breach;
  if (Breach breach = CheckTray(board, tray, trayCubes)) return breach;

  // Between attempts the board and the tray are emptied apart, and an effect takes its cubes one at a time.
  const auto& states = Get<StateMachine>();
  const bool isSettled = states.IsIn(states.ActivePlay) && Get<ShapeInputHandler>().AllowCubeInteraction;
  return isSettled ? CheckTrios(boardCubes, trayCubes) : std::nullopt;
}

}  // namespace pluck
