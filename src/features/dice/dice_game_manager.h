// One throw of the die, from laying out its faces to the reward popup.
#pragma once

#include <functional>

#include "engine/task/task.h"
#include "engine/tween/tween.h"
#include "features/dice/table/dice_table.h"

namespace Vaskel {

// A service. It lives inside the dice screen, so it registers when that is first shown.
class DiceGameManager : public Component {
 public:
  void PrepareLaunch(std::function<void()> onLaunch, std::function<void()> onLaunchCompleted);
  void Launch(bool paidWithAd);

  // Raised at the end of each preparation.
  std::function<void()> OnPrepareLaunch;

 private:
  void OnBuild() override;
  void OnCreate() override;
  void OnDisable() override;
  void OnUpdate() override;
  Task<> OnRewardPicked(FaceReward won, Handle<Node> camLookAt, Handle<Node> camFollow);

  DiceTable* _table = nullptr;
  std::function<void()> _onLaunched, _onLaunchCompleted;
  bool _localIdleRotation = false;
  bool _paidWithAd = false;
  Task<> _presenting;
  Sequence _closeUp;
};

}  // namespace Vaskel
