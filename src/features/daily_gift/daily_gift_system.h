// Offers a gift once a day, from the game's second day on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config/remote_int.h"
#include "core/saved/saved_values.h"
#include "core/services/late_start_system.h"
#include "engine/task/task.h"

namespace Vaskel {

class DailyGiftSystem : public LateStartSystem {
 public:
  // SavedKeys::DailyGiftDays holds the dates of the days whose gift was taken, "2027-03-10,2027-03-11", in
  // the order of the picks: the latest kDaysKept of them by date. A save of an older version holds the day of
  // the year of the last pick instead.
  static constexpr std::size_t kDaysKept = 31;

  void Register() override;
  void OnStart() override { _initialPopupDisplayed.emplace(SavedKeys::DailyGiftIntroduced, false); }

  // A step of the home sequence.
  Task<> VerifyAndPresentPopup();
  // The popup is shown for today's gift, whenever its chest is picked.
  void OnDisplayed();
  // A chest has been picked: the day that the popup was shown for is taken.
  void OnClaimed();

  // The day of the year.
  static int Today();
  // Today's gift has been taken, whatever the clock did since.
  bool Collected() const;
  bool IsFirstAppDay() const;
  UnlockState IsUnlocked() const;

  bool CurrentFirstSessionEver = true;
  // In this run.
  bool DisplayedToday = false;

 private:
  std::optional<PlayerFlag> _initialPopupDisplayed;
  std::string _shownFor;
};

}  // namespace Vaskel
