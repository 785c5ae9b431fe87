// The tiers of the combo meter: how long a match holds, how many complete the tier, and what it pays.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/data/economy_item.h"

namespace pluck {
class Json;
}

namespace Vaskel {

class ContentReader;

// The remote configuration may replace its timing. That is asked once, at first use, by the tier's index.
class ComboLevelInfo {
 public:
  ComboLevelInfo() = default;
  ComboLevelInfo(const Sprite& sliderTexture, ComboTuning tuning)
      : SliderTexture(&sliderTexture), _tuning(tuning) {}

  const Sprite* SliderTexture = nullptr;
  // An effect is used once, whatever the amount.
  Pair<EconomySourceIntDataSO*, int> Reward;

  Seconds SegmentDuration(int levelIndex) { return GetRemotes(levelIndex).Duration; }
  int MatchesNeeded(int levelIndex) { return GetRemotes(levelIndex).MatchesNeeded; }
  Seconds LevelDuration(int levelIndex) { return SegmentDuration(levelIndex) * MatchesNeeded(levelIndex); }
  const ComboTuning& GetRemotes(int levelIndex);
  void ResetRemotes() { _remote.reset(); }

 private:
  ComboTuning _tuning;
  std::optional<ComboTuning> _remote;
};

class ComboBoxConfigScriptableObject {
 public:
  static std::shared_ptr<ComboBoxConfigScriptableObject> Read(const Json& json, const ContentReader& content);

  int UnlocksAtLevelNumber = 1;

  int TotalLevels() const { return static_cast<int>(_levels.size()); }
  // With its remote values fetched. Beyond the table, the timing is the cycle's and the rewards start over.
  ComboLevelInfo GetLevelInfo(int forLevelIndex);
  void ResetLevelRemotes();

 private:
  std::vector<ComboLevelInfo> _levels;
  ComboLevelInfo _cycleLevelInfo;
};

}  // namespace Vaskel
