// A heart that beats until it is broken in two.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/node.h"

namespace pluck {
class Animator;
}

namespace Vaskel {

// It fills its node, which should be square. Broken, it is about half as wide again.
class BreakingHeart : public Component {
 public:
  void Mend();
  // With its sound.
  void Break();

 protected:
  void OnBuild() override;

 private:
  Animator* _animator = nullptr;
};

}  // namespace Vaskel
