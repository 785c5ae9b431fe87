/*
 * Plays onboarding lessons on small boards of lettered cubes and in whole launched levels, and
 * checks what the player meets: lit cubes, tooltips, the pointing hand, popups, saved records and
 * lesson events. A dealt string gives the cubes their letters in order, and so fixes which of them
 * can match. Time moves only through calls such as RunFor and RunUntil, so a check placed straight
 * after a tap sees the state before any further frame. A lesson with a record under its key is
 * done, which is why fixtures delete a key to make its lesson due again.
 */
#include <gmock/gmock.h>

#include "board/cube/cube_element.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info.h"
#include "board/obstacles/single_obstacle_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/config/levels_db.h"
#include "core/saved/player_data.h"
#include "economy/effects/game_effects_db.h"
#include "economy/power_ups/game_effect_button.h"
#include "economy/power_ups/power_ups_tablet.h"
#include "onboarding/closest_set.h"
#include "onboarding/detached/glow_lesson.h"
#include "onboarding/detached/obstacle_lessons.h"
#include "onboarding/first_levels/swipe_lesson.h"
#include "onboarding/lesson_list.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "onboarding/unlocks/power_up_claim_lessons.h"
#include "playtest/allocations.h"
#include "support/lettered_board_test.h"
#include "support/level_test.h"
#include "support/tooltip_target.h"
#include "ui/losing/offers/popup_out_of_space_tutorial.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

bool IsTooltipShown() {
  return Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled();
}

// Keeps the order of the set, so ElementsAre checks that too. The x alone tells cubes apart only
// on a board of one row.
std::vector<int> ColumnsOf(const SuggestedCubes& cubes) {
  std::vector<int> columns;
  for (const Handle<CubeElement>& cube : cubes) columns.push_back(cube->Coords().x);
  return columns;
}

using BoardLessons = LetteredBoardTest;

// The deal puts A at 0, 5, 6, B at 1, 2, 4 and C at 3, 7, 8. Counted from the front, B is the
// first to have three, so an empty tray gives 1, 2, 4. With one A taken, 5 and 6 are lacking. Two
// C's then outnumber the single A, and 8 completes them.
TEST_F(BoardLessons, TheClosestSetIsTheFrontTrioOrWhatTheTraysLargestGroupLacks) {
  Start({9, 1, 1});
  // The row points straight away from the camera, its first cube in front.
  Board().Holder().SetRotation(AngleAxis(-90, kUp));
  ASSERT_LT(RestingDepth(At({0, 0, 0})), RestingDepth(At({8, 0, 0})));
  Deal("ABBCBAACC");
  EXPECT_THAT(ColumnsOf(PrepareClosestSet(Board())), ElementsAre(1, 2, 4));
  Take("A");
  EXPECT_THAT(ColumnsOf(PrepareClosestSet(Board())), ElementsAre(5, 6));
  Take("CC");
  EXPECT_THAT(ColumnsOf(PrepareClosestSet(Board())), ElementsAre(8));
}

// The tray holds one A, so two are left to light. The checks at 1.8 and 2.2 seconds bracket the
// moment when the glow comes on, and the tap on a B must put it out with no further wait.
TEST_F(BoardLessons, TheGlowWaitsForAPauseAndGoesOutAtAStrayTap) {
  const auto litCubes = [] {
    return std::ranges::count_if(Board().GetCubesList(), &CubeElement::IsHighlighted);
  };
  Start({3, 2, 1});
  Deal("AAABBB");
  Take("A");
  RunFor(1.8s);
  EXPECT_EQ(litCubes(), 0);
  RunFor(0.4s);
  EXPECT_EQ(litCubes(), 2);
  Take("B");
  EXPECT_EQ(litCubes(), 0);
}

// The break of its last tier holds the cube until it has shown.
TEST_F(BoardLessons, TheSwipeLessonEndsWithoutOpeningACubeThatAnObstacleHolds) {
  Start({3, 1, 1});
  OnboardingStep2_0Swipe lesson;
  lesson.Activate();
  RunFor(0.5s);
  const IceObstacleBehaviour& ice = *Config().ShapeDisplayerConfig->IceObstacleConfig;
  CubeElement& cube = At({0, 0, 0});
  SingleObstacleBehaviour::ActivateObstacle(cube, 1, ice);
  ice.BreakTier(*cube.ObstacleInfo);
  // Abandon must not free a cube that something else still holds. If it made them all available,
  // this one could be taken before its break has shown.
  lesson.Abandon();
  EXPECT_FALSE(cube.IsAvailable());
  ASSERT_TRUE(RunUntil([&] { return cube.IsAvailable(); }));
}

