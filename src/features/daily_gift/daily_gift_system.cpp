/*
 * Decides whether today's gift is still on offer, and keeps the record of the days already taken.
 * VerifyAndPresentPopup opens the popup; OnDisplayed notes the day it is shown for, and OnClaimed
 * records that day even if midnight has passed in between. OnClaimed and Collected both read the
 * record through TakenDays, which understands its old and new forms.
 */
#include "features/daily_gift/daily_gift_system.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "core/tools/text_parsing.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "features/daily_gift/daily_gifts_config.h"
#include "features/daily_gift/popup_daily_gift.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kPopupDelay = 300ms;

constexpr int kLongestYear = 366;

// "2027-03-10".
std::string DateText(DateTime time) {
  // Year first, with leading zeros, so comparing two texts compares their dates. The searches for
  // the earliest day rely on it.
  return Calendar::ToText(Calendar::DateOf(time)).substr(0, 10);
}

// An older save's day of the year is the latest day of that number up to today. Any other number is no day.
std::vector<std::string> TakenDays() {
  SettingsStore& saved = Ports::Current().Settings;
  if (const int day = saved.GetInt(SavedKeys::DailyGiftDays, -1); day >= 1 && day <= kLongestYear) {
    const DateTime today = Calendar::Today();
    // The day of the year goes in as a day of January, and MakeDate has to carry it over: 69 in
    // 2027 is March 10.
    DateTime taken = Calendar::MakeDate(Calendar::Year(today), 1, day);
    // Day 365 read on January 2 would lie ahead, so it becomes a day of the year before.
    if (taken > today) taken = Calendar::MakeDate(Calendar::Year(today) - 1, 1, day);
    return {DateText(taken)};
  }
  // A number that gets this far was outside 1 to 366. It is set aside before the key is read as
  // text.
  if (const auto found = saved.All().find(std::string_view(SavedKeys::DailyGiftDays));
      found != saved.All().end() && std::holds_alternative<int>(found->second)) {
    saved.SetAsideUnreadable(SavedKeys::DailyGiftDays);
  }
  const std::string record = saved.GetString(SavedKeys::DailyGiftDays);
  std::vector<std::string> days;
  for (const std::string_view day : Split(record, ',')) {
    // A blank entry would sort before every date and pass for the earliest day.
    if (!day.empty()) days.emplace_back(day);
  }
  return days;
}

}  // namespace

void DailyGiftSystem::Register() {
  GameServiceLocator::Register(*this);
}

Task<> DailyGiftSystem::VerifyAndPresentPopup() {
  if (!IsFirstAppDay() && !DisplayedToday && !Collected()) {
    co_await Delay(kPopupDelay);
    co_await UIManager::ShowScreenWithResponse<PopupDailyGift>();
  }
  // Fired even when no popup was shown, so the home button refreshes in either case.
  Get<GameConfiguration>().DailyGiftConfig->StateUpdatedEvent.Invoke();
}

void DailyGiftSystem::OnDisplayed() {
  DisplayedToday = true;
  _shownFor = DateText(Time::Now());
}

// The earliest days give way first, whatever the order of their picks, so the record stays small.
void DailyGiftSystem::OnClaimed() {
  const std::string day = _shownFor.empty() ? DateText(Time::Now()) : _shownFor;
  std::vector<std::string> days = TakenDays();
  if (std::ranges::find(days, day) == days.end()) days.push_back(day);
  while (days.size() > kDaysKept) days.erase(std::ranges::min_element(days));
  Ports::Current().Settings.Set(SavedKeys::DailyGiftDays, fmt::format("{}", fmt::join(days, ",")));
}

int DailyGiftSystem::Today() {
  return Calendar::DayOfYear(Time::Now());
}

// A full record has let go of days before its earliest, and they count as taken.
bool DailyGiftSystem::Collected() const {
  const std::vector<std::string> days = TakenDays();
  const std::string today = DateText(Time::Now());
  if (days.size() >= kDaysKept && today < *std::ranges::min_element(days)) return true;
  return std::ranges::find(days, today) != days.end();
}

bool DailyGiftSystem::IsFirstAppDay() const {
  return PlayerData::IsFirstAppDay();
}

UnlockState DailyGiftSystem::IsUnlocked() const {
  // _initialPopupDisplayed is empty until OnStart, and is read here only once
  // CurrentFirstSessionEver is false.
  return {!CurrentFirstSessionEver, !CurrentFirstSessionEver && !_initialPopupDisplayed->Value()};
}

}  // namespace Vaskel
