/*
 * Shows the die's button in step with FeatureDiceSystem, which holds the state of the throws; the
 * button itself keeps just the time to its next caption. StateUpdatedEvent and the menu's arrival
 * both lead to RefreshVisuals, and between them OnUpdate rewrites the countdown. A press opens the
 * dice screen or, with no throw left, shakes the button.
 */
#include "features/dice/home_button_dice.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/tools/extentions.h"
#include "engine/animation/shaker.h"
#include "features/dice/feature_dice_system.h"
#include "features/dice/screen_feature_dice.h"
#include "ui/kit/kit.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using State = FeatureDiceSystem::State;

constexpr Seconds kArrivalTime = 500ms;

}  // namespace

void HomeButtonDice::OnBuild() {
  _parts.emplace(kit::HomeButton(*this, "HomeButtonDice", "icons/die"));
  _parts->Button.OnClick.Subscribe(this, &HomeButtonDice::OnClick);
  _fx = &_parts->Notification.Root;
  _shaker = &_parts->Root.Add<Shaker>();

  Node& icon = _parts->Icon.GetNode();
  _idleIconAnimation = &GetNode()
                            .Add<Animator>()
                            .AddState("Free", kit::Clips::Poke(icon).Lasting(2.5s).Looping())
                            .AddState("Ad", kit::Clips::Pulse(icon))
                            .AddState("Spent")
                            .When("State", static_cast<int>(State::AvailableFree), "Free")
                            .When("State", static_cast<int>(State::AvailableAd), "Ad")
                            .When("State", static_cast<int>(State::NotAvailable), "Spent");
}

void HomeButtonDice::OnStart() {
  Get<StateMachine>().Menu.SubscribeBegin(this, &HomeButtonDice::OnMenuBegin);
  Get<GameConfiguration>().FeatureDiceConfig->StateUpdatedEvent.Subscribe(this,
                                                                          &HomeButtonDice::RefreshVisuals);
  RefreshVisuals();
}

// The unlock depends on the player's level, which a change of the dice state does not announce, so
// this refresh reveals the button once the level is reached.
Task<> HomeButtonDice::OnMenuBegin() {
  co_await Delay(kArrivalTime);
  RefreshVisuals();
}

void HomeButtonDice::RefreshVisuals() {
  const auto& dice = Get<FeatureDiceSystem>();
  GetNode().SetActive(dice.IsAvailable().Unlocked);
  _fx->SetActive(!dice.IsCollectedFree());
  _idleIconAnimation->SetInteger("State", static_cast<int>(dice.CurrentState()));
  // ShowTimeLeft leaves the caption alone while the free throw is ready, so this term stays until
  // the throw is made.
  if (!dice.IsCollectedFree()) _parts->Caption.SetTerm("Losing/Free");
  ShowTimeLeft();
}

void HomeButtonDice::OnUpdate() {
  // ShowTimeLeft sets this back to a full second, so at 0.016 s a frame the next write comes on
  // the 63rd frame.
  _textUpdateRemaining -= Time::Delta();
  if (_textUpdateRemaining < 0s) ShowTimeLeft();
}

void HomeButtonDice::ShowTimeLeft() {
  _textUpdateRemaining = 1s;
  const auto& dice = Get<FeatureDiceSystem>();
  if (dice.IsCollectedFree()) _parts->Caption.SetText(Extentions::FormatTime(dice.TimeLeft(), true));
}

void HomeButtonDice::OnClick() {
  // With InfiniteGameEffects on, the screen opens even when no throw is left.
  if (Get<FeatureDiceSystem>().CurrentState() == State::NotAvailable &&
      !Get<GameConfiguration>().InfiniteGameEffects()) {
    _shaker->Shake();
  } else {
    UIManager::ShowScreen<ScreenFeatureDice>([](ScreenFeatureDice& screen) { screen.Show(false); });
  }
}

}  // namespace Vaskel
