/*
 * Brings a level to each way of losing it, by a full tray, by the clock or by giving up, and
 * checks what going on or ending then costs in coins, ads and lives. A test saves its keys,
 * StartLevel launches the game and clears the way to the cubes, and a helper such as FillTray or
 * RunOutOfTime causes the loss. From there the popups are worked by name and the result is read
 * from Look, Events and Saved. The ad's ending and the clock belong to a simulated platform, and
 * an ad's ending has to be chosen before the button that starts it is pressed.
 */
#include <algorithm>
#include <functional>
#include <utility>

#include "board/timer/time_system.h"
#include "core/services/game_service_locator.h"
#include "core/state/state_machine.h"
#include "core/time/calendar.h"
#include "economy/lives/lives_system.h"
#include "engine/ui/button.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "support/journey_test.h"
#include "ui/losing/offers/popup_out_of_time.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Holds the ways into a loss and the two states a test comes back to: plain play and home.
class LosingJourney : public JourneyTest {
 protected:
  // Index 3 is level 4, the 4 in the continue events below. With no free continues a full tray
  // opens PopupOutOfSpace and not its tutorial variant. A test overrides either key by setting it
  // again before the launch.
  LosingJourney() {
    Set("LEVEL_INDEX", 3);
    Set("FREE_CONTINUE", 0);
  }

  void StartLevel() {
    Launch();
    GetToPlay();
  }

  // Through whatever stands between the player and the cubes.
  void GetToPlay() {
    // Presses what the topmost screen offers, every half second, until the cubes can be taken.
    // With no screen or no suitable button it just waits. Forty steps are about 20 seconds, after
    // which ExpectPlainPlay reports the failure.
    for (int step = 0; step < 40 && !StagePlayer::CanAct(); ++step) {
      const Sight sight = Look();
      const SeenButton* button =
          sight.Screens.empty() ? nullptr : ChooseButton(sight.Screens.back(), sight.Buttons);
      if (button) _game.Tap(button->Position);
      Wait(0.5s);
    }
    ExpectPlainPlay();
  }

  // The pause of a second gives a late popup time to show itself. The stack's depth is checked
  // besides the screens, so a leftover entry fails the test too. Callers that read the timer
  // afterwards find this second already gone.
  void ExpectPlainPlay() {
    WaitUntil("play to go on", StagePlayer::CanAct);
    Wait(1s);
    const Sight sight = Look();
    EXPECT_EQ(sight.State, "ActivePlay");
    EXPECT_THAT(sight.Screens, ElementsAre("ViewGame"));
    EXPECT_EQ(sight.StackDepth, 1u);
  }

  // Fills the slots without making a match, by taking only cubes whose kind lies in the tray fewer
  // than twice. With A, A, B in the tray another A is passed over, while a B or a C will do. The
  // board is read again after each tap, because a taken cube changes which others can be reached.
  void FillTray() {
    for (Sight sight = Look(); std::ssize(sight.Tray) < sight.TraySlots; sight = Look()) {
      const auto cube = std::ranges::find_if(sight.Cubes, [&](const SeenCube& seen) {
        return seen.At && std::ranges::count(sight.Tray, seen.Kind) < 2;
      });
      // Happens when every reachable cube is of a kind that the tray holds twice. Tapping on would
      // clear a trio, and the tray might not fill.
      if (cube == sight.Cubes.end()) throw PlaytestError("Every cube in reach would make a match.");
      _game.Tap(*cube->At);
      Wait(0.1s);
    }
    Wait(1s);
  }

  // An ad closed early continues nothing.
  void ContinueForAnAdAtTheSecondTry(const char* button) {
    // The first press must leave the level paused with the offer still up, since the second press
    // uses the same button. The ending is set before each press because it decides how that ad
    // ends.
    _game.Platform().Plugin.SetAdEnding(AdEnding::Close);
    Press(button);
    Wait(1s);
    EXPECT_EQ(Look().State, "Pause");
    _game.Platform().Plugin.SetAdEnding(AdEnding::Complete);
    Press(button);
    ExpectPlainPlay();
  }

