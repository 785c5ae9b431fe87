/*
 * Shows the crown of the current streak step, or hides the holder with its sparkles when there is
 * no streak.
 */
#include "economy/win_streak/win_streak_badge.h"

#include "core/config/game_configuration.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr float kTilt = -20;

}  // namespace

void WinStreakBadge::OnBuild() {
  _holder = &kit::Group(*this, "Holder").SetLocalRotation(AngleAxis(kTilt, kForward)).SetActive(false);
  _image = &kit::Picture(*_holder, Fill(), {});
  kit::Sparkles(*_holder, Fill());
}

void WinStreakBadge::Refresh() {
  // OnEnable may run before PlayerData is registered. The holder then stays hidden, as OnBuild
  // left it, and OnStart refreshes again.
  if (!Has<PlayerData>()) return;
  const WinStreakReward* reward = Get<GameConfiguration>().WinStreakConfig->GetCurrentRewards();
  _holder->SetActive(reward != nullptr);
  if (reward) _image->SetSprite(reward->CrownSpriteDecoration);
}

}  // namespace Vaskel
