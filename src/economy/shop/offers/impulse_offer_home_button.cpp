/*
 * Shows the timed sale's button while ImpulseOfferSystem has an offer, and counts down the time
 * left on it. Two repeating tasks drive it: one checks the offer every second for the button's
 * whole life, the other makes the icon poke every six seconds while the button is enabled. A click
 * opens the sale's popup.
 */
#include "economy/shop/offers/impulse_offer_home_button.h"

#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/tools/extentions.h"
#include "economy/shop/offers/impulse_offer_system.h"
#include "economy/shop/offers/impulse_offers_config.h"
#include "engine/animation/animator.h"
#include "ui/kit/home_button.h"
#include "ui/kit/kit.h"

namespace Vaskel {
namespace {

constexpr Seconds kRefreshInterval = 1s, kBeckonInterval = 6s;

}  // namespace

void ImpulseOfferHomeButton::OnBuild() {
  const kit::HomeButtonParts parts = kit::HomeButton(*this, "ImpulseOfferHomeButton", "icons/gem");
  parts.Button.OnClick.Subscribe(this, &ImpulseOfferHomeButton::OnClick);
  _title = &parts.Caption;
  // The state's name is also the trigger that TriggerVisualAvailableAnimation sets, so the two
  // strings must match. After the poke it falls back to Idle.
  _visualsAnimator = &GetNode().Add<Animator>().AddState("Idle").AddState(
      "available", kit::Clips::Poke(parts.Icon.GetNode()), "Idle");
}

// The checks belong to the button, not to its being shown: hiding it mustn't stop them.
Task<> ImpulseOfferHomeButton::FollowTheWindow() {
  GetNode().SetActive(false);
  co_await NextFrame();
  // HasAvailableOffer reads what the system sets in its OnStart, so this check mustn't come before
  // that.
  RefreshVisuals();
  _refreshing = InvokeRepeating(*this, kRefreshInterval, kRefreshInterval, [this] { RefreshVisuals(); });
}

void ImpulseOfferHomeButton::OnEnable() {
  // Fills the label at once; otherwise it could show an old time until the next check.
  ShowTimeLeft();
  _beckoning =
      InvokeRepeating(*this, kBeckonInterval, kBeckonInterval, [this] { TriggerVisualAvailableAnimation(); });
}

void ImpulseOfferHomeButton::OnDisable() {
  // Stops the pokes while hidden. The task in `_refreshing` goes on, or nothing would bring the
  // button back.
  _beckoning.Cancel();
}

void ImpulseOfferHomeButton::RefreshVisuals() {
  const bool isAvailable = Get<ImpulseOfferSystem>().HasAvailableOffer();
  GetNode().SetActive(isAvailable);
  if (isAvailable) ShowTimeLeft();
}

void ImpulseOfferHomeButton::ShowTimeLeft() {
  const auto left = Get<GameConfiguration>().ImpulseOffersConfig->Duration().GetTimeLeft().Left;
  _title->SetText(Extentions::FormatTime(left, true));
}

// The button outlasts the offer by up to a second.
void ImpulseOfferHomeButton::OnClick() {
  if (auto& system = Get<ImpulseOfferSystem>(); system.HasAvailableOffer()) system.PresentPopup();
}

void ImpulseOfferHomeButton::TriggerVisualAvailableAnimation() {
  _visualsAnimator->SetTrigger("available");
}

}  // namespace Vaskel