  void RunOutOfTime() {
    // Sets the running level's timer to a fifth of a second instead of waiting for it, so a level
    // must be in play.
    Get<TimeSystem>().SetupForLevelStarting(0.2s);
    WaitForScreen("PopupOutOfTime");
  }

  // Ends the level in two steps, as the offer's end button leads to a confirmation first.
  void FailLevel() {
    RunOutOfTime();
    Press("PopupOutOfTime/OnEndPress");
    Press("PopupConfirmLoseLife/OnEndPress");
    WaitForScreen("PopupLevelFailed");
  }

  void ExpectHome() {
    WaitForScreen("ViewMainMenu");
    Wait(1s);
    EXPECT_THAT(Look().Screens, ElementsAre("ViewMainMenu"));
    EXPECT_EQ(Look().StackDepth, 1u);
  }
};

TEST_F(LosingJourney, AFullTrayGoesOnForCoinsThenForAnAd) {
  // Exactly the price of a first continue, so the player can pay once and then needs the ad.
  Set("COINS", 100);
  StartLevel();
  const std::size_t cubes = Look().Cubes.size();

  FillTray();
  WaitForScreen("PopupOutOfSpace");
  EXPECT_EQ(Look().State, "Pause");
  EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  // With enough coins no ad is offered. After the payment the balance is 0, and the second popup
  // has the ad button.
  EXPECT_FALSE(Look().HasButton("PopupOutOfSpace/_adBuyButton"));
  Press("PopupOutOfSpace/_coinsBuyButton");
  ExpectPlainPlay();
  EXPECT_EQ(Look().Coins, 0);
  // Equal to the count before the tray was filled, so the cubes in it went back to the board and
  // were not lost.
  EXPECT_EQ(Look().Cubes.size(), cubes);

  FillTray();
  WaitForScreen("PopupOutOfSpace");
  ContinueForAnAdAtTheSecondTry("PopupOutOfSpace/_adBuyButton");
  EXPECT_THAT(Look().Tray, IsEmpty());
  EXPECT_THAT(Events("analytics"), Contains("level_continue_paid:0:4:win").Times(1));
  // Once, although the ad was started twice: the one closed early reports no continue.
  EXPECT_THAT(Events("analytics"), Contains("level_continue_ad:0:4:win").Times(1));
}

// While a continue's ad plays the level can't be given up, and a confirmation closed meanwhile leaves the
// offer underneath to be continued by the ad's end.
TEST_F(LosingJourney, AContinuesAdThatEndsLateStillContinuesTheLevel) {
  // Without coins both popups offer their ad.
  Set("COINS", 0);
  StartLevel();
  const int lives = Look().Lives;
  for (const char* adButton : {"PopupOutOfSpace/_adBuyButton", "PopupConfirmLoseLife/_adBuyButton"}) {
    SCOPED_TRACE(adButton);
    FillTray();
    WaitForScreen("PopupOutOfSpace");
    const bool onTheConfirmation = std::string_view(adButton).starts_with("PopupConfirmLoseLife");
    if (onTheConfirmation) Press("PopupOutOfSpace/OnEndPress");
    WaitForButton(adButton);
    // The ad now stays open until the test itself sends the messages that end it.
    _game.Platform().Plugin.SetAdEnding(AdEnding::None);
    Press(adButton);
    // Closes the confirmation while the ad is still running, so when it ends the popup it was
    // started from is gone.
    if (onTheConfirmation) Press("PopupConfirmLoseLife/OnKeepPlayingPress");
    WaitForScreen("PopupOutOfSpace");
    // Giving up is tried during the ad. If it went through, the reward would arrive for a level
    // already lost.
    Press("PopupOutOfSpace/OnEndPress");
    Wait(1s);
    EXPECT_EQ(Look().Screens.back(), "PopupOutOfSpace") << "no giving up while the ad plays";
    _game.Platform().Plugin.SetAdEnding(AdEnding::Complete);
    // The reward is announced before the ad closes, and this pair is what continues the level.
    _game.Message("OnRewardedCompleted", "");
    _game.Message("OnRewardedClosed", "");
    ExpectPlainPlay();
  }
  // Neither round may cost a life, though both came as far as the end button.
  EXPECT_EQ(Look().Lives, lives);
}