// With 12 saved as the first level with ice, this board isn't that level. The tap there uses up
// neither explanation, as two still follow once the key is gone.
TEST_F(BoardLessons, ATapOnIceIsExplainedTwiceAndOnlyOnTheFirstLevelWithIce) {
  Start({3, 1, 1});
  CubeElement& cube = At({0, 0, 0});
  SingleObstacleBehaviour::ActivateObstacle(cube, 3, *Config().ShapeDisplayerConfig->IceObstacleConfig);
  // Watches a tap until its tooltip has gone, which is after 2.4 and before 2.6 seconds. The next
  // tap therefore can't be credited with the tooltip of the one before.
  const auto isExplained = [&] {
    Pick(cube);
    RunFor(2.4s);
    const bool wasShown = IsTooltipShown();
    RunFor(0.2s);
    EXPECT_FALSE(IsTooltipShown());
    return wasShown;
  };
  _ports.Settings.Set(SavedKeys::FirstLevelWithIce, 12);
  EXPECT_FALSE(isExplained());
  _ports.Settings.Delete(SavedKeys::FirstLevelWithIce);
  EXPECT_TRUE(isExplained());
  EXPECT_TRUE(isExplained());
  EXPECT_FALSE(isExplained());
}

// The ice lesson is still to be learnt. It starts by itself only on a level with ice, which this isn't.
class ObstacleHint : public LetteredBoardTest {
 protected:
  ObstacleHint() { _ports.Settings.Delete("Onboarding_learnIce"); }
};

TEST_F(ObstacleHint, MovesToTheFrontCubeWhenItsCubeIsTakenAndWhenTheShapeComesToRest) {
  Start({9, 1, 1});
  for (const int x : {0, 1, 8}) {
    SingleObstacleBehaviour::ActivateObstacle(At({x, 0, 0}), 3,
                                              *Config().ShapeDisplayerConfig->IceObstacleConfig);
  }
  // The row points straight away from the camera, its first cube in front.
  Board().Holder().SetRotation(AngleAxis(-90, kUp));
  Get<OnboardingManager>().GetStep<OnboardingStep59Plus_1LearnIce>()->Activate();
  RunFor(0.6s);
  ASSERT_TRUE(IsTooltipShown());
  // A tap where the hint points takes that cube.
  const auto pointsAt = [](int x) { return CubeUnderTooltip() == Board().CubeAt({x, 0, 0}); };
  EXPECT_TRUE(pointsAt(0));

  // Its ice gone, the front cube is taken. That of the others cracks, and they take taps again.
  At({0, 0, 0}).ObstacleInfo->Reset();
  Collect(At({0, 0, 0}));
  RunFor(1s);
  EXPECT_TRUE(pointsAt(1));

  // While the shape turns, the hint keeps to its cube, on the top that a tap still reaches; once it rests, to
  // the front.
  for (const float turn : {60.0f, 80.0f}) {
    // A new angle before each single frame keeps the shape turning. The frame after the loop sets
    // none, so the hint finds the shape at rest, with the row swung from -90 to 80 degrees and
    // cube 8 now in front.
    Board().Holder().SetRotation(AngleAxis(turn, kUp));
    RunFrames(1);
    EXPECT_TRUE(pointsAt(1));
  }
  RunFrames(1);
  EXPECT_TRUE(pointsAt(8));
}

class GraceLesson : public LetteredBoardTest {
 protected:
  // Seven letters, three of each, cover the 21 cubes. Taking one of each fills the tray without a
  // match that would clear it. The lesson's record, the unlock level and the stock are set before
  // the restart, so the level begins with them.
  void FillTrayWithUndoUnlockedAt(int levelNumber) {
    _ports.Settings.Delete("STEP_GRACE");
    Undo().UnlocksAtLevel = levelNumber;
    Undo().Set(3);
    RestartLevel();
    Start({7, 3, 1});
    Deal("ABCDEFGABCDEFGABCDEFG");
    Take("ABCDEFG");
    Settle();
  }
  GameEffectSO& Undo() { return *Config().PowerUpsDB->Find(PowerUpsIds::undo); }
  static bool IsContinueOffered() { return UIManager::GetScreen<PopupOutOfSpaceTutorial>().IsOpen(); }
};

