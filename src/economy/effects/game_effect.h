// Base of the power-ups and boosters: economy items whose total is the number of uses left.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/data/economy_item.h"

namespace pluck {
class Json;
}

namespace Vaskel {

class ContentReader;

namespace PowerUpsIds {
inline constexpr std::string_view undo = "undo";
inline constexpr std::string_view magnet = "magnet";
inline constexpr std::string_view freeze = "freeze";
inline constexpr std::string_view shuffle = "shuffle";
inline constexpr std::string_view extra_slot = "extra_slot";
}  // namespace PowerUpsIds

namespace BoosterIds {
inline constexpr std::string_view lightning = "lightning";
inline constexpr std::string_view extra_time = "extra_time";
inline constexpr std::string_view extra_time_winstreak = "extra_time_winstreak";
// The boosters that the start of a level offers, and so sells. Each power-up is sold too.
inline constexpr std::array<std::string_view, 2> OfferedAtStart = {lightning, extra_time};
}  // namespace BoosterIds

class GameEffectSO : public EconomySourceIntDataSO {
 public:
  // A count that no use lowers.
  static constexpr int kUnlimited = -1;

  // Shown while it is locked.
  const Sprite* IconGray = nullptr;
  // Whoever runs it for the player dims the scene meanwhile.
  bool NeedsDarkness = false;
  // As a booster, it blocks cube taps while it runs.
  bool BlocksGameplay = false;
  // How long its button stays busy after a use.
  Seconds Delay = 0.1s;
  // Reported with GameActionsFlags::PowerUpUsed.
  int Index = 0;
  // A level number.
  int UnlocksAtLevel = 1;
  // The count of the first-time claim, which may be kUnlimited.
  int RewardBOP = 0;
  // The reward of the level that unlocks it, and the count that replaces an unlimited one afterwards.
  int RewardEOP = 0;
  bool ShineOnAlmostFullTray = false;

  int UnlocksAtLevelIndex() const { return UnlocksAtLevel - 1; }

  // Returns whether the effect acted. An override calls this once, at the point where the use is spent;
  // checking that there is one to spend is up to the caller. A flight of the effect starts at `fromItem`.
  virtual bool Execute(Node* fromItem, bool free);
  // The grant at the unlock level, flying from `source`. It never lowers what the player holds: the first
  // adds to it, and each later one only tops it up.
  void OnFirstTimeClaim(Node* source = nullptr);

 protected:
  GameEffectSO(const Json& json, const ContentReader& content);

  static std::optional<Vec3> FlightStart(const Node* fromItem) {
    return fromItem ? std::optional(fromItem->Position()) : std::nullopt;
  }
  void PlayEffectSound() const;
};

}  // namespace Vaskel
