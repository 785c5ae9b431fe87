// One tier's cup, with the chest that reaching the tier earns.
#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace pluck {
class Animator;
class Image;
}  // namespace pluck

namespace Vaskel {

// It belongs in a LeagueRankUpRewardsDisplayer.
class LeagueRankUpRewardItem : public Component {
 public:
  explicit LeagueRankUpRewardItem(int stageIndex) : _stageIndex(stageIndex) {}

  void OnTap();
  // `availableStatus`: the tier has been reached.
  void SetVisuals(bool claimedStatus, bool availableStatus);

 protected:
  void OnBuild() override;

 private:
  Task<> BeckonSoon();

  int _stageIndex;
  Image* _cup = nullptr;
  Node* _claimedIcon = nullptr;
  Node* _chestIcon = nullptr;
  Node* _glow = nullptr;
  Animator* _availableFX = nullptr;
  Task<> _beckoning;
};

}  // namespace Vaskel
