/*
 * Plays a rewarded offer on a click and passes its completion on through OnAdCompleted. A node
 * without a Selectable still plays it, with no button handed over.
 */
#include "economy/shop/button_ad.h"

#include "economy/shop/rewarded_offer.h"
#include "engine/scene/node.h"
#include "engine/ui/selectable.h"

namespace Vaskel {

void ButtonAd::OnClick() {
  const auto completed = [this] { OnAdCompleted.Invoke(); };
  if (Selectable* button = GetNode().GetComponent<Selectable>()) {
    PlayRewardedOffer(*this, *button, completed);
  } else {
    PlayRewardedOffer(*this, {}, completed);
  }
}

}  // namespace Vaskel
