/*
 * Plays the running game through its tutorials and checks which lessons come, what they report,
 * and where their boxes and pointers land on the screen. A test writes saved keys with Set before
 * the launch, acts through Press, Tap and Wait, then reads the result from Look, Events and Saved.
 * LessonsJourney cuts the levels down right after launching, which makes playthroughs of dozens of
 * levels short, while ObstacleHintJourney plays the levels uncut because it checks real board
 * layouts. The configuration is edited inside the running game, so a relaunch has to go through
 * the same helpers again. Node references come from live screens and are fetched anew after a
 * relaunch.
 */
#include <regex>
#include <set>

#include "board/blueprint/shape_library.h"
#include "board/cube/cube_element.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/shape/shape_input_handler.h"
#include "board/tray/tray.h"
#include "core/config/levels_db.h"
#include "core/flow/game_manager.h"
#include "economy/boosters/popup_offer_booster.h"
#include "economy/counters/icon_amount_box.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "features/daily_puzzles/daily_puzzles_config.h"
#include "features/daily_puzzles/screens/screen_daily_puzzles.h"
#include "features/dice/screen_feature_dice.h"
#include "onboarding/onboarding_manager.h"
#include "onboarding/overlay/tooltip_manager.h"
#include "playtest/bot/bot.h"
#include "support/journey_test.h"
#include "support/level_test.h"
#include "support/tooltip_target.h"
#include "ui/bars/top_bar.h"
#include "ui/game/view_game.h"
#include "ui/home/view_main_menu.h"
#include "ui/level_start/popup_new_power_up.h"
#include "ui/screens/ui_camera.h"
#include "ui/screens/ui_manager.h"

namespace pluck {
namespace {

using namespace Vaskel;
using testing::Contains;

// Counted from 1, as the player counts. LEVEL_INDEX and GetLevel count from 0, so level 14 is
// index 13.
constexpr int kChainLevel = 14, kStickyLevel = 33, kIceLevel = 40;

// The tests start the game through LaunchWithSmallLevels or LaunchAt. Launch alone would leave the
// uncut levels in play and the obstacles off the levels that these tests expect them on.
class LessonsJourney : public JourneyTest {
 protected:
  explicit LessonsJourney(const PlaytestOptions& options = {}) : JourneyTest(options, Lessons::Due) {}

  // Level 1 stays as shipped.
  void LaunchWithSmallLevels() {
    // Launching comes first, since the configuration to edit is taken from the running game.
    Launch();
    auto& config = Get<GameConfiguration>();
    ShrinkLevels(config, 1);
    // Replaces the level's first stage as a whole, so fields not named here fall back to their
    // defaults, and returns a reference so that the caller can add its one obstacle. It runs after
    // ShrinkLevels, so these stages take the place of the shrunken ones.
    const auto roomyStage = [&](int level) -> LevelStageConfiguration& {
      return config.LevelsDB->GetLevel(level - 1).Level.Stages[0] = {.TotalTrios = 9,
                                                                     .Shape = config.Shapes->Find("intro_3")};
    };
    roomyStage(kChainLevel).ChainX1 = 2;
    roomyStage(kStickyLevel).StickyPairs = 2;
    roomyStage(kIceLevel).Ice = 2;
    // Fills the four pools with copies of the second level's first stage, so whichever puzzle is
    // drawn is a small one. The pools keep their length. This too must follow ShrinkLevels, or the
    // copied stage would be the large one.
    auto& daily = config.DailyPuzzlesConfig->SectionsPools;
    for (auto* pool : {&daily.AStages, &daily.BStages, &daily.CStages, &daily.CStagesHard})
      std::ranges::fill(*pool, config.LevelsDB->Levels[1].Stages[0]);
  }

  // The index is saved before the launch so that the game starts from it: LaunchAt(6) saves 5.
  void LaunchAt(int level) {
    Set("LEVEL_INDEX", level - 1);
    LaunchWithSmallLevels();
  }

