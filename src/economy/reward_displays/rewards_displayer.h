// Fills its node with a tile for each reward, popping them in one after the other.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "economy/reward_displays/icon_amount_reward.h"
#include "economy/rewards/rewards_collection.h"
#include "engine/tween/tween.h"

namespace Vaskel {

struct RewardsDisplayOptions {
  // A world position. Without it each tile appears in its place, silently.
  std::optional<Vec3> PresentFromPosition;
  // Is told where each entry is shown, for the claim to fly from.
  RewardsCollection::VisualSources* VisualRewardsSources = nullptr;
  // The rewards are being lost, so they make no sound.
  bool ShowForLose = false;
  bool ShowBackFx = false;
};

class RewardsDisplayer : public Component {
 public:
  using Entry = RewardsCollection::Entry;

  explicit RewardsDisplayer(IconAmountReward::Look look = IconAmountReward::Look::Bare) : _look(look) {}

  // Replaces what was shown. Ends a second after the last tile.
  Task<> Display(std::vector<Entry> rewards, RewardsDisplayOptions options = {});
  // After `delay`, the tile of that very entry, if it has one, shows the entry's amount as it is now, with a
  // punch and a sound. It changes no amount: whoever owns the entry does that.
  void ShowCurrentAmount(const Entry& economyItem, Seconds delay = 0s);
  // The first tile of that item, or null.
  Node* GetVisualRewardSource(const EconomySourceIntDataSO& economyItem) const;
  void ClearRewards();
  // The same nodes whenever it is asked for the same count.
  const std::vector<Node*>& GetPivots(std::size_t count);

 protected:
  void OnBuild() override;

 private:
  struct VisualReward {
    Entry Reward;
    Handle<IconAmountReward> Tile;
  };

  IconAmountReward::Look _look;
  std::map<std::size_t, std::vector<Node*>> _layouts;
  Node* _holder = nullptr;
  std::vector<VisualReward> _loadedVisualRewards;
};

}  // namespace Vaskel
