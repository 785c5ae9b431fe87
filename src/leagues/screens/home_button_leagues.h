// The league's button on the home view: the time left, or the level at which the leagues open.
#pragma once

#include <chrono>

#include "economy/counters/economy_screen_element.h"

namespace pluck {
class Image;
class Label;
}  // namespace pluck

namespace Vaskel {

class HomeButtonLeagues : public EconomyScreenElement {
 public:
  void RefreshVisuals();
  void OnClick();

 protected:
  void OnBuild() override;
  void OnStart() override;
  void OnScreenShowed() override;

 private:
  Task<> OnMenuBegin();
  void StopListening();
  void OnLeagueStarted();
  void OnLeagueTimerUpdated(std::chrono::milliseconds timeLeft);

  Node* _holder = nullptr;
  Label* _title = nullptr;
  Image* _icon = nullptr;
  Node* _lockedVisuals = nullptr;
  Label* _unlockAt = nullptr;
  bool _showsTime = true;
};

}  // namespace Vaskel