TEST_F(LosingJourney, OnlyPaidContinuesRaiseThePriceOfBothKinds) {
  Set("COINS", 500);
  StartLevel();
  RunOutOfTime();
  // A nervous finger taps twice.
  auto& pay = *UIManager::GetScreen<PopupOutOfTime>().GetNode().Find("_coinsBuyButton");
  // Submitted directly and twice in a row, with no frame in between in which the popup could
  // close. Only one payment of 100 may follow, so 500 becomes 400.
  pay.GetComponentInChildren<Button>()->Submit();
  pay.GetComponentInChildren<Button>()->Submit();
  ExpectPlainPlay();
  EXPECT_EQ(Look().Coins, 400);
  // About a minute, less the second that ExpectPlainPlay waits.
  EXPECT_NEAR(Look().TimeLeft.count(), 59, 1);

  RunOutOfTime();
  Press("PopupOutOfTime/OnEndPress");
  // A continue by ad, placed between the two paid ones to show that it does not count towards the
  // price.
  Press("PopupConfirmLoseLife/_adBuyButton");
  ExpectPlainPlay();
  EXPECT_NEAR(Look().TimeLeft.count(), 59, 1);

  FillTray();
  Press("PopupOutOfSpace/OnEndPress");
  Press("PopupConfirmLoseLife/_coinsBuyButton");
  ExpectPlainPlay();
  // 400 less 150. The price rose from 100 through the one paid continue, and it rose for the full
  // tray although that payment was for time.
  EXPECT_EQ(Look().Coins, 250);
  EXPECT_THAT(Look().Tray, IsEmpty());
  EXPECT_EQ(Look().Lives, 4);
}

TEST_F(LosingJourney, ThePlayerShortOfCoinsBuysTimeWithAnAdThatLeavesThePriceAsItWas) {
  // Less than the price of 100, which is what brings up the ad.
  Set("COINS", 40);
  StartLevel();
  RunOutOfTime();
  EXPECT_TRUE(Look().HasText("Continue  100"));
  ContinueForAnAdAtTheSecondTry("PopupOutOfTime/_adBuyButton");
  EXPECT_NEAR(Look().TimeLeft.count(), 59, 1);
  EXPECT_EQ(Look().Coins, 40);
  EXPECT_THAT(Events("analytics"), Contains("level_continue_ad:0:4:win").Times(1));

  RunOutOfTime();
  // The same price as before the ad.
  EXPECT_TRUE(Look().HasText("Continue  100"));
}

TEST_F(LosingJourney, ATrayThatFillsAsTheTimeEndsNeedsBothContinues) {
  // Enough for both continues: 100 for the first and 150 for the second, the prices seen in the
  // test of paid continues.
  Set("COINS", 250);
  StartLevel();
  // As soon as the tray is full the timer is left one millisecond, so both losses fall together.
  Get<StateMachine>().OnTrayFull.Subscribe(&Get<TimeSystem>(),
                                           [] { Get<TimeSystem>().SetupForLevelStarting(1ms); });
  FillTray();
  WaitForScreen("PopupOutOfTime");
  Press("PopupOutOfTime/_coinsBuyButton");
  WaitForScreen("PopupOutOfSpace");
  Wait(1s);
  // Time was bought, but the tray is still full, so play must not resume until the second
  // continue.
  EXPECT_EQ(Look().State, "Pause");
  Press("PopupOutOfSpace/_coinsBuyButton");
  ExpectPlainPlay();
  EXPECT_THAT(Look().Tray, IsEmpty());
  // The time bought first must outlast the second popup.
  EXPECT_GT(Look().TimeLeft, 50s);
}

