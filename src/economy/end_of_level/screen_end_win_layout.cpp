/*
 * Builds the win screen from top to bottom: the title over a cup, a column with the rewards,
 * chapter, road and ad button, and a row of exits. It stores the nodes that the show steps later
 * fill and switch, so it has to run before them. The three exits go through the level manager,
 * each by a call of its own.
 */
#include "core/flow/level_manager.h"
#include "economy/end_of_level/screen_end_win.h"
#include "economy/reward_displays/rewards_displayer.h"
#include "features/chapters/chapter_reward_progress.h"
#include "features/road/widgets/road_reward_progress.h"
#include "ui/kit/kit.h"
#include "ui/localization/script_localization.h"

namespace Vaskel {

void ScreenEndWin::OnBuild() {
  kit::Backdrop(*this);
  kit::Rays(*this, Centered({0, 520}, {1000, 1000}));
  kit::Picture(*this, Centered({0, 520}, {330, 330}), "icons/cup_gold");
  kit::Confetti(*this, Centered({0, 500}), ParticleSystem::Start::OnEnable);
  const kit::RibbonParts ribbon = kit::Ribbon(*this, Centered({0, 780}, {900, 190}), "Home/Level");
  _levelTitle = &ribbon.Title;
  // Takes the place and style of the ribbon's own title. OnShowScreen hands both labels to
  // SetLevelTitle.
  _levelTitleDailyPuzzles =
      &kit::Text(ribbon.Cloth, ribbon.Title.GetNode().GetPlacement(), ribbon.Title.Style());

  // The four parts are 340, 150, 170 and 160 high, 820 together, which leaves 160 of the 980 for
  // the gaps.
  LayoutGroup& areas = kit::Column(*this, Centered({0, -150}, {940, 980}));
  // The frame is kept, not just the displayer inside it, so that ShowRewards can hide the two
  // together.
  _rewardsArea = &kit::Frame(areas, kit::Sized(900, 340)).GetNode();
  _rewardsDisplayer = &_rewardsArea->AddChild<RewardsDisplayer>("Rewards", Fill({20, 20, 20, 36}));
  _chapterRewardProgress =
      &kit::Group(areas, "Chapter", kit::Sized(760, 150)).AddChild<ChapterRewardProgress>("Progress", Fill());
  _roadRewardProgress =
      &kit::Group(areas, "Road", kit::Sized(860, 170)).AddChild<RoadRewardProgress>("Progress", Fill());
  auto& doubler = kit::PushButton(areas, "_buttonX2", kit::Sized(380, 160), kit::Blue, {}, "icons/video");
  doubler.Caption().SetText("x2");
  doubler.OnClick.Subscribe(this, &ScreenEndWin::OnClaimX2Press);
  _buttonX2 = &doubler;
  BuildButtons();
}

void ScreenEndWin::BuildButtons() {
  // The buttons take 190 + 520 + 190 = 900 of the 1020, which leaves 120 for two gaps.
  LayoutGroup& row = kit::Row(*this, Centered({0, -780}, {1020, 180}));
  auto& home = kit::PushButton(row, "_buttonHome", kit::Sized(190, 180), kit::Purple, {}, "icons/house");
  home.OnClick.Subscribe(this, [this] { _levelManager->LeaveWonLevel(LevelManager::AfterWin::Home); });
  // Going back therefore means leaving for home, not going on to the next level.
  SetBackButton(home);
  _buttonHome = &home;
  _buttonNext = &kit::PushButton(row, "_buttonNext", kit::Sized(520, 180), kit::Green,
                                 ScriptTerms::Game_board::gameboard_nextbutton);
  _buttonNext->OnClick.Subscribe(this, [this] { _levelManager->EndLevelGoToNext(); });
  _buttonDailyChallenge =
      &kit::PushButton(row, "_buttonDailyChallenge", kit::Sized(190, 180), kit::Gold, {}, "icons/calendar");
  _buttonDailyChallenge->OnClick.Subscribe(this, [this] { _levelManager->EndClassicLevelGoToDailyPuzzle(); });
}

}  // namespace Vaskel
