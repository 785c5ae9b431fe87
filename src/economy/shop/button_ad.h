// Plays a rewarded ad for whichever button is bound to OnClick.
#pragma once

#include "core/bridge/vaskel_manager.h"
#include "engine/scene/component.h"

namespace Vaskel {

class ButtonAd : public Component {
 public:
  void OnClick() { VaskelManager::PlayRewarded({this, &ButtonAd::OnAdEnded}); }

  // The ad was watched to its end.
  Signal<> OnAdCompleted;

 private:
  void OnAdEnded(bool completed) {
    if (completed) OnAdCompleted.Invoke();
  }
};

}  // namespace Vaskel
