// The level in play, as the effects, buttons and views below the level's flow need it. The level manager
// implements it and is found through it: Get<LevelInPlay>().
#pragma once

#include "core/namespaces.h"

namespace pluck {
class Object;
}

namespace Vaskel {

class LevelInPlay {
 public:
  // Lives from a level's set-up until it is won, given up or restarted; between levels it is already gone.
  // Whatever must not reach into the next attempt takes it as its owner:
  //   Task<> Strike(const Object& attempt, Handle<CubeElement> cube);
  //   Sequence(Get<LevelInPlay>().Attempt())
  virtual const Object& Attempt() const = 0;
  // False between levels.
  virtual bool HasAttempt() const = 0;
  // From the level's last match until it is closed. Nothing that the player does then changes the level.
  virtual bool IsWinBooked() const = 0;

 protected:
  ~LevelInPlay() = default;
};

}  // namespace Vaskel
