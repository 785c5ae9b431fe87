/*
 * Lets the bot win levels in sittings of random length until the wanted level is won, with a
 * random absence and perhaps a restart between sittings, and then finds the way to the home screen
 * and stays there. The random stream is seeded from the playtest's seed and the last level, so
 * equal arguments draw the same numbers.
 */
#include "playtest/soak/career.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

constexpr int kLongestSitting = 5;
constexpr Seconds kLongestGoodbye = 6s;
constexpr int kLongestAbsenceInHours = 40;
// Longer than anything that the home view does on arrival.
constexpr Seconds kRest = 20s;
constexpr Seconds kLongestWayHome = 300s;

void EndSitting(Playtest& playtest, RandomStream& random, Restarts restarts) {
  // The level is read before the goodbye and the coins after it, right before the game ends. A
  // restart must then show the next level and no fewer coins: level 7 left with 120 coins must
  // come back as level 8 with 120 or more.
  const int wonLevel = Look(playtest).Level;
  playtest.Wait(random.Value() * kLongestGoodbye);
  const int coins = Look(playtest).Coins;
  if (restarts == Restarts::On) random.Range(0, 2) == 0 ? playtest.Quit() : playtest.Kill();
  // Without restarts the hours pass while the game is still running, between two of its frames.
  playtest.Platform().Clock.Advance(std::chrono::hours(random.Range(1, kLongestAbsenceInHours)));
  if (restarts == Restarts::Off) return;

  playtest.Launch();
  if (const Sight sight = Look(playtest); sight.Level != wonLevel + 1 || sight.Coins < coins) {
    throw PlaytestError(
        fmt::format("Level {} was won with {} coins, and a restart gave level {} and {} coins", wonLevel,
                    coins, sight.Level, sight.Coins));
  }
}

void RestAtHome(Playtest& playtest) {
  const Referee referee(playtest);
  Seconds rested{};
  for (Seconds spent{}; rested < kRest; spent += 1s) {
    if (spent > kLongestWayHome) throw PlaytestError("Found no way home. " + DescribeSituation(playtest));
    const std::string screen = SettledScreen();
    if (screen == "ViewMainMenu") {
      rested += 1s;
    } else {
      // The rest must be unbroken, so another screen starts it over, and so does the empty name
      // given while screens change.
      rested = {};
      const std::vector<SeenButton> buttons = ReachableButtons();
      if (const SeenButton* button = ChooseButton(screen, buttons)) playtest.Tap(button->Position);
    }
    playtest.Wait(1s);
  }
}

}  // namespace

PlayResult PlayCareer(Playtest& playtest, int lastLevel, Restarts restarts) {
  RandomStream random(playtest.Seed() + static_cast<std::uint64_t>(lastLevel));
  PlayResult total;
  // At level 3 with 10 as the last, 8 wins are needed. A lost level doesn't lower the count, and a
  // player already past the last level goes straight to the rest.
  for (int left = lastLevel - Look(playtest).Level + 1; left > 0;) {
    const PlayResult sitting = PlayLevels(playtest, std::min(left, random.Range(1, kLongestSitting + 1)));
    total.Won += sitting.Won;
    total.Lost += sitting.Lost;
    left -= sitting.Won;
    if (left > 0) EndSitting(playtest, random, restarts);
  }
  RestAtHome(playtest);
  return total;
}

}  // namespace pluck
