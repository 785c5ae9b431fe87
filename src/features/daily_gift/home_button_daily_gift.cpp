/*
 * Builds the daily gift's home button and shows it while today's gift can still be picked.
 * RefreshVisuals decides that from DailyGiftSystem each time, and runs at the start, shortly after
 * the menu begins, on the config's StateUpdatedEvent and after a tap.
 */
#include "features/daily_gift/home_button_daily_gift.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "features/daily_gift/daily_gift_system.h"
#include "features/daily_gift/daily_gifts_config.h"
#include "features/daily_gift/popup_daily_gift.h"
#include "ui/kit/home_button.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

constexpr Seconds kArrivalTime = 500ms;

}  // namespace

void HomeButtonDailyGift::OnBuild() {
  const kit::HomeButtonParts parts = kit::HomeButton(*this, "HomeButtonDailyGift", "icons/gift_red");
  parts.Caption.SetTerm("DailyGift/Button");
  parts.Notification.Root.SetActive(true);
  parts.Button.OnClick.Subscribe(this, &HomeButtonDailyGift::OnClick);
}

void HomeButtonDailyGift::OnStart() {
  Get<StateMachine>().Menu.SubscribeBegin(this, &HomeButtonDailyGift::OnMenuBegin);
  Get<GameConfiguration>().DailyGiftConfig->StateUpdatedEvent.Subscribe(this,
                                                                        &HomeButtonDailyGift::RefreshVisuals);
  RefreshVisuals();
}

Task<> HomeButtonDailyGift::OnMenuBegin() {
  co_await Delay(kArrivalTime);
  RefreshVisuals();
}

void HomeButtonDailyGift::RefreshVisuals() {
  const auto& gift = Get<DailyGiftSystem>();
  // DisplayedToday keeps the button hidden until the popup has been shown once in this run.
  GetNode().SetActive(!gift.IsFirstAppDay() && gift.DisplayedToday && !gift.Collected());
}

Task<> HomeButtonDailyGift::OnClick() {
  // Asked again at the tap, since the gift may have been taken after the last refresh. The refresh
  // below waits for the popup, and hides the button if a box was picked.
  if (!Get<DailyGiftSystem>().Collected()) co_await UIManager::ShowScreenWithResponse<PopupDailyGift>();
  RefreshVisuals();
}

}  // namespace Vaskel
