/*
 * Reports where the tutorial's hand points and whether it swipes or taps, or nothing when there is
 * no tooltip manager or the hand's state is None.
 */
#include "playtest/hand.h"

#include "core/services/game_service_locator.h"
#include "engine/render/camera.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "playtest/playtest.h"
#include "ui/screens/ui_camera.h"

namespace pluck {

using namespace Vaskel;

std::optional<SeenHand> FindHand() {
  if (!Has<TooltipManager>()) return std::nullopt;
  const HandIndicator& hand = Get<TooltipManager>().HandIndicator();
  if (hand.State() == HandState::None) return std::nullopt;
  // Rounded before the flip, to name a whole pixel.
  const Vec2 pixel = glm::round(Vec2(Get<UICamera>().WorldToScreenPoint(hand.Fingertip().Position())));
  return SeenHand{.At = FlipY(pixel), .Swipes = hand.State() == HandState::Swipe};
}

}  // namespace pluck