// Two free continues serve two full trays, and the third gets the ordinary offer.
TEST_F(LosingJourney, FreeContinuesAreCountedAndRunOut) {
  Set("FREE_CONTINUE", 2);
  StartLevel();
  FillTray();
  WaitForScreen("PopupOutOfSpaceTutorial");
  EXPECT_TRUE(Look().HasText("2"));
  // The button has the name of the paid one, yet here it spends a free continue. The coins are
  // checked further down.
  Press("PopupOutOfSpaceTutorial/_coinsBuyButton");
  ExpectPlainPlay();

  FillTray();
  WaitForScreen("PopupOutOfSpaceTutorial");
  // The back key on this popup takes the continue as well, and doesn't give the level up.
  _game.Back();
  ExpectPlainPlay();
  EXPECT_EQ(Look().Coins, 100);

  FillTray();
  WaitForScreen("PopupOutOfSpace");
}

// The stock is spent by the press, so a quit or a kill with the popup open leaves it as it was shown.
TEST_F(LosingJourney, AFreeContinueIsSpentAtThePressAndNotWhenItsPopupOpens) {
  Set("FREE_CONTINUE", 3);
  Set("LEVEL_INDEX", 8);
  Set("STEP_GRACE", 1);
  // Both ways of leaving are tried with the popup open. The next StartLevel launches again, and
  // the stock must still read 3.
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    StartLevel();
    FillTray();
    WaitForScreen("PopupOutOfSpaceTutorial");
    EXPECT_TRUE(Look().HasText("3"));
    EXPECT_EQ(Saved().GetInt("FREE_CONTINUE"), 3);
    kill ? _game.Kill() : _game.Quit();
  }
  StartLevel();
  FillTray();
  WaitForScreen("PopupOutOfSpaceTutorial");
  EXPECT_TRUE(Look().HasText("3"));
  Press("PopupOutOfSpaceTutorial/_coinsBuyButton");
  ExpectPlainPlay();
  // Saved by the press itself, without waiting for the level to end. The next full tray then shows
  // the same 2.
  EXPECT_EQ(Saved().GetInt("FREE_CONTINUE"), 2);
  FillTray();
  WaitForScreen("PopupOutOfSpaceTutorial");
  EXPECT_TRUE(Look().HasText("2"));
}

TEST_F(LosingJourney, TheBackKeyNeverLeavesALevelThatCannotGoOn) {
  StartLevel();
  FillTray();
  WaitForScreen("PopupOutOfSpace");
  // The back key swings between the offer and its confirmation. The level stays paused underneath,
  // and neither popup may close and leave a full tray in play.
  for (const char* next : {"PopupConfirmLoseLife", "PopupOutOfSpace", "PopupConfirmLoseLife"}) {
    _game.Back();
    Wait(1s);
    EXPECT_THAT(Look().Screens, ElementsAre("ViewGame", next));
    EXPECT_EQ(Look().State, "Pause");
  }
  Press("PopupConfirmLoseLife/OnEndPress");
  Wait(1s);
  EXPECT_THAT(Look().Screens, ElementsAre("ViewGame", "PopupLevelFailed"));
  // Opening the offer again and again counts as one loss: one sound of each kind, and below one
  // event for the full tray.
  EXPECT_THAT(Events("sound"), Contains("ui_lose").Times(1));
  EXPECT_THAT(Events("sound"), Contains("ui_lose_life").Times(1));
  EXPECT_THAT(Events("analytics"), Contains(HasSubstr(":Full")).Times(1));
  // After the failure the back key does leave, and the single life lost takes 4 to 3.
  _game.Back();
  ExpectHome();
  EXPECT_EQ(Look().Lives, 3);
}

// Keeping on costs nothing, while a restart and a way home cost one life each: 4, then 3, then 2.
TEST_F(LosingJourney, TheOptionsRestartOrLeaveALevelForALife) {
  StartLevel();
  Press("ViewGame/OnOptionsClick");
  Press("PopupOptions/OnHomePress");
  Press("PopupConfirmEndGame/OnKeepPlayingPress");
  ExpectPlainPlay();
  EXPECT_EQ(Look().Lives, 4);

  Press("ViewGame/OnOptionsClick");
  Press("PopupOptions/OnRestartPress");
  Press("PopupConfirmEndGame/OnHomePress");
  // The life is paid as the heart breaks, and from then on there is no way back.
  EXPECT_EQ(Look().Lives, 3);
  // The confirmation has been pressed, so the back key must neither close the popup nor undo the
  // payment.
  _game.Back();
  Wait(0.5s);
  EXPECT_THAT(Look().Screens, Contains("PopupConfirmEndGame"));
  Wait(0.4s);
  EXPECT_EQ(Look().Lives, 3);
  GetToPlay();

  Press("ViewGame/OnOptionsClick");
  Press("PopupOptions/OnHomePress");
  Press("PopupConfirmEndGame/OnHomePress");
  ExpectHome();
  EXPECT_EQ(Look().Lives, 2);
}

