// The end of a won level once the leagues are open: its coins and stars, and the player's climb on the board.
#pragma once

#include "economy/end_of_level/popup_eol_rewards_base.h"

namespace Vaskel {

class AnimatedAmountText;
class LeagueDisplayer;

class PopupEOLPart2League : public PopupEOLRewardsBase {
 public:
  // Starts the leagues if they haven't yet, and shows the screen with its flow.
  static void Open();

  Task<> DoDisplayFlow() override;

 protected:
  void OnBuild() override;
  void OnStart() override;
  void OnShowScreen() override;
  void OnBaseScreenHidden(BaseScreen& screen) override;
  // Coins and stars.
  bool IsShown(const EconomyItemAmount& reward) const override;
  Task<> ShowDoubled(std::vector<RewardsCollection::Entry> doubled) override;
  void ExitScreen() override;

 private:
  void OnStarsAccChanged(const SourceInt& stars);

  LeagueDisplayer* _leagueDisplayer = nullptr;
  AnimatedAmountText* _starsCounter = nullptr;
};

}  // namespace Vaskel
