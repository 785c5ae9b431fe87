// The three stars of a won level, and a second row for the bonus of a hard one. They light one by one.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace pluck {
class Animator;
}

namespace Vaskel {

class StarsEOPDisplayer : public Component {
 public:
  // A row takes the same time however many of its stars light.
  Task<> Display(int starsAmount, int x2StarsAmount);

 protected:
  void OnBuild() override;
  // Otherwise the next showing would begin with these stars.
  void OnDisable() override { PutOut(); }

 private:
  using StarRow = std::vector<Animator*>;

  void PutOut() const;
  Task<> Light(StarRow row, int amount);

  StarRow _starsAnimators, _starsX2Animators;
  Node* _x2Row = nullptr;
};

}  // namespace Vaskel
