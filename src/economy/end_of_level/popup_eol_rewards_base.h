// Base of the screens that show what a won level earned, offer to double it, and lead out of the level.
#pragma once

#include <vector>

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

  // The kinds of reward that the screen shows, which are the kinds that its ad doubles, tile or none.
  virtual bool IsShown(const EconomyItemAmount& reward) const = 0;
  // After a completed ad, once the rewards have been doubled: the tiles follow.
  virtual Task<> ShowDoubled(std::vector<RewardsCollection::Entry> doubled);
  virtual void ExitScreen();

  // For OnBuild. The buttons stand side by side, and are best 860 by 170.
  void BuildRewards(Node& parent, const Placement& placement);
  void BuildButtons(Node& parent, const Placement& placement);

  // The steps that the flows are made of.
  // Forgets the last showing, decides on the offer and hides the buttons.
  void PrepareDisplay();
  void DisplayRewards(bool showBackFx);
  // The tiles of what was doubled show their new amounts in turn. Returns when the last one will have.
  Seconds ShowDoubledTiles(const std::vector<RewardsCollection::Entry>& doubled);

  RewardsDisplayer* _rewardsDisplayer = nullptr;
  Node* _buttonsHolder = nullptr;
  Node* _buttonX2 = nullptr;
  Button* _buttonNext = nullptr;
  RewardsCollection::VisualSources _visualRewardsSources;

 private:
  // At the ad's end, and no task: the level's rewards double in that frame, whatever the tiles are doing.
  // Only ShowDoubled takes turns.
  void DoubleRewards();
};

}  // namespace Vaskel
