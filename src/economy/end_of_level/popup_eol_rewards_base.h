// Base of the screens that show what a won level earned, offer to double it, and lead out of the level.
#pragma once

#include <functional>

#include "economy/rewards/rewards_collection.h"
#include "ui/screens/popup_screen.h"

namespace Vaskel {

class RewardsDisplayer;

// They claim nothing: the rewards stay pending until the level is closed or the home view collects them.
class PopupEOLRewardsBase : public PopupScreen {
 public:
  // The opener's show callback.
  virtual Task<> DoDisplayFlow();
  void OnContinuePress();
  void OnClaimX2Press();

  Button& NextButton() const { return *_buttonNext; }

 protected:
  static constexpr Seconds kPrepareTime = 50ms;

  // After a completed ad. The amounts are doubled before its first wait.
  virtual Task<> DoubleRewards();
  virtual void ExitScreen();

  // For OnBuild. The buttons stand side by side, and are best 860 by 170.
  void BuildRewards(Node& parent, const Placement& placement);
  void BuildButtons(Node& parent, const Placement& placement);

  // The steps that the flows are made of.
  // Forgets the last showing, decides on the offer and hides the buttons.
  void PrepareDisplay();
  void DisplayRewards(const std::function<bool(const EconomyItemAmount&)>& isShown, bool showBackFx);
  // Ends the offer, raises EndRewardsCollected and doubles what has a tile. Ends when the tiles have
  // followed.
  Task<> DoubleShownRewards();

  RewardsDisplayer* _rewardsDisplayer = nullptr;
  Node* _buttonsHolder = nullptr;
  Node* _buttonX2 = nullptr;
  Button* _buttonNext = nullptr;
  RewardsCollection::VisualSources _visualRewardsSources;
};

}  // namespace Vaskel
