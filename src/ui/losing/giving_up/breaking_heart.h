// A heart that beats until it is broken in two.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Animator;
class Label;
}  // namespace pluck

namespace Vaskel {

// It fills its node, which should be square. Broken, it is about half as wide again.
class BreakingHeart : public Component {
 public:
  // Without its cost the heart only beats: it stands for a life that nothing takes.
  void Mend(bool showsCost);
  // With its sound.
  void Break();

 protected:
  void OnBuild() override;

 private:
  Animator* _animator = nullptr;
  Label* _cost = nullptr;
};

}  // namespace Vaskel