// Once the loss is shown it is saved: a quit and a kill leave the same, and the ending is not charged again.
TEST_F(LosingJourney, AGivenUpLevelCostsTheSameWhetherTheGameIsThenQuitOrKilled) {
  Set("LEVEL_INDEX", 40);
  for (const bool kill : {true, false}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    // Set again in each round, since the one before has spent a life and the streak.
    Set("LIVES", 4);
    Set("WIN_STREAK", 2);
    StartLevel();
    FailLevel();
    Wait(1s);
    EXPECT_TRUE(Look().HasText("-1"));
    EXPECT_EQ(Look().Lives, 3);
    if (kill) {
      _game.Kill();
    } else {
      _game.Quit();
    }
    // The second launch reads what was saved. If the ending were charged again here, the lives
    // would be 2.
    Launch();
    Wait(1s);
    EXPECT_EQ(Look().Lives, 3);
    EXPECT_EQ(Saved().GetInt("WIN_STREAK"), 0);
    // Leaves the game closed, so that the next round can change the saved keys.
    _game.Kill();
  }
  // Either way out of the popup costs nothing more.
  Set("LIVES", 4);
  for (const char* button : {"PopupLevelFailed/OnRestartClick", "PopupLevelFailed/OnEndClick"}) {
    // Nothing runs before the first button, so the level is started. The second round goes on in
    // the game that the first has restarted.
    if (!_game.IsRunning()) {
      StartLevel();
    } else {
      GetToPlay();
    }
    FailLevel();
    Press(button);
    Wait(2s);
  }
  ExpectHome();
  // Two failures from 4 lives, and neither button took a further one.
  EXPECT_EQ(Look().Lives, 2);
}

// A warning names a life only when giving up will take one.
TEST_F(LosingJourney, WarningsThreatenNoLifeThatWillNotBeTaken) {
  // Gives infinite lives as the save holds them: how long they last, in seconds, and when they
  // began. Used before a launch, which reads both.
  const auto infiniteLives = [&](int seconds) {
    Set("AMOUNT_START_INFINITE", seconds);
    Set("INFINITE_LIFE_START_AT", "2027-03-10T12:00:00");
  };
  Set("LEVEL_INDEX", 32);
  Set("WIN_STREAK", 1);
  infiniteLives(3600);
  StartLevel();
  FillTray();
  Press("PopupOutOfSpace/OnEndPress");
  WaitForScreen("PopupConfirmLoseLife");
  EXPECT_TRUE(Look().HasText("You will lose your progress!"));
  EXPECT_FALSE(Look().HasText("You will lose a life and your progress!"));
  // Read before giving up, since it is the number that must be found again at home.
  const int lives = Look().Lives;
  Press("PopupConfirmLoseLife/OnEndPress");
  WaitForScreen("PopupLevelFailed");
  EXPECT_FALSE(Look().HasText("-1"));
  Press("PopupLevelFailed/OnEndClick");
  ExpectHome();
  EXPECT_EQ(Look().Lives, lives);
  _game.Kill();

  // Infinite lives that end during the level leave none to lose.
  Set("LEVEL_INDEX", 40);
  // No ordinary lives, so the level can be entered only while the infinite ones last. 150 seconds
  // leave time to get in and still end within the three minutes allowed below.
  Set("LIVES", 0);
  infiniteLives(150);
  StartLevel();
  WaitUntil("the infinite lives to end", [] { return !Get<LivesSystem>().HasInfiniteLives(); }, 3min);
  Press("ViewGame/OnOptionsClick");
  Press("PopupOptions/OnHomePress");
  WaitForScreen("PopupConfirmEndGame");
  EXPECT_TRUE(Look().HasText("You will lose your progress!"));
  // With infinite lives over and the stock at 0 there is nothing to take, so the popup shows no
  // loss.
  EXPECT_FALSE(Look().HasText("-1"));
  Press("PopupConfirmEndGame/OnKeepPlayingPress");
  ExpectPlainPlay();
  FailLevel();
  Wait(1s);
  // Losing for real at 0 lives shows no loss and plays no sound for one, and the count at home
  // stays at 0.
  EXPECT_FALSE(Look().HasText("-1"));
  EXPECT_THAT(Events("sound"), testing::Not(Contains("ui_lose_life")));
  Press("PopupLevelFailed/OnEndClick");
  ExpectHome();
  EXPECT_EQ(Look().Lives, 0);
}

