/*
 * Carries the flow that the rewards screens share. DoDisplayFlow clears the last showing, waits
 * briefly and reveals the buttons; a subclass adds the tiles with DisplayRewards. From there
 * Continue leaves the level, while a completed ad doubles the pending rewards first and lets the
 * tiles catch up. BuildRewards and BuildButtons must have run in OnBuild, since the flow uses the
 * nodes that they create.
 */
#include "economy/end_of_level/popup_eol_rewards_base.h"

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/flow/level_manager.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "economy/reward_displays/rewards_displayer.h"
#include "economy/rewards/pending_level_rewards.h"
#include "economy/shop/rewarded_offer.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {
namespace {

constexpr Seconds kDoublingInterval = 50ms;
constexpr Seconds kAfterDoublingTime = 500ms;

}  // namespace

void PopupEOLRewardsBase::BuildRewards(Node& parent, const Placement& placement) {
  _rewardsDisplayer = &parent.AddChild<RewardsDisplayer>("Rewards", placement);
}

void PopupEOLRewardsBase::BuildButtons(Node& parent, const Placement& placement) {
  _buttonsHolder = &kit::Row(parent, placement).GetNode().SetActive(false);
  kit::PopIn(*_buttonsHolder);
  // The one gap between the two buttons comes off first, so that 0.4 and 0.6 of the rest fill the
  // row exactly: 1000 left gives 400 and 600.
  const Vec2 room = _buttonsHolder->Size() - Vec2(kit::kSpacing, 0);

  auto& doubler = kit::PushButton(*_buttonsHolder, "_buttonX2", kit::Sized(room.x * 0.4f, room.y), kit::Blue,
                                  {}, "icons/video");
  doubler.Caption().SetText("x2");
  doubler.OnClick.Subscribe(this, &PopupEOLRewardsBase::OnClaimX2Press);
  _buttonX2 = &doubler.GetNode();
  kit::PokeEvery(*_buttonX2, 3s);

  _buttonNext = &kit::PushButton(*_buttonsHolder, "_buttonNext", kit::Sized(room.x * 0.6f, room.y),
                                 kit::Green, ScriptTerms::Menu::Continue);
  _buttonNext->OnClick.Subscribe(this, &PopupEOLRewardsBase::OnContinuePress);
  SetBackButton(*_buttonNext);
}

Task<> PopupEOLRewardsBase::DoDisplayFlow() {
  PrepareDisplay();
  co_await Delay(kPrepareTime);
  _buttonsHolder->SetActive(true);
}

void PopupEOLRewardsBase::PrepareDisplay() {
  _visualRewardsSources.clear();
  _rewardsDisplayer->ClearRewards();
  // Decided anew at each showing, which also brings the button back after DoubleRewards has hidden
  // it.
  _buttonX2->SetActive(VaskelManagerProxy::CanOfferDoubling());
  _buttonsHolder->SetActive(false);
}

void PopupEOLRewardsBase::DisplayRewards(bool showBackFx) {
  std::vector<RewardsCollection::Entry> shown = Get<PendingLevelRewards>().Earned().Items();
  // The filter works on a local list, so a reward without a tile stays among the pending ones.
  std::erase_if(shown, [this](const auto& reward) { return !IsShown(*reward); });
  _rewardsDisplayer->Display(std::move(shown), {.PresentFromPosition = GetNode().Position(),
                                                .VisualRewardsSources = &_visualRewardsSources,
                                                .ShowBackFx = showBackFx});
}

void PopupEOLRewardsBase::OnContinuePress() {
  // Hidden before anything else, so that neither button can be pressed again while the level is
  // being left.
  _buttonsHolder->SetActive(false);
  GameActionsFlags::EndRewardsCollected().Invoke();
  ExitScreen();
}

void PopupEOLRewardsBase::OnClaimX2Press() {
  PlayRewardedOffer(*this, *_buttonX2, {_buttonNext}, [this] { DoubleRewards(); });
}

// Leaving or quitting while the tiles follow must not cost the player part of what the ad earned.
void PopupEOLRewardsBase::DoubleRewards() {
  GameActionsFlags::EndRewardsCollected().Invoke();
  _buttonX2->SetActive(false);
  // The doubling is an argument of the call, so it is complete before ShowDoubled, overridden or
  // not, can wait for anything.
  ShowDoubled(Get<PendingLevelRewards>().DoubleEarned(
      [this](const EconomyItemAmount& reward) { return IsShown(reward); }));
}

// The list is taken by value because the task outlives the call that starts it. This version ends
// with the screen still open, and the player leaves with Continue.
Task<> PopupEOLRewardsBase::ShowDoubled(std::vector<RewardsCollection::Entry> doubled) {
  co_await Delay(ShowDoubledTiles(doubled));
  co_await Delay(kAfterDoublingTime);
}

// Three rewards change after 0, 50 and 100 ms, and the result is 150 ms. An empty list gives 0.
Seconds PopupEOLRewardsBase::ShowDoubledTiles(const std::vector<RewardsCollection::Entry>& doubled) {
  Seconds turn = 0s;
  for (const auto& reward : doubled) {
    _rewardsDisplayer->ShowCurrentAmount(reward, turn);
    turn += kDoublingInterval;
  }
  return turn;
}

void PopupEOLRewardsBase::ExitScreen() {
  _levelManager->LeaveWonLevel(LevelManager::AfterWin::ByLevel);
}

}  // namespace Vaskel
