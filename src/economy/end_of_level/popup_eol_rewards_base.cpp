#include "economy/end_of_level/popup_eol_rewards_base.h"

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/flow/level_manager.h"
#include "core/services/game_actions_flags.h"
#include "core/services/game_service_locator.h"
#include "economy/reward_displays/rewards_displayer.h"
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
  _buttonX2->SetActive(VaskelManagerProxy::CanOfferDoubling());
  _buttonsHolder->SetActive(false);
}

void PopupEOLRewardsBase::DisplayRewards(const std::function<bool(const EconomyItemAmount&)>& isShown,
                                         bool showBackFx) {
  std::vector<RewardsCollection::Entry> shown = _levelManager->PendingEarnedLevelRewards().Items();
  std::erase_if(shown, [&](const auto& reward) { return !isShown(*reward); });
  _rewardsDisplayer->Display(std::move(shown), {.PresentFromPosition = GetNode().Position(),
                                                .VisualRewardsSources = &_visualRewardsSources,
                                                .ShowBackFx = showBackFx});
}

void PopupEOLRewardsBase::OnContinuePress() {
  _buttonsHolder->SetActive(false);
  GameActionsFlags::EndRewardsCollected().Invoke();
  ExitScreen();
}

void PopupEOLRewardsBase::OnClaimX2Press() {
  PlayRewardedOffer(*this, *_buttonX2, {_buttonNext}, [this] { DoubleRewards(); });
}

Task<> PopupEOLRewardsBase::DoubleRewards() {
  co_await DoubleShownRewards();
  co_await Delay(kAfterDoublingTime);
}

// Only the tiles take turns: leaving or quitting meanwhile must not cost the player part of what the ad
// earned.
Task<> PopupEOLRewardsBase::DoubleShownRewards() {
  GameActionsFlags::EndRewardsCollected().Invoke();
  _buttonX2->SetActive(false);
  Seconds turn = 0s;
  for (const auto& reward : _levelManager->PendingEarnedLevelRewards().Items()) {
    _rewardsDisplayer->AnimateRewardUpdate(reward, reward->Value, turn);
    turn += kDoublingInterval;
  }
  co_await Delay(turn);
}

void PopupEOLRewardsBase::ExitScreen() {
  _levelManager->LeaveWonLevel(LevelManager::AfterWin::ByLevel);
}

}  // namespace Vaskel