// A warning that stays open follows the lives as infinite lives end, and whatever the clock does after, and
// says what the confirmation then does.
TEST_F(LosingJourney, AWarningLeftOpenNamesALifeExactlyWhenOneWillBeTaken) {
  // Pairs the button that confirms with the steps that open its popup. std::function gives the two
  // lambdas, which differ in type, one type for the array.
  const std::pair<const char*, std::function<void()>> warnings[] = {
      {"PopupConfirmEndGame/OnHomePress",
       [&] {
         Press("ViewGame/OnOptionsClick");
         Press("PopupOptions/OnHomePress");
       }},
      {"PopupConfirmLoseLife/OnEndPress",
       [&] {
         FillTray();
         Press("PopupOutOfSpace/OnEndPress");
       }},
  };
  for (const auto& [confirm, open] : warnings) {
    SCOPED_TRACE(confirm);
    Set("LEVEL_INDEX", 40);
    Set("LIVES", 3);
    Set("WIN_STREAK", 1);
    Set("AMOUNT_START_INFINITE", 60);
    Set("INFINITE_LIFE_START_AT", "2027-03-10T12:00:00");
    // The very moment at which the infinite time began, so its full 60 seconds lie ahead. It must
    // be set in each round, because the last one moved the clock on.
    _game.Platform().Clock.Set(Calendar::MakeDate(2027, 3, 10) + 12h);
    StartLevel();
    open();
    WaitForButton(confirm);
    // Looks for one of two sentences. Neither contains the other, so one can't be taken for the
    // other.
    const auto warns = [&](bool ofALife) {
      return Look().HasText(ofALife ? "You will lose a life and your progress!"
                                    : "You will lose your progress!");
    };
    EXPECT_TRUE(warns(false));
    WaitUntil("the infinite lives to end", [] { return !Get<LivesSystem>().HasInfiniteLives(); }, 2min);
    Wait(0.1s);
    EXPECT_TRUE(warns(true)) << "once infinite lives end";
    // The time ran out at about 60 seconds, so 40 back is about second 20, inside the infinite
    // time again. The step after it goes to about 80, past the end.
    _game.Platform().Clock.Set(Time::Now() - 40s);
    Wait(0.1s);
    EXPECT_TRUE(warns(true)) << "a clock set back inside the infinite time doesn't bring them back";
    _game.Platform().Clock.Set(Time::Now() + 60s);
    Wait(0.1s);
    EXPECT_TRUE(warns(true)) << "past it again";
    Press(confirm);
    Wait(2s);
    // The confirmation does what the warning said: 3 lives become 2.
    EXPECT_EQ(Saved().GetInt("LIVES"), 2);
    _game.Kill();
  }
}

