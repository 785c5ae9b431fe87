// The bridge to the native plug-in: ads, the review prompt, the remote configuration and analytics.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/bridge/ab_test_record.h"
#include "core/namespaces.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/ports/analytics.h"

namespace Vaskel {

class VaskelRemoteConfig;

// Before Initialize, calls are skipped, events are dropped and every getter gives its default. The game reads
// remote values and names its events through VaskelManagerProxy.
class VaskelManager {
 public:
  // Is told whether the ad was watched to its end.
  using OnRewardedCompleted = Delegate<bool>;
  using OnRemoteConfigInitiated = std::function<void()>;
  using OnFirebaseUserIdReady = Delegate<const std::string&>;

  // Only the first call counts. `callback` runs after each delivery of the remote configuration.
  static void Initialize(OnRemoteConfigInitiated callback = {});

  static void ShowInterstitial();
  // For the bridge's own proxy. A screen plays a rewarded ad through PlayRewardedOffer
  // (economy/shop/rewarded_offer.h), which withdraws the offer first so that one ad pays once.
  static void PlayRewarded(OnRewardedCompleted callback);
  static bool RewardedAvailable();
  static bool RewardedPlaying();
  static void ShowBanner();
  static void HideBanner();
  static void ShowNativeReview();
  static void ReachLevel(int level);

  // A key keeps the first value delivered for it. A text that isn't a JSON object changes nothing.
  static void SetRemoteConfigJson(std::string_view json);
  static std::string GetRemoteString(std::string_view key, std::string defaultValue);
  static int GetRemoteInt(std::string_view key, int defaultValue);
  static float GetRemoteFloat(std::string_view key, float defaultValue);
  static bool GetRemoteBool(std::string_view key, bool defaultValue);

  static void GameAnalyticsDesign(std::string_view eventName, float eventValue);
  static void GameAnalyticsProgression(ProgressionEvent event);

  // Replaces any earlier callback.
  static void GetFirebaseUserId(OnFirebaseUserIdReady callback);
  // The A/B records go nowhere until a queue is linked.
  static void LinkRemoteConfig(VaskelRemoteConfig& queue);
  static void StartABtestLevel(const AbTestLevel& level);
  static void EndABtestLevel(const AbTestLevel& level, const AbTestOutcome& outcome);

  // In pixels.
  static Rect GetSafeArea();
  static float GetBannerHeight();

  static void LogFirebaseEvent(std::string eventName);
  static void GA(std::string page, std::string_view category, std::string_view action, int amount);
  static void SetFirebaseUserProperty(std::string property, std::string value);
  static void FBDeepLinkCallback(std::string data);
  static void Vibrate(std::chrono::milliseconds duration);
  static void IAP(std::string transactionId);
  // The plug-in has no use for these two.
  static void RegisterFCM() {}
  static void GameAnalyticsBusiness(std::string_view /*currency*/, int /*cents*/,
                                    std::string_view /*productId*/, std::string_view /*cartType*/,
                                    std::string_view /*receipt*/) {}

 private:
  friend class AdManager;
  static void ReportRewardedEnd(bool completed);
  static void ReportUserId(const std::string& id);
};

// Starts the bridge at launch.
class VaskelManagerInitializer {
 public:
  static void Init();
  // Whether the remote configuration has arrived.
  static bool IsInitialized();
};

}  // namespace Vaskel
