// The request for a rating, on the way out of a won level.
#include "core/bridge/vaskel_manager.h"
#include "core/flow/level_manager.h"
#include "core/saved/player_data.h"
#include "core/time/calendar.h"
#include "ui/localization/script_localization.h"
#include "ui/options/popup_rate_app.h"
#include "ui/screens/popup_confirmation.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

// Counts from 0, so level number 11 is the first that can bring the request.
constexpr int kFirstLevelIndex = 10;
constexpr int kMostDisplays = 3;
constexpr int kGoodStars = 4;

}  // namespace

Task<> LevelManager::VerifyShowRateApp() {
  // Day -1 matches no day of the year, so a player who was never asked passes the test below.
  PlayerInt lastDay(SavedKeys::RateLastDay, -1);
  PlayerInt displays(SavedKeys::RateCountDisplays, 0);
  const int today = Calendar::DayOfYear(Time::Now());
  if (PlayerData::IsFirstAppDay() || _playerData->LevelIndexData.Value() < kFirstLevelIndex) co_return;
  if (lastDay == today || displays >= kMostDisplays) co_return;

  // Both are saved before the popup is awaited, so a game closed while it is open has still used
  // up the day and one of the displays.
  lastDay.Set(today);
  displays.Set(displays + 1);
  const auto answer = co_await UIManager::ShowScreenWithResponse<PopupRateApp, RateAppResponse>();
  // With 3 stars the request ends here and may return on another day until the displays run out;
  // with 4 it goes on.
  if (!answer || answer->Ignored || answer->Stars < kGoodStars) co_return;

  VaskelManager::ShowNativeReview();
  // Stores 4, which fails the test against 3 on later calls, however few times the player was
  // asked.
  displays.Set(kMostDisplays + 1);
  co_await UIManager::ShowScreenWithResponse<PopupConfirmation>([](PopupConfirmation& popup) {
    popup.Setup(ScriptLocalization::Rate_us::RateUs_Title(), ScriptLocalization::Rate_us::RateUs_Thank(), {},
                ScriptLocalization::Menu::Continue());
  });
}

}  // namespace Vaskel
