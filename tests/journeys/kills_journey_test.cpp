// A real process, really killed. The moments differ from run to run; scripts/soak repeats these tests.

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/base/random.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/eventually.h"

namespace pluck {
namespace {

using nlohmann::json;

// Each test saves a level, kills the driver process at a random moment, and opens the same data
// folder again in a game of its own. The folder outlives them all and is the only thing that
// carries progress across.
class KillsJourney : public testing::Test {
 protected:
  // The level counts from 1 and the saved index from 0: level 2 is saved as 1.
  void StartAt(int level) {
    Playtest game(ShippedAssets(), {.DataFolder = _data.Path()});
    game.Set("LEVEL_INDEX", level - 1);
  }

  // Kills the driver at most `longestDelay` after it has answered `opening`, while it repeats `refrain`.
  // Returns what it last saw.
  json KillDuring(const std::string& opening, const std::string& refrain, Seconds longestDelay) {
    std::string script = opening;
    // Enough repeats to keep the driver busy until the signal. Had it ended by itself, Wait()
    // wouldn't return 128 + SIGKILL.
    for (int i = 0; i < 1000; ++i) script += refrain;
    ChildProcess driver({BuiltProgram("pluck-playtest"), "--data-dir", _data.Path(), "--seed",
                         std::to_string(_random.Range(1, 1'000'000))},
                        script);
    const auto hasOpened = [&] {
      // Each command is answered by one line, so three commands need three line ends. An empty
      // opening needs none, and the kill can then fall in the program's very start.
      return std::ranges::count(driver.Output(), '\n') >= std::ranges::count(opening, '\n');
    };
    EXPECT_TRUE(Eventually(hasOpened, 5min)) << driver.Errors();
    std::this_thread::sleep_for(_random.Value() * longestDelay);
    driver.Signal(SIGKILL);
    EXPECT_EQ(driver.Wait(), 128 + SIGKILL) << driver.Errors();

    json seen = json::object();
    std::istringstream output(driver.Output());
    // A line without its end was cut short by the kill.
    for (std::string line; std::getline(output, line) && !output.eof();) {
      const json answer = json::parse(line);
      EXPECT_TRUE(answer.at("ok")) << line;
      if (answer.contains("level")) seen = answer;
    }
    return seen;
  }

  Sight LaunchAgain() {
    Playtest game(ShippedAssets(), {.DataFolder = _data.Path()});
    game.Launch();
    game.Wait(3s);
    EXPECT_THAT(game.Platform().Recorder.Faults(), testing::IsEmpty());
    return Look(game);
  }

  TemporaryFolder _data;
  RandomStream _random{std::random_device()()};
};

TEST_F(KillsJourney, AKillInTheCelebrationKeepsTheWinAndItsCoins) {
  StartAt(2);
  // The opening ends in a look, so `seen` holds the coins even when the kill comes at once.
  const json seen = KillDuring("launch\nplay 1\nlook\n", "wait 1000\nlook\n", 0.1s);
  const Sight sight = LaunchAgain();
  EXPECT_EQ(sight.Level, 3);
  EXPECT_GE(sight.Coins, seen.at("coins").get<int>());
}

TEST_F(KillsJourney, KillsInTheLaunchAndInTheMonkeysHandsCostNoLevel) {
  int level = _random.Range(33, 130);
  StartAt(level);
  for (const char* opening : {"", "saved\n", "launch\n", "launch\nmonkey 600\n"}) {
    // Without a launch in the opening, the refrain launches and quits over and over, so the kill
    // falls somewhere around those.
    const bool isLaunched = std::string_view(opening).starts_with("launch");
    const json seen = KillDuring(opening, isLaunched ? "monkey 100\nlook\n" : "launch\nlook\nquit\n", 0.6s);
    // With no answer that tells a level, the last known one stands. A win may be saved after the
    // last answer, so 40 seen allows 40 or 41.
    const int reached = seen.value("level", level);
    level = LaunchAgain().Level;
    EXPECT_THAT(level, testing::AnyOf(reached, reached + 1)) << opening;
  }
}

}  // namespace
}  // namespace pluck
