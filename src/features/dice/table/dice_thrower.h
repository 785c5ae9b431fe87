// Throws the die from its node, along its forward direction.
#pragma once

#include "engine/task/task.h"
#include "features/dice/table/faces_cube.h"

namespace Vaskel {

class DiceThrower : public Component {
 public:
  explicit DiceThrower(FacesCube& dice) : _dice(dice) {}

  Task<> Launch(FacesCube::Settled onRewardPicked);

 private:
  FacesCube& _dice;
};

}  // namespace Vaskel