// Loses both lives, finds the level closed, and gets lives back for the time away.
TEST_F(LosingJourney, LivesRunOutAndComeBackWhileTheGameIsClosed) {
  Set("LIVES", 2);
  StartLevel();
  FailLevel();
  Press("PopupLevelFailed/OnRestartClick");
  GetToPlay();
  FailLevel();
  Press("PopupLevelFailed/OnRestartClick");
  // A restart with no life left leads home and not into the level.
  ExpectHome();
  EXPECT_EQ(Look().Lives, 0);
  Press("ViewMainMenu/PlayButton");
  WaitForScreen("PopupGetMoreLives");

  _game.Kill();
  // The game is killed first, so the lives that come back are worked out at the next launch. Two
  // lives and a timer at 24 minutes fit one life each half hour: 65 is twice 30 and 5 over, which
  // leaves just under 25 to the next.
  _game.Platform().Clock.Advance(65min);
  Launch();
  Wait(1s);
  EXPECT_EQ(Look().Lives, 2);
  EXPECT_THAT(Look().Texts, Contains(testing::Field(&SeenText::Text, StartsWith("24:"))));
}

// The ad gives one life, and the coins fill the rest at once: from 2 to 5 for 200 of the 250.
TEST_F(LosingJourney, LivesAreBoughtWithAdsOrCoins) {
  Set("LIVES", 1);
  Set("COINS", 250);
  Launch();
  Press("TopBar/OnAddClick#2");
  Press("PopupGetMoreLives/_adBuyButton");
  WaitUntil("the ad's life", [&] { return Look().Lives == 2; });
  Press("PopupGetMoreLives/_coinsBuyButton");
  ExpectHome();
  EXPECT_EQ(Look().Lives, 5);
  EXPECT_EQ(Look().Coins, 50);
  EXPECT_TRUE(Look().HasText("50"));
  EXPECT_TRUE(Look().HasText("Full"));
  EXPECT_FALSE(Look().HasButton("TopBar/OnAddClick#2"));

  // At full lives the button to add more is gone. Losing one must bring it back without a
  // relaunch.
  Get<LivesSystem>().LoseLife();
  WaitForButton("TopBar/OnAddClick#2");
}

// The clock passes the next life's time while the ad plays: that life waits for the ad, which pays it, or
// comes at once if the ad is closed early.
TEST_F(LosingJourney, ALivesAdThatTheClockWouldFillTheLivesDuringStillPaysItsLife) {
  Set("LIVES", 4);
  Launch();
  for (const char* ending : {"Sheet/Confirm", "Sheet/Cancel"}) {
    SCOPED_TRACE(ending);
    // The first round starts at 4 already. The second finds the 5 that the first ended with and
    // has to make room again.
    if (Get<LivesSystem>().HasMaxLives()) Get<LivesSystem>().LoseLife();
    Press("TopBar/OnAddClick#2");
    // This ad waits on a sheet whose two buttons finish it or close it early, which leaves time to
    // move the clock while it plays.
    _game.Platform().Plugin.SetAdEnding(AdEnding::Sheet);
    Press("PopupGetMoreLives/_adBuyButton");
    WaitForButton(ending);
    _game.Platform().Clock.Set(Time::Now() + 1h);
    Wait(1s);
    EXPECT_EQ(Look().Lives, 4) << "the last life waits for the ad";
    Press(ending);
    // Both endings lead to 5: the ad pays the life, or the one that was held back arrives.
    WaitUntil("the fifth life", [&] { return Look().Lives == 5; });
    ExpectHome();
  }
}

// With no ordinary life left the player can fail, restart and give up freely. No warning names a
// life and no sound of losing one is played.
TEST_F(LosingJourney, InfiniteLivesPlayWithoutAnyAndCostNothing) {
  Set("LIVES", 0);
  Launch();
  // Granted while the game runs and before the level is entered, which at 0 lives would otherwise
  // be refused.
  Get<LivesSystem>().InfiniteLivesData().Increment(30);
  GetToPlay();
  FailLevel();
  Press("PopupLevelFailed/OnRestartClick");
  GetToPlay();
  Press("ViewGame/OnOptionsClick");
  Press("PopupOptions/OnHomePress");
  WaitForScreen("PopupConfirmEndGame");
  EXPECT_TRUE(Look().HasText("You will lose your progress!"));
  Press("PopupConfirmEndGame/OnHomePress");
  ExpectHome();
  EXPECT_THAT(Events("sound"), testing::Not(Contains("ui_lose_life")));
}

}  // namespace
}  // namespace Vaskel
