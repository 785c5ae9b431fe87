// Which cube a sensible player takes next, given what they know. It sees nothing of the running game.
#pragma once

#include <optional>
#include <vector>

#include "board/symbols/cube_set_key.h"
#include "engine/base/math.h"

namespace pluck {

// A cube that the player has seen.
struct KnownCube {
  Vaskel::CubeSetKey Kind;
  Vec3Int Cell{0};
  // A tap could reach it without turning the shape.
  bool InSight = true;
  int ChainTier = 0;
  int IceTier = 0;
  // The kind of the cube that comes along with it.
  std::optional<Vaskel::CubeSetKey> GluedTo;
  // The cell of that cube.
  Vec3Int PartnerCell{0};
  // How many of the cubes that it touches have never been seen.
  int Covers = 0;
};

struct Knowledge {
  std::vector<KnownCube> Cubes;
  std::vector<Vaskel::CubeSetKey> Tray;
  int Slots = 0;
};

// The first cube of the cheapest trio that can be completed without filling the tray, or null.
const KnownCube* ChooseTowardsMatch(const Knowledge& known);

// For when no trio is known: the cube that is least likely to clog the tray and uncovers or frees the most.
// Null when no known cube can be taken.
const KnownCube* ChooseToDig(const Knowledge& known);

}  // namespace pluck
