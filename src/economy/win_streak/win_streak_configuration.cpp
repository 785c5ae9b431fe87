/*
 * Reads the win streak's rules, counts the streak and presents its introduction. The count itself
 * lives in the saved PlayerData::WinStreak, and this class holds just the rules. Reading goes
 * through CurrentStreak, which limits the saved value, so GetCurrentRewards can index Rewards
 * without a check of its own.
 */
#include "economy/win_streak/win_streak_configuration.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/config/content_reader.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/effects/game_effects_db.h"
#include "economy/win_streak/popup_win_streak_unlock.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kIntroDelay = 500ms;
// The player waits for every one of them before the first tap.
constexpr int kMostFreeUses = 9;

WinStreakReward ReadReward(const Json& json, const ContentReader& content) {
  json.Only({"crown", "badge", "boosters"});
  WinStreakReward reward{.CrownSprite = &content.GetAssets().Sprites.Read(json["crown"]),
                         .CrownSpriteDecoration = &content.GetAssets().Sprites.Read(json["badge"])};
  for (const Json& entry : json["boosters"].Items(1)) {
    entry.Only({"item", "amount"});
    // Looked up in the configuration as it stands, so BoostersDB has to be filled before the win
    // streak is read.
    GameEffectSO* booster = content.Config().BoostersDB->Find(entry["item"].Text());
    entry["item"].Require(booster != nullptr, "the id of a booster");
    reward.Boosters.push_back({booster, entry["amount"].Int(1, kMostFreeUses)});
  }
  return reward;
}

}  // namespace

std::shared_ptr<WinStreakConfigurationScriptableObject> WinStreakConfigurationScriptableObject::Read(
    const Json& json, const ContentReader& content) {
  json.Only({"unlocksAtLevel", "rewards"});
  auto config = std::make_shared<WinStreakConfigurationScriptableObject>();
  config->_unlocksAtLevel = json["unlocksAtLevel"].Int(1);
  for (const Json& reward : json["rewards"].Items()) config->Rewards.push_back(ReadReward(reward, content));
  // GetCurrentRewards relies on this: with fewer rewards, a streak of 3 would index past the end.
  json["rewards"].Require(config->Rewards.size() == kLongestStreak, "a reward for each of the three steps");
  return config;
}

bool WinStreakConfigurationScriptableObject::WinStreakIsAvailable() const {
  // The level index counts from 0 and the configured level from 1: unlocking at level 10 means
  // index 9.
  return Get<PlayerData>().LevelIndexData.Value() >= UnlocksAtLevelIndex();
}

int WinStreakConfigurationScriptableObject::CurrentStreak() const {
  // A saved 7 reads as 3 and a saved -1 as 0.
  return WinStreakIsAvailable() ? std::clamp(PlayerData::WinStreak().Value(), 0, kLongestStreak) : 0;
}

const WinStreakReward* WinStreakConfigurationScriptableObject::GetCurrentRewards() const {
  const int streak = CurrentStreak();
  // A streak of 1 takes Rewards[0], and 3 takes Rewards[2].
  return streak > 0 ? &Rewards[static_cast<std::size_t>(streak - 1)] : nullptr;
}

// A win turns 2 into 3 and leaves 3 at 3. A loss resets to 0, and so does a win while the streak
// isn't available.
void WinStreakConfigurationScriptableObject::OnLevelFinished(bool win) const {
  PlayerData::WinStreak().Set(win && WinStreakIsAvailable() ? std::min(CurrentStreak() + 1, kLongestStreak)
                                                            : 0);
}

Task<> WinStreakConfigurationScriptableObject::VerifyAndPresentIntro(bool delayed) const {
  PlayerInt seen(SavedKeys::SeenWinStreak, 0);
  if (Get<PlayerData>().GetLevelNumber() != _unlocksAtLevel || seen != 0) co_return;
  if (delayed) co_await Delay(kIntroDelay);
  co_await UIManager::ShowScreenWithResponse<PopupWinStreakUnlock>(
      [](PopupWinStreakUnlock&) { PlaySound(&SoundCatalogue::PowerUpUnlock); });
  // Saved only after the popup has been answered, so an introduction cut short by closing the game
  // is shown again.
  seen.Set(1);
}

}  // namespace Vaskel
