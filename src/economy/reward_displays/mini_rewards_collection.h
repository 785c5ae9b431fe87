// A row of small boosters, each with its count.
#pragma once

#include <vector>

#include "core/namespaces.h"
#include "core/tools/pair.h"
#include "engine/scene/node.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class GameEffectSO;

using EffectAmount = Pair<GameEffectSO*, int>;

class MiniReward : public Component {
 public:
  void Set(const EffectAmount& reward);

 protected:
  void OnBuild() override;

 private:
  Image* _image = nullptr;
  Label* _amount = nullptr;
};

// The rewards are squares as high as its node.
class MiniRewardsCollection : public Component {
 public:
  void Set(const std::vector<EffectAmount>& rewards);

 protected:
  void OnBuild() override;

 private:
  Node* _holder = nullptr;
};

}  // namespace Vaskel
