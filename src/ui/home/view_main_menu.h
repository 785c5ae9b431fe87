// The home view: the play button, the next level's shape, and room for each feature's widget.
#pragma once

#include <vector>

#include "core/tools/cancellation_token.h"
#include "engine/tween/tween.h"
#include "ui/screens/base_menu_screen.h"

namespace pluck {
class Animation;
class Animator;
}  // namespace pluck

namespace Vaskel {

class GameStateEventSO;
class RewardsCollection;

class ViewMainMenu : public BaseMenuScreen {
 public:
  void OnPlayPress();
  void OnOptionsClick();
  // A development aid, which no button of the shipped view calls.
  void DemoClick();
  void DemoExplainTray();

  // Claims a won level's rewards, one kind after another.
  Task<> AnimateCollectRewards(RewardsCollection& pendingRewards, CancellationToken token);

  // To be played when the rewards of a level have arrived. The animator is given the trigger "Poke".
  void PokeWhenReady(Animation& animation);
  void PokeWhenReady(Animator& animator);

  Button* PlayButton = nullptr;
  // Set by whoever fills DailySlot.
  Button* DailyButton = nullptr;

  // The features fill these in app/game_screens.cpp.
  // 900 by 180, below the top bar.
  Node* RoadSlot = nullptr;
  // Columns for up to four kit::HomeButton each. An inactive one leaves no hole.
  Node* LeftColumn = nullptr;
  Node* RightColumn = nullptr;
  // 680 by 120, above the play button.
  Node* ChapterSlot = nullptr;
  // 200 by 220, beside the play button. Inactive until it is filled, so that the play button is centred.
  Node* DailySlot = nullptr;

 protected:
  void OnBuild() override;
  void OnStart() override;
  void OnShowScreen() override;

 private:
  void BuildPlayRow();
  void OnStateAsked(const GameStateEventSO& state);
  Task<> OnHomePageReady(bool afterRewards);

  std::vector<Handle<Animation>> _animationsToPokeOnReady;
  std::vector<Handle<Animator>> _animatorsToPokeOnReady;
  Node* _LevelButton = nullptr;
  // The rays, the sparkles and the next level's shape, from which DemoClick's coins fly.
  Node* _middle = nullptr;
  Tween _levelButtonPop;
};

}  // namespace Vaskel
