// A won level on one screen: its rewards, its chapter and its road. No flow opens it at present.
#pragma once

#include "ui/screens/base_menu_screen.h"

namespace pluck {
class Label;
}

namespace Vaskel {

class ChapterRewardProgress;
class RewardsDisplayer;
class RoadRewardProgress;

// It claims nothing: the rewards stay pending until the next level starts or the home view collects them.
class ScreenEndWin : public BaseMenuScreen {
 public:
  Button& NextButton() const { return *_buttonNext; }
  Button& DailyPuzzle() const { return *_buttonDailyChallenge; }
  Button& AdX2Button() const { return *_buttonX2; }

  bool HasChapterRewards() const;
  bool HasRoadRewards() const;

 protected:
  void OnBuild() override;
  void OnShowScreen() override;

 private:
  void BuildButtons();
  void ShowRewards();
  void ShowChapter();
  void ShowRoad();
  void OnClaimX2Press();
  void OnAdCompleted();

  Label* _levelTitle = nullptr;
  Label* _levelTitleDailyPuzzles = nullptr;
  Node* _rewardsArea = nullptr;
  RewardsDisplayer* _rewardsDisplayer = nullptr;
  ChapterRewardProgress* _chapterRewardProgress = nullptr;
  RoadRewardProgress* _roadRewardProgress = nullptr;
  Button* _buttonX2 = nullptr;
  Button* _buttonHome = nullptr;
  Button* _buttonNext = nullptr;
  Button* _buttonDailyChallenge = nullptr;
};

}  // namespace Vaskel
