/*
 * Fills the widget from the configuration and the saved streak: first the bar and its caption,
 * then one stage for each reward. The stages are rebuilt at every Setup, so it may be called
 * repeatedly.
 */
#include "economy/win_streak/win_streak_widget.h"

#include <fmt/format.h>

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/win_streak/win_streak_configuration.h"
#include "ui/displays/image_display.h"
#include "ui/kit/readouts.h"

namespace Vaskel {
namespace {

constexpr float kFakeValue = 0.15f;
constexpr float kFirstCrownZoom = 0.6f;

}  // namespace

void WinStreakStage::Set(const Sprite* crownSprite, float crownZoom, bool stageIsActive,
                         const std::vector<EffectAmount>& rewardsBoosters) {
  _imageDisplay->Set(crownSprite, crownZoom);
  _miniRewardsCollection->Set(rewardsBoosters);
  for (Node* effect : _activeFXHolder) effect->SetActive(stageIsActive);
}

bool WinStreakWidget::Setup(bool fakeValue) {
  const auto& config = *Get<GameConfiguration>().WinStreakConfig;
  if (!config.WinStreakIsAvailable()) return false;

  const int streak = config.CurrentStreak();
  const auto steps = static_cast<float>(config.Rewards.size());
  // A streak of 2 out of 3 fills two thirds of the bar, captioned "2/3".
  _slider->SetValue(fakeValue ? kFakeValue : static_cast<float>(streak) / steps);
  _slider->Caption().SetText(fakeValue ? "" : fmt::format("{}/{}", streak, config.Rewards.size()));

  Extentions::DestroyChildren(*_stagesHorizontal);
  int step = 0;
  for (const WinStreakReward& reward : config.Rewards) {
    // Three rewards give zooms of 0.6, 0.8 and 1. The division needs at least two rewards, which
    // the configuration's reader ensures.
    const float zoom = Lerp(kFirstCrownZoom, 1.0f, static_cast<float>(step) / (steps - 1));
    ++step;
    // `step` already counts from 1 here, so only the current step lights up, and a streak of 0
    // lights none.
    AddStage().Set(reward.CrownSprite, zoom, step == streak, reward.Boosters);
  }
  return true;
}

}  // namespace Vaskel
