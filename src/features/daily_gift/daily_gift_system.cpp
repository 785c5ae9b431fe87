#include "features/daily_gift/daily_gift_system.h"

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "features/daily_gift/daily_gifts_config.h"
#include "features/daily_gift/popup_daily_gift.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kPopupDelay = 300ms;

}  // namespace

void DailyGiftSystem::Register() {
  GameServiceLocator::Register(*this);
}

Task<> DailyGiftSystem::VerifyAndPresentPopup() {
  if (!IsFirstAppDay() && !DisplayedToday && !Collected()) {
    co_await Delay(kPopupDelay);
    co_await UIManager::ShowScreenWithResponse<PopupDailyGift>();
  }
  Get<GameConfiguration>().DailyGiftConfig->StateUpdatedEvent.Invoke();
}

void DailyGiftSystem::OnClaimed() {
  Ports::Current().Settings.Set(DAILY_DAY_KEY, Today());
}

int DailyGiftSystem::Today() {
  return Calendar::DayOfYear(Time::Now());
}

bool DailyGiftSystem::Collected() const {
  return Ports::Current().Settings.GetInt(DAILY_DAY_KEY, -1) == Today();
}

bool DailyGiftSystem::IsFirstAppDay() const {
  return PlayerData::AppFistDay().Value() == Today();
}

UnlockState DailyGiftSystem::IsUnlocked() const {
  return {!CurrentFirstSessionEver, !CurrentFirstSessionEver && !_initialPopupDisplayed->Value()};
}

}  // namespace Vaskel
