// Watches every frame that runs while it exists.
#pragma once

#include <string>

#include "engine/base/object.h"

namespace pluck {

class Playtest;

// It throws PlaytestError out of the frame in which an invariant breaks, an error goes unhandled, or the
// player has been without anything to touch for too long, or a level runs on under another screen.
class Referee : public Object {
 public:
  explicit Referee(Playtest& playtest);

 private:
  void Check();
  void CheckPlayerCanAct();
  void CheckLevelIsInSight();

  Playtest& _playtest;
  std::size_t _faultsSeen;
  int _framesLockedOut = 0;
  int _framesCovered = 0;
};

// For an error's text: the state, the level, the screens and the buttons within reach.
std::string DescribeSituation(Playtest& playtest);

}  // namespace pluck
