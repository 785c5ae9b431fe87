// The league tab: the board, the tiers' chests, and the promotion when one is due.
#pragma once

#include "ui/screens/base_menu_screen.h"

namespace Vaskel {

class LeagueDisplayer;
class LeagueRankUpRewardsDisplayer;
class LeagueUpgradeFXAnimator;

class ViewLeagueHome : public BaseMenuScreen {
 public:
  // Shows the view, and has it display itself.
  static void Open(bool ofUserNavigate);

  Task<> Display(bool ofUserNavigate);
  // With `atScreenShow` the finished board stays until a tap. Without `fromLeagues` it ends on the home view.
  Task<> ShowUpgradeLeagueFlow(bool atScreenShow, bool fromLeagues);
  void OnCloseClick();
  // A development aid, which no button calls.
  Task<> DoSampleOperation();

 protected:
  void OnBuild() override;
  void OnShowScreen() override;
  void OnBaseScreenHidden(BaseScreen& screen) override;
  void OnClosed() override;

 private:
  void OnLeagueStarted();
  Task<> Promote(bool atScreenShow);
  Task<> OfferChest();
  void AskForTap();
  void OnTapAnywhere();

  LeagueDisplayer* _leagueDisplayer = nullptr;
  LeagueUpgradeFXAnimator* _upgradeFXAnimator = nullptr;
  LeagueRankUpRewardsDisplayer* _leagueRankUpRewardsDisplayer = nullptr;
  Node* _tapAnywhereLabel = nullptr;
  bool _awaitsTap = false;
  Task<> _promotion;
};

}  // namespace Vaskel
