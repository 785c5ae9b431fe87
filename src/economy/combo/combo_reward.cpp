/*
 * Pays one combo reward, choosing the way by the type of its key. A game effect waits until the
 * board can take it and then executes, behind a darkened screen if it needs one. Any other item
 * waits for taps to be allowed, pops up at the source and is stored with the pending rewards.
 */
#include "economy/combo/combo_reward.h"

#include "board/shape/shape_displayer.h"
#include "board/shape/shape_input_handler.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "economy/combo/combo_box_system.h"
#include "economy/effects/game_effect.h"
#include "engine/scene/object_pool.h"
#include "ui/displays/image_amount_pop_fx.h"
#include "ui/game/darker_fade.h"

namespace Vaskel {
namespace {

constexpr int kCubesInAMatch = 3;
constexpr Seconds kDarkenTime = 150ms;
constexpr Seconds kStayDarkTime = 100ms;
constexpr Seconds kCoinsPopTime = 2s;
// The pop rises, and would end behind the top panel if it began on the badge.
constexpr Vec3 kCoinsPopStart{0, -290, 0};

bool AreTapsAllowed() {
  return Get<ShapeInputHandler>().AllowCubeInteraction;
}

// The magnet and the lightning also wait while fewer than 3 cubes are left.
bool CanAct(const GameEffectSO& effect) {
  const auto& states = Get<StateMachine>();
  const bool takesCubes = effect.Id == PowerUpsIds::magnet || effect.Id == BoosterIds::lightning;
  return states.IsIn(states.ActivePlay) && AreTapsAllowed() &&
         (!takesCubes || Get<ShapeDisplayer>().CubesLeft() >= kCubesInAMatch);
}

Task<> UseEffect(const Object& /*attempt*/, GameEffectSO& effect, Node& source) {
  const auto canAct = [&effect] { return CanAct(effect); };
  if (!canAct()) co_await WaitUntil(canAct);
  if (!effect.NeedsDarkness) {
    effect.Execute(&source, true);
    co_return;
  }

  Get<DarkerFade>().FadeToDark(true);
  co_await Delay(kDarkenTime);
  // Asked again because play may have stopped during the 150 ms of darkening. The screen stays
  // dark through this wait.
  if (!canAct()) co_await WaitUntil(canAct);
  effect.Execute(&source, true);
  co_await Delay(kStayDarkTime);
  Get<DarkerFade>().FadeToDark(false);
}

void ShowCoins(const EconomyItemAmount& coins, Node& source) {
  Node& pop = ObjectPool::Spawn(Prefab::Of<ImageAmountPopFX>(), source, source.Position());
  pop.SetLocalPosition(kCoinsPopStart);
  // An amount of 1 is handed over as 0, and 2 or more as it is.
  pop.GetComponent<ImageAmountPopFX>()->Setup(coins.Key->Icon, coins.Value < 2 ? 0 : coins.Value);
  ObjectPool::Despawn(pop, kCoinsPopTime);
}

}  // namespace

Task<> ExecuteComboReward(const Object& attempt, EconomyItemAmount reward, Node& source) {
  if (auto* effect = dynamic_cast<GameEffectSO*>(reward.Key)) {
    co_await UseEffect(attempt, *effect, source);
    co_return;
  }
  // Unlike an effect, this doesn't ask for the state of active play.
  if (!AreTapsAllowed()) co_await WaitUntil(AreTapsAllowed);
  ShowCoins(reward, source);
  Get<ComboBoxSystem>().StorePendingRewards(reward);
}

}  // namespace Vaskel