  // The screen may stand before its lesson does, so both are waited for in turn. The half second
  // at the end lets the hand or the tooltip settle, as callers go on to measure boxes and buttons.
  void WaitForLesson(std::string_view screen) {
    WaitForScreen(screen);
    WaitUntil("the lesson", IsTeaching);
    Wait(0.5s);
  }

  // The hand is looked up a second time after the pause, so the tap goes where it stands by then.
  // Should it have vanished meanwhile, value() throws and the test fails here rather than tapping
  // nowhere.
  void TapHand() {
    WaitUntil("the hand", [] { return FindHand().has_value(); });
    Wait(0.6s);
    _game.Tap(FindHand().value().At);
  }

  // As "level.stage number name", without those that the level flow sends by itself.
  std::vector<std::string> LessonEvents() {
    // Three parts are captured: the step's number, the level with its stage, and the name. The
    // lookahead rejects names that begin with intro, next or endscreen. For example
    // "Tutorial:V1:1:1_02_cube_6_booster_claim" becomes "6 02 booster_claim", as the format puts
    // the second part first.
    const std::regex event(R"(Tutorial:V[\d.]+:\d+:\d+_(\d+)_cube_([\d.]+)_(?!intro|next|endscreen)(\w+))");
    std::vector<std::string> events;
    for (const std::string& name : Events("analytics")) {
      // regex_match needs the whole event to fit, so one with a further field after the name is
      // dropped. The parts point into name, hence the formatting inside the same pass.
      if (std::smatch parts; std::regex_match(name, parts, event)) events.push_back(parts.format("$2 $1 $3"));
    }
    return events;
  }