TEST_F(GraceLesson, IsSavedForLaterWhileUndoIsLocked) {
  FillTrayWithUndoUnlockedAt(8);
  EXPECT_TRUE(IsContinueOffered());
  EXPECT_FALSE(IsTooltipShown());
  EXPECT_FALSE(_ports.Settings.Has("STEP_GRACE"));
}

// The lesson takes the popup's place once, even if the tray reports itself full again. Undo
// returns G and leaves ABCDEF. Taking G again fills the tray with the lesson spent, so the popup
// opens.
TEST_F(GraceLesson, AnswersTheFirstFullTrayOnly) {
  FillTrayWithUndoUnlockedAt(1);
  States().OnTrayFull.Invoke();
  Settle();
  EXPECT_FALSE(IsContinueOffered());
  ASSERT_TRUE(IsTooltipShown());

  Get<PowerUpsTablet>().GetPowerUpButton(Undo()).OnClick();
  Settle();
  EXPECT_EQ(Row(), "ABCDEF");
  EXPECT_FALSE(IsTooltipShown());
  EXPECT_FALSE(IsContinueOffered());

  Take("G");
  Settle();
  EXPECT_TRUE(IsContinueOffered());
}

class DueLessons : public LevelTest {
 protected:
  DueLessons() : LevelTest(Lessons::Due) {}
};

TEST_F(DueLessons, AnObstacleLessonWaitsForAStageThatReallyHasTheObstacle) {
  _ports.Settings.Set("SEEN_OBSTACLE_ice", 1);
  _adjustConfig = [](GameConfiguration& config) {
    ShrinkLevels(config, 2);
    for (LevelStageConfiguration& stage : config.LevelsDB->Levels[8].Stages) stage.Ice = 1;
  };
  _ports.Settings.Set("LEVEL_INDEX", 8);
  Launch();
  Enter(States().StartingReset);
  ASSERT_TRUE(RunUntil([] { return States().IsIn(States().ActivePlay); }));
  // The first stage is still configured with ice but now has none on its cubes. A lesson that went
  // by the configuration would show within the 3 seconds. The next stage keeps its ice.
  for (CubeElement* cube : Get<ShapeDisplayer>().GetCubesList()) cube->ObstacleInfo->Reset();
  RunFor(3s);
  EXPECT_FALSE(IsTooltipShown());
  ClearStage();
  EXPECT_TRUE(RunUntil(IsTooltipShown, 5s));
}

TEST_F(DueLessons, AHandWithNothingToTapLooksAgainOnlyWhenTheBoardChanges) {
  _ports.Settings.Set("LEVEL_INDEX", 1);
  Launch();
  Enter(States().StartingReset);
  const auto& hand = Get<TooltipManager>().HandIndicator();
  ASSERT_TRUE(RunUntil([&] { return hand.State() == HandState::Tap; }));
  const auto switchCubes = [](bool isOn) {
    for (CubeElement* cube : Get<ShapeDisplayer>().GetCubesList()) cube->SetInteractive(isOn);
  };
  switchCubes(false);
  RunFor(5s);
  ASSERT_TRUE(Get<OnboardingManager>().GetStep<OnboardingStepGlow>()->GlowActive());
  EXPECT_EQ(hand.State(), HandState::None);

  // Taken once the hand has gone, so only the idle frames count. A search that gathered cubes into
  // a new list in each frame would raise the number.
  const std::uint64_t before = AllocationCount();
  RunFrames(30);
  EXPECT_EQ(AllocationCount(), before);

  switchCubes(true);
  RunFrames(2);
  EXPECT_EQ(hand.State(), HandState::Tap);
}

// How often the lesson events of that name went out, whatever their level and number.
long LessonEventsNamed(const TestPorts& ports, std::string_view name) {
  // The underscore makes the name match from the start of a word: an ending of _booster_unlock
  // counts, xbooster_unlock doesn't. It is appended because a string and a string_view have no +
  // before C++26.
  return std::ranges::count_if(ports.Analytics.Events, [&](const auto& event) {
    return event.first.starts_with("Tutorial:") && event.first.ends_with(std::string("_").append(name));
  });
}

