/*
 * Brings a game to a known place by writing its saved values before the launch and then pressing
 * its buttons as a player would. PressOnUntil does the moving: it looks, stops if the wanted state
 * is there, and otherwise taps what ChooseButton picks.
 */
#include "support/late_game.h"

#include <functional>

#include "onboarding/lesson_list.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

constexpr int kLateLevelIndex = 60;
constexpr int kLevelsToMeetEverything = 3;
constexpr Seconds kTimeToSettle = 8s;
constexpr int kMostPresses = 40;

void PressOnUntil(Playtest& game, const std::function<bool(const Sight&)>& isThere) {
  for (int press = 0; press < kMostPresses; ++press) {
    // Waits before looking, so that the last tap has had its effect. Forty rounds of 8 seconds
    // make 320 seconds of game time before it gives up.
    game.Wait(kTimeToSettle);
    const Sight sight = Look(game);
    // The checks below take the last screen, which an empty list doesn't have.
    if (sight.Screens.empty()) continue;
    if (isThere(sight)) return;
    if (const SeenButton* button = ChooseButton(sight.Screens.back(), sight.Buttons))
      game.Tap(button->Position);
  }
  throw PlaytestError("No button leads there. " + DescribeSituation(game));
}

}  // namespace

void ReachLateHome(Playtest& game) {
  for (const std::string& key : Vaskel::LessonList().Keys()) game.Set(key, 1);
  game.Set("LEVEL_INDEX", kLateLevelIndex);
  game.Launch();
  PlayLevels(game, kLevelsToMeetEverything);
  PressOnUntil(game, [](const Sight& sight) { return sight.Screens.back() == "ViewMainMenu"; });
}

void EnterLevel(Playtest& game) {
  PressOnUntil(game, [](const Sight& sight) { return sight.State == "ActivePlay"; });
}

void EnterLevelWithLessonDue(Playtest& game, int levelNumber, std::string_view lessonKey) {
  for (const std::string& key : Vaskel::LessonList().Keys()) {
    if (key != lessonKey) game.Set(key, 1);
  }
  // Levels count from 1 and the saved index from 0: level 35 is stored as 34.
  game.Set("LEVEL_INDEX", levelNumber - 1);
  game.Launch();
  EnterLevel(game);
}

}  // namespace pluck