  // Either sign is enough, since some lessons show a hand and others a tooltip. The tooltip
  // manager must exist when there is no hand, which matters to callers that run during a launch.
  static bool IsTeaching() { return FindHand() || Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled(); }
};

// Follows the lessons from the first level past the ice level and checks them in three ways: the
// reported events in their exact order, saved keys for lessons without events, and the texts that
// tooltips showed.
TEST_F(LessonsJourney, APlayerWhoFollowsTheHandIsTaughtEverythingInOrder) {
  LaunchWithSmallLevels();
  EXPECT_THAT(Look().Screens, testing::ElementsAre("ViewGame"));
  std::set<std::string> explained;
  const Object reader;
  // Reads the screen on the frame at which a tooltip appears and not while it stays. The exchange
  // stores the new state even when the function then returns, so hidden, shown, shown, hidden,
  // shown reads on the second and the fifth frame. wasShown lives in the lambda between frames,
  // which is why the lambda is mutable.
  _game.AfterFrame.Subscribe(&reader, [&, wasShown = false]() mutable {
    const bool isShown = Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled();
    if (std::exchange(wasShown, isShown) || !isShown) return;
    for (const SeenText& text : Look().Texts) explained.insert(text.Text);
  });

  // 41 levels reach beyond the last lesson in this test, the ice at level 40.
  EXPECT_EQ(PlayLevels(_game, 41).Lost, 0);
  // The list that follows must match in order and in number, so a lesson reported twice fails as
  // surely as a missing one. Step numbers are compared as text: "1 07" keeps its zero and "1 8"
  // has none.
  EXPECT_EQ(Look().Level, 41);
  // clang-format off
  EXPECT_THAT(LessonEvents(), testing::ElementsAreArray({
      "1 01 prompt_1", "1 02 item_1", "1 03 item_2", "1 04 item_3",
      "1 05 prompt_2", "1 06 match_1", "1 07 match_2", "1 8 match_3",
      "1.1 9 prompt_1", "1.1 12 match_1", "1.1 13 match_2", "1.1 14 match_3", "1.1 15 match_4",
      "1.2 02 prompt_1", "1.2 03 continue_1", "1.2 04 match_1", "1.2 05 match_2", "1.2 06 match_3",
      "2 02 match_1", "2 03 match_2", "2 04 match_3", "2 15 match_4",
      "6 01 booster_unlock", "6 02 booster_claim", "6 03 booster_tuto", "6 04 booster_tap",
      "8 01 booster_unlock", "8 02 booster_claim", "8 03 booster_tuto", "8 04 booster_tap",
      "12 01 booster_unlock", "12 02 booster_claim", "12 03 booster_tuto", "12 04 booster_tap",
      "16 01 booster_unlock", "16 02 booster_claim",
      "17 01 booster_unlock", "17 02 booster_claim", "17 03 booster_tuto", "17 04 booster_tap",
      "19 01 booster_unlock", "19 02 booster_tap",
      "22 01 booster_unlock", "22 02 booster_tap",
      "23 01 streak_unlock", "23 02 streak_claim",
      "30 01 dailypuzzle_unlock", "30 02 daily_intro", "30 03 daily_play",
      "31 03 dice_unlock", "31 04 dice_claim"}));
  // clang-format on

  // These lessons report nothing.
  for (const char* key : {"OnboardingStep5_1ExplainTray", "Onboarding_learnChain", "Onboarding_learnSticky",
                          "Onboarding_learnIce"}) {
    // With no event to look for, the saved key is the proof that the lesson was gone through.
    EXPECT_TRUE(Saved().Has(key)) << key;
  }
  for (const char* term : {"Tutorial/chain_instructions", "Tutorial/sticky_instructions",
                           "Tutorial/ice_instructions", "Life & Reward/Lucky_dice_description"}) {
    // Contains compares whole strings, so a label must have shown exactly the translated term,
    // with nothing added around it.
    EXPECT_THAT(explained, Contains(Translate(term)));
  }
}

// The absent streak claim shows that the hand at level 23 was indeed not followed. The daily
// puzzles' event at level 30 then shows that skipping one lesson does not hold back a later one.
TEST_F(LessonsJourney, APlayerWhoIgnoresTheHandIsNeverStuckAndStillMeetsTheLaterLessons) {
  LaunchWithSmallLevels();
  PlayLevels(_game, 33, Pupil::Wayward);
  EXPECT_EQ(Look().Level, 33);
  EXPECT_FALSE(IsTeaching());
  EXPECT_THAT(LessonEvents(), testing::Not(Contains("23 02 streak_claim")));
  EXPECT_THAT(LessonEvents(), Contains("30 01 dailypuzzle_unlock"));
}

TEST_F(LessonsJourney, APlayerWhoLeavesInTheMiddleOfLessonsIsNeverStuck) {
  // Thrown from the frame callback, out through PlayLevels, to the loop below. Having a type of
  // its own keeps real failures from being caught along with it.
  struct Left {};
  std::set<std::string> placesLeft;
  const Object player;
  // The magnet's card is left, which loses its tap lesson. The other cards are claimed.
  _game.AfterFrame.Subscribe(&player, [&] {
    // The callback also runs on frames of a launch, when the manager may not exist yet, so its
    // presence is tested before IsTeaching asks for it.
    if (!Has<TooltipManager>() || !IsTeaching()) return;
    const auto& data = Get<PlayerData>();
    const std::string screen = SettledScreen();
    if (screen.empty() || (screen == "PopupNewPowerUp" && data.GetLevelNumber() != 6)) return;
    const std::string place =
        screen + std::to_string(data.GetLevelNumber()) + "." + std::to_string(data.LevelStageData.Value());
    // A place is left the first time it is met and played through the next time, so every retry
    // gets further and the loop below can end. At level 6, stage 0, the home screen gives
    // "ViewMainMenu6.0".
    if (placesLeft.insert(place).second) throw Left();
  });

  // Each level is retried until it is won, and every interruption on the way relaunches the game.
  for (const int level : {1, 6, 8, kChainLevel, 17, 19, 23, 30, 31}) {
    SCOPED_TRACE(level);
    const std::size_t before = placesLeft.size();
    for (bool isWon = false; !isWon;) {
      // Alternates the two ways of leaving: with an even number of places left the game quits,
      // with an odd number it is killed. Nothing runs yet on the first pass.
      if (_game.IsRunning()) placesLeft.size() % 2 == 0 ? _game.Quit() : _game.Kill();
      // Written again for each try, so an attempt starts at the level under test whatever the last
      // one saved.
      Set("LEVEL_INDEX", level - 1);
      try {
        LaunchWithSmallLevels();
        // A lost level leaves isWon false and is simply tried again.
        isWon = PlayLevels(_game, 1).Won == 1;
      } catch (const Left&) {
        continue;
      }
    }
    // Without this a level that taught nothing would pass unnoticed, as no lesson in it would have
    // been interrupted.
    EXPECT_GT(placesLeft.size(), before);
  }
}

TEST_F(LessonsJourney, ABlockerMakesWayForAPopupAndReturnsAfterIt) {
  // Coins for the continue that the test buys once the time is up.
  Set("COINS", 1000);
  LaunchAt(6);
  // Index 5 is level 6. The duration is changed after the launch but before the level is entered,
  // so that its timer starts with five seconds and runs out while the blocker waits for a tap.
  Get<GameConfiguration>().LevelsDB->GetLevel(5).Level.Duration = 5s;
  TapHand();
  Press("ViewMainMenu/PlayButton");
  // The blocker shows by what it leaves: the magnet is the one button that can still be pressed.
  WaitUntil("the blocker", [&] { return Look().Buttons.size() == 1 && Look().HasButton("ViewGame/magnet"); });

  WaitForScreen("PopupOutOfTime");
  EXPECT_FALSE(IsTeaching());
  Press("PopupOutOfTime/_coinsBuyButton");
  WaitForScreen("ViewGame");
  // The hand must be back after the popup, and its tap finishes the lesson. The exact list shows
  // that the return did not report booster_tuto a second time.
  TapHand();
  EXPECT_THAT(LessonEvents(), testing::ElementsAre("6 01 booster_unlock", "6 02 booster_claim",
                                                   "6 03 booster_tuto", "6 04 booster_tap"));
}

// The lesson withholds the play button until it ends. Restarting into another level ends it from
// outside, and the button has to come back all the same.
TEST_F(LessonsJourney, ABoosterLessonCutShortByTheConsoleUnlocksThePlayButton) {
  LaunchAt(19);
  Press("ViewMainMenu/PlayButton");
  WaitForLesson("PopupOfferBooster");
  EXPECT_FALSE(Look().HasButton("PopupOfferBooster/_playButton"));
  // Level 20 has no booster lesson among the events listed in the first test, so its offer should
  // show with the play button at once.
  Get<GameManager>().CustomLevel = 20;
  Get<GameManager>().OnDevRestartLevel();
  WaitForButton("PopupOfferBooster/_playButton");
}

// The lesson at home holds back PlayButton. Opening the options interrupts it, and after the back
// key the button has to be there without the lesson having been finished.
TEST_F(LessonsJourney, TheDailyPuzzlesLessonGivesBackThePlayButtonWhenAnotherScreenIsOpened) {
  LaunchAt(30);
  WaitForLesson("ViewMainMenu");
  EXPECT_FALSE(Look().HasButton("ViewMainMenu/PlayButton"));
  Wait(2s);
  Press("ViewMainMenu/OnOptionsClick");
  WaitForScreen("PopupOptions");
  _game.Back();
  WaitForButton("ViewMainMenu/PlayButton");
}

// The first tap on the hand leads from home to the dice, where the throw button is held back. On
// the second visit the button is free and the lesson does not start over.
TEST_F(LessonsJourney, TheDiceLessonGivesBackTheThrowButtonWhenItsScreenIsLeft) {
  LaunchAt(31);
  TapHand();
  WaitForLesson("ScreenFeatureDice");
  EXPECT_FALSE(Look().HasButton("ScreenFeatureDice/ThrowButton"));
  Press("ScreenFeatureDice/_skipButton");
  Press("ViewMainMenu/HomeButtonDice");
  WaitForButton("ScreenFeatureDice/ThrowButton");
  EXPECT_FALSE(IsTeaching());
}

// At the size of a phone, of a wider screen and of a taller one.
class LessonBoxJourney : public LessonsJourney, public testing::WithParamInterface<Vec2Int> {
 protected:
  // GetParam is static, so it can be read here although the parameter interface is constructed
  // after LessonsJourney.
  LessonBoxJourney() : LessonsJourney({.Size = GetParam()}) {}