TEST_F(DueLessons, APendingLessonWhoseLevelHasPassedMakesWayForTheNext) {
  _ports.Settings.Set("LEVEL_INDEX", 4);
  Launch();
  // The tray's explanation waits for the start of level 5, which the player never enters.
  auto& claim = *Get<OnboardingManager>().GetStep<OnboardingStep6_1MagnetPUClaim>();
  RunFor(0.5s);
  EXPECT_FALSE(claim.InProgress());
  // Only the saved level moves on. The lesson that waited for level 5 can't come any more, and
  // must not block the claim, which follows it in the list.
  Get<PlayerData>().LevelIndexData.Set(5);
  RunFor(0.5s);
  EXPECT_TRUE(claim.InProgress());
  EXPECT_EQ(LessonEventsNamed(_ports, "booster_unlock"), 1);
}

TEST_F(DueLessons, ALessonInProgressCarriesOnWhenAnotherEnds) {
  _ports.Settings.Set("LEVEL_INDEX", 5);
  Launch();
  auto& claim = *Get<OnboardingManager>().GetStep<OnboardingStep6_1MagnetPUClaim>();
  ASSERT_TRUE(RunUntil([] { return Get<TooltipManager>().HandIndicator().State() == HandState::Tap; }));
  ASSERT_TRUE(claim.InProgress());

  // Ends a lesson other than the one under way. A claim that started over would send its event
  // twice, and one that was dropped would lose its hand.
  Get<OnboardingManager>().GetStep<OnboardingStep16_1LearnChain>()->Complete();
  RunFor(0.5s);
  EXPECT_TRUE(claim.InProgress());
  EXPECT_EQ(LessonEventsNamed(_ports, "booster_unlock"), 1);
  EXPECT_EQ(Get<TooltipManager>().HandIndicator().State(), HandState::Tap);
}

// The key's presence decides, not its value: even 0 marks the first lesson as done.
TEST_F(DueLessons, ARecordOfAnyValueCountsAsDone) {
  _ports.Settings.Set("OnboardingStep1_1TapThree", 0);
  Launch();
  EXPECT_TRUE(States().IsIn(States().Menu));
}

// A lesson's record is saved under its key, so a renamed class must keep its key, or the lesson comes back
// for every player who has done it.
TEST(LessonKeys, AreTheSavedRecordsThatPlayersAlreadyHave) {
  // clang-format off
  EXPECT_THAT(LessonList().Keys(), ElementsAre(
      "OnboardingStep1_1TapThree",
      "OnboardingStep1_2MatchAll",
      "OnboardingStep1b_1MatchAllAndSwipe",
      "OnboardingStep2_0Swipe",
      "OnboardingStep2_2MatchAll",
      "OnboardingStep3_3MatchAll",
      "OnboardingStep3_4LevelWin",
      "OnboardingStep4_1LevelWin",
      "OnboardingStep5_1ExplainTray",
      "OnboardingStep5_3LevelWin",
      "OnboardingStep6_1MagnetPUClaim",
      "OnboardingStep6_2TapMagnet",
      "OnboardingStep8_1UndoClaim",
      "OnboardingStep8_2TapUndo",
      "OnboardingStep12_1ShuffleClaim",
      "OnboardingStep12_2TapShuffle",
      "OnboardingStep16_1ExtraSlotClaim",
      "OnboardingStep17_1FreezeClaim",
      "OnboardingStep17_2TapFreezeTime",
      "OnboardingStep19_1LightningBoosterClaim",
      "OnboardingStep22_1ExtraTimeClaim",
      "OnboardingStep23_1WinStreakStart",
      "OnboardingStep26_1TryDailyPuzzle",
      "OnboardingStep29_1ThrowDice",
      "step_glow",
      "ONBOARDING_DO_DAILY_PUZZLE",
      "Onboarding_learnChain",
      "Onboarding_learnIce",
      "Onboarding_learnSticky",
      "step_swipe_reminder",
      "STEP_GRACE"));
  // clang-format on
}

}  // namespace
}  // namespace Vaskel
