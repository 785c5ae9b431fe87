/*
 * Receives the plug-in's messages by method name, counts the rewarded ads that are ready, and
 * passes results, remote configuration and the user id on to VaskelManager. Analytics events go
 * out through the ports. One instance stays alive across scenes, held in an app-wide handle.
 */
#include "core/bridge/ad_manager.h"

#include <algorithm>
#include <utility>

#include "core/bridge/vaskel_manager.h"
#include "engine/base/app_local.h"
#include "engine/ports/ports.h"
#include "engine/scene/scenes.h"

namespace Vaskel {
namespace {

// The plug-in addresses its messages to this name.
constexpr const char* kReceiverName = "VaskelManager";
constexpr int kRewardedSlots = 2;
constexpr Seconds kProgressionDelay = 2s;

}  // namespace

AdManager* AdManager::Instance() {
  return AppLocal<Handle<AdManager>>().Get();
}

void AdManager::OnCreate() {
  // A second instance removes its own node and leaves before it can replace the handle or take the
  // receiver's name.
  if (Instance()) {
    GetNode().Destroy();
    return;
  }
  AppLocal<Handle<AdManager>>() = this;
  GetNode().SetName(kReceiverName);
  Scenes::DontDestroyOnLoad(GetNode());
}

void AdManager::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "OnRewardedLoaded") {
    // The count stays between 0 and 2: a third load report leaves it at 2, and a start takes one
    // off without going below 0.
    _rewardedLoaded = std::min(_rewardedLoaded + 1, kRewardedSlots);
  } else if (method == "OnRewardedClosed") {
    EndRewarded(false);
  } else if (method == "OnRewardedCompleted") {
    EndRewarded(true);
  } else if (method == "RemoteConfigCallback") {
    VaskelManager::SetRemoteConfigJson(argument);
  } else if (method == "OnFirebaseUserId") {
    VaskelManager::ReportUserId(std::string(argument));
  }
}

void AdManager::RewardedStarted() {
  _rewardedPlaying = true;
  _rewardedLoaded = std::max(_rewardedLoaded - 1, 0);
}

// A completed ad also reports that it closed; only the first report counts.
void AdManager::EndRewarded(bool completed) {
  // The exchange also drops an end report that comes when no ad was started.
  if (std::exchange(_rewardedPlaying, false)) VaskelManager::ReportRewardedEnd(completed);
}

void AdManager::GameAnalyticsDesign(std::string_view eventName, float eventValue) {
  Ports::Current().Analytics.Design(eventName, eventValue);
}

Task<> AdManager::GameAnalyticsProgression(ProgressionEvent event) {
  // The event is held by value, so it survives the wait.
  co_await Delay(kProgressionDelay);
  Ports::Current().Analytics.Progression(event);
}

}  // namespace Vaskel
