// The row of boxes, of which the player picks one.
#pragma once

#include <array>

#include "features/daily_gift/daily_gift_chest.h"
#include "features/daily_gift/daily_gifts_config.h"

namespace Vaskel {

class DailyGiftsHandler : public Component {
 public:
  void Setup(const std::function<void(DailyGiftChest&)>& onGiftClick);
  // The picked box opens, and after a pause the others show what they held.
  Task<> OnGiftClick(DailyGiftChest& gift);
  void Reset();

  Signal<DailyGiftChest&> OnGiftClicked;

 private:
  void OnBuild() override;

  std::array<DailyGiftChest*, DailyGiftsConfig::kChestCount> _chests{};
  Task<> _opening;
};

}  // namespace Vaskel
