// Offers a gift once a day, from the game's second day on.
#pragma once

#include <optional>
#include <string_view>

#include "core/config/remote_int.h"
#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class DailyGiftSystem : public LateStartSystem {
 public:
  static constexpr std::string_view DAILY_DAY_KEY = "DAILY_KEY";

  void Register() override;
  void OnStart() override { _initialPopupDisplayed.emplace("DG_InitialPopup", false); }

  // A step of the home sequence.
  Task<> VerifyAndPresentPopup();
  void OnDisplayed() { DisplayedToday = true; }
  // A chest has been picked.
  void OnClaimed();

  static int Today();
  bool Collected() const;
  bool IsFirstAppDay() const;
  UnlockState IsUnlocked() const;

  bool CurrentFirstSessionEver = true;
  // In this run.
  bool DisplayedToday = false;

 private:
  std::optional<PlayerFlag> _initialPopupDisplayed;
};

}  // namespace Vaskel
