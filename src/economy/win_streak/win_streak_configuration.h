// The win streak: how wins in a row are counted, and the free boosters that each step brings.
#pragma once

#include <memory>
#include <vector>

#include "core/namespaces.h"
#include "core/saved/saved_keys.h"
#include "core/tools/pair.h"
#include "engine/task/task.h"

namespace pluck {
class Json;
struct Sprite;
}  // namespace pluck

namespace Vaskel {

class ContentReader;
class GameEffectSO;

struct WinStreakReward {
  const Sprite* CrownSprite = nullptr;
  // The small crown of the badge.
  const Sprite* CrownSpriteDecoration = nullptr;
  // Free uses at the start of each level.
  std::vector<Pair<GameEffectSO*, int>> Boosters;
};

class WinStreakConfigurationScriptableObject {
 public:
  static constexpr int kLongestStreak = 3;

  static std::shared_ptr<WinStreakConfigurationScriptableObject> Read(const Json& json,
                                                                      const ContentReader& content);

  // For the streaks from 1 to kLongestStreak.
  std::vector<WinStreakReward> Rewards;

  int UnlocksAtLevelIndex() const { return _unlocksAtLevel - 1; }
  bool WinStreakIsAvailable() const;
  // From 0 to kLongestStreak, whatever was saved; 0 while the streak isn't available.
  int CurrentStreak() const;
  // Null without a streak.
  const WinStreakReward* GetCurrentRewards() const;

  void OnLevelFinished(bool win) const;
  // Shows the introduction on the level that unlocks the streak, unless it has been seen.
  Task<> VerifyAndPresentIntro(bool delayed) const;

 private:
  int _unlocksAtLevel = 1;
};

}  // namespace Vaskel
