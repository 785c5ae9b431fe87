// Plays the stage on the board by touch, knowing only the few cubes that it has noticed and still remembers.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "playtest/bot/tactics.h"

namespace Vaskel {
class CubeElement;
}

namespace pluck {

class Playtest;

class StagePlayer {
 public:
  static constexpr Seconds kTimePerAct = 0.7s;

  explicit StagePlayer(Playtest& playtest) : _playtest(playtest) {}

  // Whether a stage is standing still and taking taps.
  static bool CanAct();
  // One tap on a cube or one turn of the shape.
  void Act();

 private:
  static constexpr std::size_t kCornerCount = 8;

  struct Memory {
    Handle<Vaskel::CubeElement> Cube;
    Vec3Int Cell{0};
    // Where the camera was, as the shape sees it.
    Vec3 SeenFrom{0};
    // While it is in sight.
    std::optional<Vec2> TapPoint;
    int SeenAtAct = 0;
  };

  void LookAtBoard();
  void Forget();
  std::vector<Vaskel::CubeSetKey> WantedKinds() const;
  std::vector<Vaskel::CubeSetKey> ChooseKindsToLookFor();
  // Its cubes are in the order of the memories.
  Knowledge Recall() const;
  // A side that may show something new.
  std::optional<Vec3> ChooseSideToExplore(const Knowledge& known);
  void GoFor(std::size_t memoryIndex);
  void TurnTo(Vec3 side);

  Playtest& _playtest;
  RandomStream _random;
  std::vector<Memory> _memories;
  // For each corner of the shape, the cubes that were left when it last faced the player; 0 for never.
  std::array<int, kCornerCount> _cubesLeftAtLastLook{};
  // The kind that it last went for.
  Vaskel::CubeSetKey _goal;
  int _act = 0;
  int _idleTurns = 0;
  // How far the shape turns for a drag across the whole screen, as the last drag showed.
  float _degreesPerScreen = 200;
};

}  // namespace pluck
