// The receiver of the native plug-in's messages, which keeps track of the rewarded ads.
#pragma once

#include <string_view>

#include "core/namespaces.h"
#include "engine/ports/analytics.h"
#include "engine/scene/component.h"
#include "engine/task/task.h"

namespace Vaskel {

// VaskelManager makes the one instance. The game talks to that, not to this.
class AdManager : public Component {
 public:
  // Null before the bridge is initialised.
  static AdManager* Instance();

  bool RewardedAvailable() const { return _rewardedLoaded > 0; }
  bool RewardedIsPlaying() const { return _rewardedPlaying; }
  void RewardedStarted();

  void GameAnalyticsDesign(std::string_view eventName, float eventValue);
  // Is sent two seconds later.
  Task<> GameAnalyticsProgression(ProgressionEvent event);

 private:
  void OnCreate() override;
  void OnMessage(std::string_view method, std::string_view argument) override;
  void EndRewarded(bool completed);

  int _rewardedLoaded = 0;
  bool _rewardedPlaying = false;
};

}  // namespace Vaskel
