// Plays a rewarded ad for whichever button is bound to OnClick.
#pragma once

#include "core/namespaces.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Vaskel {

// A button on its node is off while the ad plays.
class ButtonAd : public Component {
 public:
  void OnClick();

  // The ad was watched to its end.
  Signal<> OnAdCompleted;
};

}  // namespace Vaskel
