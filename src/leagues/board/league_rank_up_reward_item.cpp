/*
 * Shows one tier's cup in one of three states: not reached, chest to claim, or chest claimed.
 * SetVisuals derives the state from two flags and may start a delayed pulse, while a tap is passed
 * on to the parent displayer, which does the claiming.
 */
#include "leagues/board/league_rank_up_reward_item.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "leagues/board/league_rank_up_rewards_displayer.h"
#include "leagues/ladder/league_controller.h"
#include "leagues/league_rewards_config.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

// So that the cups of a row don't pulse in step.
constexpr int kLongestBeckonDelayMs = 400;
constexpr Color kNotReached = Color::Hex(0x8F8AB8);

}  // namespace

void LeagueRankUpRewardItem::OnBuild() {
  kit::SquashButton& button = kit::BareButton(*this, "OnTap", Fill());
  button.OnClick.Subscribe(this, &LeagueRankUpRewardItem::OnTap);
  Node& pulsing = kit::Group(button, "Pulsing");
  _glow = &kit::Rays(pulsing, kit::Sized(240, 240));
  _cup = &kit::Picture(pulsing, kit::Sized(120, 120), {});
  _cup->SetSprite(Get<LeagueController>().GetLeagueConfig(_stageIndex).Icon);
  Image& chest = kit::Picture(pulsing, Centered({52, -26}, {80, 80}), {});
  const auto& tiers = Get<GameConfiguration>().LeagueRewardsConfig->RankUpgradeCoinRewards;
  // `at` throws when the rewards list is shorter than the ladder. Tier 0 needs an entry too,
  // though its chest is never shown.
  chest.SetSprite(tiers.at(static_cast<std::size_t>(_stageIndex)).ChestSprite);
  _chestIcon = &chest.GetNode();
  _claimedIcon = &kit::Picture(pulsing, Centered({46, -30}, {62, 62}), "icons/check").GetNode();
  _availableFX = &pulsing.Add<Animator>()
                      .AddState("Idle")
                      .AddState("Available", kit::Clips::Pulse(pulsing, 1.14f, 0.9s))
                      .When("Available", true, "Available")
                      .When("Available", false, "Idle");
}

// The parent displayer must exist, as the result of the lookup is used unchecked.
void LeagueRankUpRewardItem::OnTap() {
  GetNode().GetComponentInParent<LeagueRankUpRewardsDisplayer>()->OnCupPress(*this, _stageIndex);
}

void LeagueRankUpRewardItem::SetVisuals(bool claimedStatus, bool availableStatus) {
  // The lowest tier has no chest, so it shows neither chest nor check, and never glows.
  const bool hasChest = _stageIndex > 0;
  const bool isClaimable = hasChest && availableStatus && !claimedStatus;
  _cup->SetColor(availableStatus ? kWhite : kNotReached);
  _claimedIcon->SetActive(hasChest && claimedStatus);
  _chestIcon->SetActive(hasChest && !claimedStatus);
  _glow->SetActive(isClaimable);
  // Back to idle, with any pending pulse cancelled, before the new state is applied. Otherwise a
  // refresh during the delay could let a chest that has just been claimed start to pulse.
  _availableFX->SetBool("Available", false);
  _beckoning.Cancel();
  if (isClaimable) _beckoning = BeckonSoon();
}

Task<> LeagueRankUpRewardItem::BeckonSoon() {
  co_await Delay(std::chrono::milliseconds(CosmeticRandom().Range(0, kLongestBeckonDelayMs)));
  _availableFX->SetBool("Available", true);
}

}  // namespace Vaskel