  // In pixels, through the camera of the node's own canvas.
  static Rect Seen(const Node& node) {
    const Camera& camera = *node.GetComponentInParent<Canvas>()->GetCamera();
    const auto corner = [&](Vec2 local) {
      return Vec2(camera.WorldToScreenPoint(node.TransformPoint({local, 0})));
    };
    const Vec2 a = corner(node.LocalRect().Min), b = corner(node.LocalRect().Max);
    return {glm::min(a, b), glm::max(a, b)};
  }
  // Finds the first active label whose whole text is equal, so "3" does not find "3 days". A
  // missing text throws with its wording, which tells more than a failed overlap would.
  template <class Screen>
  static const Node& Labelled(std::string_view text) {
    for (const Label* label :
         UIManager::GetScreen<Screen>().GetNode().template GetComponentsInChildren<Label>()) {
      if (label->Text() == text && label->GetNode().IsActiveInHierarchy()) return label->GetNode();
    }
    throw std::runtime_error(fmt::format("No \"{}\" shows", text));
  }
  // Looks a node up by name and, unlike Labelled, does not ask whether it is active.
  template <class Screen>
  static const Node& Named(std::string_view name) {
    const Node* node = UIManager::GetScreen<Screen>().GetNode().Find(name);
    if (!node) throw std::runtime_error(fmt::format("No {} shows", name));
    return *node;
  }
  // Into the level, past the cards before it, until its lesson shows.
  void PlayPastTheCards() {
    Press("ViewMainMenu/PlayButton");
    // The condition also acts: each time it is asked it claims an obstacle card if one is up, then
    // looks for the tooltip. A hand alone is not enough here, since the callers measure the
    // tooltip's box.
    WaitUntil("the level's lesson", [this] {
      if (Look().HasButton("PopupNewObstacle/ClaimButton")) Press("PopupNewObstacle/ClaimButton");
      return Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled();
    });
    Wait(0.5s);
  }
  // Each named node, whole, and the tooltip's box stay apart.
  void ExpectInSight(std::string_view lesson, std::initializer_list<const Node*> spokenOf) {
    // A failed ASSERT leaves this function but not the test, so the lessons after it are still
    // checked.
    ASSERT_TRUE(Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled()) << lesson;
    const Rect box = Seen(Get<TooltipManager>().ShownTooltip().Box());
    const Rect screen{{0, 0}, Vec2(GetParam())};
    // Both corners inside mean that the whole box is. At 540x960 a box that reaches y 980 fails.
    EXPECT_TRUE(screen.Contains(box.Min) && screen.Contains(box.Max)) << lesson;
    for (const Node* node : spokenOf) {
      EXPECT_FALSE(box.Overlaps(Seen(*node))) << lesson << ": " << node->Name();
    }
  }
};

// Goes through the lessons one launch at a time and hands ExpectInSight the nodes that each speaks
// of, or that its screen needs seen.
TEST_P(LessonBoxJourney, NoLessonsBoxCoversWhatItOrItsScreenSpeaksOf) {
  // The game is closed before the saved keys change and launched after, so it starts from the new
  // ones. Node references from before the call must not be used after it.
  const auto relaunchAt = [this](int level) {
    if (_game.IsRunning()) _game.Quit();
    Set("LIVES", 5);
    LaunchAt(level);
    // What a jump to the level gives first, as the chapters' rewards.
    Wait(1.5s);
    // A loop, since one reward popup may follow another.
    while (Look().HasButton("PopupGenericRewards/ClaimRewards")) {
      Press("PopupGenericRewards/ClaimRewards");
      Wait(1s);
    }
  };
  LaunchAt(1);
  WaitUntil("the first lesson", IsTeaching);
  Wait(1s);
  ExpectInSight("tap three", {&Get<Tray>().Frame()});

  // The first pair names the type that the bare braces after it take.
  for (const auto& [level, powerUp] :
       {std::pair{6, "magnet"}, {8, "undo"}, {12, "shuffle"}, {17, "freeze"}}) {
    relaunchAt(level);
    TapHand();
    PlayPastTheCards();
    ExpectInSight(powerUp, {&Get<Tray>().Frame()});
    // Each button, with its count or its "+" over its corner.
    for (const char* button : {"magnet", "undo", "shuffle", "freeze"}) {
      // Seen measures one node's rectangle, so the button and its Faces are passed as two nodes.
      ExpectInSight(powerUp, {&Named<ViewGame>(button), Named<ViewGame>(button).Find("Faces")});
    }
  }
  // Relies on the loop having ended at level 17 with the freeze tooltip still up.
  ExpectInSight("freeze", {&UIManager::GetScreen<ViewGame>().Timer()});

  relaunchAt(16);
  // This lesson stands on the card itself, before the level, so there is no hand to tap at home
  // and no card to go past.
  Press("ViewMainMenu/PlayButton");
  WaitForLesson("PopupNewPowerUp");
  const auto& card = UIManager::GetScreen<PopupNewPowerUp>();
  ExpectInSight("extra slot",
                {&Labelled<PopupNewPowerUp>("New power-up!"), card.IconImage().GetNode().Parent(),
                 &Labelled<PopupNewPowerUp>("Extra Slot"), &card.ClaimButton().GetNode()});

  for (const auto& [level, booster] : {std::pair{19, "lightning"}, {22, "extra_time"}}) {
    relaunchAt(level);
    Press("ViewMainMenu/PlayButton");
    WaitForLesson("PopupOfferBooster");
    ExpectInSight(booster,
                  {&Labelled<PopupOfferBooster>(fmt::format("Level {}", level)),
                   &Labelled<PopupOfferBooster>("Choose your boosters"), &Named<PopupOfferBooster>(booster),
                   &Named<PopupOfferBooster>("_playButton"), &Named<PopupOfferBooster>("OnHomePress")});
  }

  // In French the text takes a third line at the usual width.
  for (const auto& [language, month, days] :
       {std::tuple{"English", "March 2027", "days"}, {"French", "Mars 2027", "jours"}}) {
    // Closed before the language is saved. relaunchAt then finds nothing running and goes straight
    // to the launch.
    if (_game.IsRunning()) _game.Quit();
    Set("LANGUAGE", language);
    relaunchAt(30);
    // The lesson at home is done the first time.
    if (language == std::string_view("English")) {
      WaitForLesson("ViewMainMenu");
      ExpectInSight("daily puzzles at home", {&Named<ViewMainMenu>("DailyButton")});
      TapHand();
    } else {
      Press("ViewMainMenu/DailyButton");
    }
    WaitForLesson("ScreenDailyPuzzles");
    // The texts to keep clear: the month, the count of days solved, the four chests and the days 1
    // to 31. A chest reads "18 days" or "18 jours", and the bare number 18 belongs to the day.
    std::vector<std::string> calendar{month, "0 / 31"};
    for (const int chest : {3, 10, 18, 28}) calendar.push_back(fmt::format("{} {}", chest, days));
    for (int day = 1; day <= 31; ++day) calendar.push_back(std::to_string(day));
    for (const std::string& text : calendar)
      ExpectInSight(fmt::format("{}: {}", language, text), {&Labelled<ScreenDailyPuzzles>(text)});
    ExpectInSight(language, {&Named<ScreenDailyPuzzles>("OnButtonHomePress")});
    // 960 high, however wide, the calendar leaves the box no room but over the top bar.
    const TopBar& bar = Get<TopBar>();
    // Of the three sizes 540x1170 alone passes this test, so the top bar is checked there.
    if (GetParam().y > 960) {
      ExpectInSight(fmt::format("{}: the top bar", language),
                    {&bar.CoinsBox().GetNode(), &bar.LivesBox().GetNode()});
    }
  }
  // Back to English before the dice, whose title is looked for in English below.
  _game.Quit();
  Set("LANGUAGE", "English");

  relaunchAt(31);
  TapHand();
  WaitForLesson("ScreenFeatureDice");
  ExpectInSight("dice", {&Labelled<ScreenFeatureDice>("Lucky Die")});
}

// Names the runs like 540x960. GoogleTest accepts letters, digits and underscores in such names,
// so the x can't become a sign such as an asterisk.
INSTANTIATE_TEST_SUITE_P(Sizes, LessonBoxJourney,
                         testing::Values(Vec2Int{540, 960}, Vec2Int{720, 960}, Vec2Int{540, 1170}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// The league's first level is moved by remote config, which is set before the launch. The popup
// after level 4 then shows a hand, and tapping it both saves the step and ends the teaching.
TEST_F(LessonsJourney, AnEarlyLeagueScreenGetsAHand) {
  _game.SetRemoteConfig(R"({"_leagues_starting_level": 4})");
  LaunchAt(4);
  PlayLevels(_game, 1);
  WaitForButton("PopupEOLPart2League/_buttonNext");
  TapHand();
  EXPECT_TRUE(Saved().Has("OnboardingStep4_1LevelWin"));
  EXPECT_FALSE(IsTeaching());
}

// The shipped levels, on the seed on which the hint was once seen to point past its cube.
class ObstacleHintJourney : public JourneyTest {
 protected:
  // The default size serves the plain tests, while ObstacleHintAtSize passes its own.
  explicit ObstacleHintJourney(Vec2Int size = {540, 960})
      : JourneyTest({.Seed = 7301, .Size = size}, Lessons::Due) {}

  // As a new player who has got this far, with the tooltip up.
  void PlayLevel(int level) {
    Set("LEVEL_INDEX", level - 1);
    Set("STEP_GRACE", 1);
    Launch();
    // ViewGame must be the only screen, so a popup lying over the level doesn't count as play.
    const auto isInPlay = [&] {
      const Sight sight = Look();
      return sight.State == "ActivePlay" && sight.Screens == std::vector<std::string>{"ViewGame"};
    };
    // At most 100 looks, 0.3 seconds apart, so about half a minute. If play isn't reached by then,
    // the wait after the loop reports it.
    for (int tries = 0; tries < 100 && !isInPlay(); ++tries) {
      const Sight sight = Look();
      for (const char* button :
           {"PopupRoadUnlock/_closeButton", "ViewMainMenu/PlayButton", "PopupOfferBooster/_playButton",
            "PopupOfferBuyPowerUp/_closeButton", "PopupNewObstacle/ClaimButton"}) {
        // One press for each look: after it the screen has changed and this sight no longer
        // describes it.
        if (sight.HasButton(button)) {
          Press(button);
          break;
        }
      }
      Wait(0.3s);
    }
    WaitUntil("the level", isInPlay);
    Wait(1.5s);
  }

  static bool IsTooltipShown() { return Get<TooltipManager>().ShownTooltip().IsActiveAndEnabled(); }
  // Gives null when no cube is under the tooltip. The tests compare the result by address with the
  // board's configured obstacles, so a like-looking copy would not count as equal.
  static const ObstacleBehaviour* ObstacleUnderTooltip() {
    const CubeElement* cube = CubeUnderTooltip();
    return cube ? cube->ObstacleInfo->Obstacle() : nullptr;
  }
  // Asked for at each use and not kept, since tests kill and launch the game in between.
  static const ShapeDisplayerConfiguration& Board() { return *Get<GameConfiguration>().ShapeDisplayerConfig; }

  // What the player sees: the pointer's tip stands on the point that the lesson follows, and a tap there
  // takes a cube with the obstacle.
  void ExpectTipOn(const ObstacleBehaviour& obstacle) {
    const std::optional<Vec2> tip = DrawnTooltipTip(_game);
    ASSERT_TRUE(tip);
    const Vec3 target = Get<TooltipManager>().GetNode().Find("Round")->Position();
    // The tip and the camera count y in opposite directions. The camera's point is turned over
    // here to compare the two, and the tip is turned back below for CubeAt.
    const Vec2 aim = FlipY(Vec2(Get<UICamera>().WorldToScreenPoint(target)));
    // A few pixels for the rounding of the tip's art.
    EXPECT_NEAR(tip->x, aim.x, 3) << "at " << aim.y;
    EXPECT_NEAR(tip->y, aim.y, 4) << "at " << aim.x;
    // Finding no cube gives null, which fails the comparison instead of crashing it. Another cube
    // than the one followed is accepted as long as it carries the same obstacle.
    const CubeElement* tapped = Get<ShapeInputHandler>().CubeAt(FlipY(*tip));
    EXPECT_EQ(tapped ? tapped->ObstacleInfo->Obstacle() : nullptr, &obstacle);
  }
};

class ObstacleHintAtSize : public ObstacleHintJourney, public testing::WithParamInterface<Vec2Int> {
 protected:
  ObstacleHintAtSize() : ObstacleHintJourney(GetParam()) {}
};

// Level 39 should hint at the sticky obstacle and level 40 at the ice. The kill in between lets
// PlayLevel launch again with a new index.
TEST_P(ObstacleHintAtSize, ATapWhereTheHintPointsTakesACubeWithItsObstacle) {
  PlayLevel(39);
  ASSERT_TRUE(IsTooltipShown());
  EXPECT_EQ(ObstacleUnderTooltip(), Board().StickyBehaviourConfig.get());
  ExpectTipOn(*Board().StickyBehaviourConfig);

  _game.Kill();
  PlayLevel(40);
  ASSERT_TRUE(IsTooltipShown());
  EXPECT_EQ(ObstacleUnderTooltip(), Board().IceObstacleConfig.get());
  ExpectTipOn(*Board().IceObstacleConfig);
}

// The first two sizes have one shape, 9 to 16, at different pixel counts. The third is wider, 3 to
// 4, which lays the board out in another proportion.
INSTANTIATE_TEST_SUITE_P(Screens, ObstacleHintAtSize,
                         testing::Values(Vec2Int{540, 960}, Vec2Int{1080, 1920}, Vec2Int{1200, 1600}),
                         [](const testing::TestParamInfo<Vec2Int>& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

// Shuffling takes the hint away for the moment but must not count as learning it. The hint
// therefore comes back on a sticky cube, points at it correctly, and its saved key stays unset.
TEST_F(ObstacleHintJourney, TheGlueHintReturnsOnceAShuffleHasGluedItsPairsAgain) {
  Set("GAME_EFFECT_shuffle", 5);
  PlayLevel(33);
  ASSERT_TRUE(IsTooltipShown());
  Press("ViewGame/shuffle");
  // Long enough for the hint to hide, and short of its return, which the five seconds after leave
  // time for.
  Wait(0.2s);
  EXPECT_FALSE(IsTooltipShown());
  Wait(5s);
  ASSERT_TRUE(IsTooltipShown());
  EXPECT_EQ(ObstacleUnderTooltip(), Board().StickyBehaviourConfig.get());
  ExpectTipOn(*Board().StickyBehaviourConfig);
  EXPECT_FALSE(Saved().Has("Onboarding_learnSticky"));
}

}  // namespace
}  // namespace pluck
