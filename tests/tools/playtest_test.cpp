/*
 * Drives the game through the text commands of the playtest, and checks the JSON answers against
 * the state of the game. Ask sends a line and returns whatever comes back, while Do also expects
 * success. Most tests boot the game and lay a probe canvas over its screens, so that what look
 * lists comes from the test alone. The hooks of Probe leave marks in the settings, by which a test
 * can tell how the game ended.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/bridge/vaskel_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/overlay_canvas.h"
#include "playtest/commands.h"
#include "support/engine_test.h"
#include "support/journey_test.h"

namespace pluck {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

class Probe : public Component {
 public:
  bool Allocates = false;

 private:
  void OnUpdate() override {
    // Strings of 100 characters don't fit into the string object itself, so each frame makes at
    // least 100 allocations, and two measured frames make over 200.
    if (Allocates) _blocks = std::vector(100, std::string(100, 'x'));
  }
  // The two hooks write under different keys, so a test sees which of them ran and whether its
  // write was saved.
  void OnApplicationQuit() override { Ports::Current().Settings.Set("quit", 1); }
  void OnDestroy() override { Ports::Current().Settings.Set("destroyed", 1); }

  std::vector<std::string> _blocks;
};

class PlaytestTest : public JourneyTest {
 protected:
  json Ask(std::string_view line) { return json::parse(RunCommand(_game, line)); }
  json Do(std::string_view line) {
    json answer = Ask(line);
    // A refusal is recorded with its line and answer, but the test goes on.
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
    return answer;
  }

  // Over everything, so that the tests don't depend on the game's own screens.
  static Node& AddProbe() {
    Node& canvas = AddOverlayCanvas(World::Current().Root().AddChild("Test"), kSystemOverlayOrder);
    // The touch area takes the touches that would otherwise reach the game's screens, which also
    // keeps their buttons out of the list.
    canvas.Add<TouchArea>();
    return canvas.AddChild<Probe>("Probe", Fill()).GetNode();
  }
};

// The cases cover commands that need a running game, and arguments that are missing, surplus or
// out of range, such as February 30 or 4294967296, which is 2^32. The last line is not valid
// UTF-8, yet its answer must be JSON, since Ask parses it.
TEST_F(PlaytestTest, AFaultyLineIsAnsweredWithItsReasonAndDoesNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"look", "not running"},
      {"tap 1 2", "not running"},
      {"quit", "not running"},
      {"launch now", "Expected nothing more, found 'now'"},
      {"tap 1", "Expected a y in pixels, found nothing"},
      {"wait -5", "milliseconds"},
      {"wait nan", "milliseconds"},
      {"clock 2027-02-30T12:00:00", "Expected a date"},
      {"ads maybe", "complete or close"},
      {"set key true", "Expected a 32-bit integer"},
      {"set key 4294967296", "Expected a 32-bit integer"},
      {"set key bare", "Expected a 32-bit integer"},
      {"measure 0", "a frame to measure"},
      {"\xFF\"", "no command"},
  };
  const json saved = Do("saved")["values"];
  for (const auto& [line, reason] : cases) {
    const json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(reason)) << line;
  }
  EXPECT_FALSE(_game.IsRunning());
  // The saved values are compared as a whole, so a faulty set that stored anything under any key
  // would show.
  EXPECT_EQ(Do("saved")["values"], saved);
}

TEST_F(PlaytestTest, WhatIsSetBeforeALaunchReachesTheGame) {
  Do("set COINS 731");
  Do("set LEVEL_INDEX 11");
  // Written with a fraction, the number has to stay a float although its value is whole.
  Do("set float 2.0");
  Do(R"(set text "two words")");
  Do(R"(remote {"greeting": "hello there"})");
  Do("launch");

  const json look = Do("look");
  EXPECT_EQ(look["coins"], 731);
  // The stored index counts from 0 and the level on show from 1, so 11 becomes 12.
  EXPECT_EQ(look["level"], 12);
  EXPECT_EQ(look["mode"], "Classic");
  EXPECT_EQ(Vaskel::VaskelManager::GetRemoteString("greeting", ""), "hello there");
  const json saved = Do("saved")["values"];
  EXPECT_TRUE(saved["float"].is_number_float());
  EXPECT_EQ(saved["text"], "two words");
  // While the game runs, these three commands are refused.
  for (const char* line : {"set COINS 1", "remote {}", "launch"}) EXPECT_EQ(Ask(line)["ok"], false) << line;

  Do(R"(message RemoteConfigCallback {"late": 5})");
  EXPECT_EQ(Vaskel::VaskelManager::GetRemoteInt("late", 0), 5);
  Do("clock 2028-02-29T23:59:59");
  Do("wait 1500");
  // 1.5 seconds after 23:59:59 on the leap day it is half a second past midnight on March 1;
  // rounding down to seconds drops that half.
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(Time::Now()), std::chrono::local_days(2028y / 3 / 1));
}

// The quit mark must appear after quit but not after kill. The mark from OnDestroy must not be
// among the saved values, although the teardown writes it.
TEST_F(PlaytestTest, OnlyQuitRunsTheQuitHooksAndNeitherSavesWhatTheTeardownWrites) {
  Do("boot");
  AddProbe();
  Do("kill");
  EXPECT_FALSE(Saved().Has("quit"));

  Do("boot");
  AddProbe();
  Do("quit");
  EXPECT_TRUE(Saved().Has("quit"));
  EXPECT_FALSE(Saved().Has("destroyed"));
}

TEST_F(PlaytestTest, ListsAndPressesOnlyTheButtonsThatAFingerReaches) {
  Do("boot");
  Node& probe = AddProbe();
  std::vector<float> pressed;
  const auto add = [&](Node& parent, const char* name, float y) -> Button& {
    auto& button = parent.AddChild<Button>(name, Centered({0, y}, {200, 120}));
    // Each button records its own y, so the list tells which buttons were pressed and in what
    // order.
    button.OnClick.Subscribe(&button, [&pressed, y] { pressed.push_back(y); });
    return button;
  };
  // Row is left out of the path, so this button and the next would share a name; the second one in
  // the list gets #2.
  add(probe.AddChild("Row"), "Twin", 600);
  add(probe, "Twin", 400);
  add(probe, "Covered", 200);
  // The cover is smaller than the button but lies over its middle, and that is enough to put the
  // button out of reach.
  probe.AddChild<TouchArea>("Cover", Centered({0, 200}, {50, 50}));
  add(probe, "Disabled", 0).SetInteractable(false);
  add(probe, "Hidden", -200).GetNode().SetActive(false);
  add(probe, "Outside", -2000);

  // Two canvas units make one pixel, and the middle of the screen is at (270, 480): y = 600
  // becomes 480 - 300 = 180, and y = 400 becomes 280.
  EXPECT_EQ(Do("look")["buttons"], json::parse(R"([{"path": "Probe/Twin", "x": 270, "y": 180},
                                                   {"path": "Probe/Twin#2", "x": 270, "y": 280}])"));
  Do("press Probe/Twin#2");
  Do("tap 270 180");
  // The drag starts on the first Twin but must not press it, so 600 appears only once below.
  Do("drag 270 180 270 700 200");
  EXPECT_THAT(Ask("press Probe/Covered").value("error", ""),
              HasSubstr("Within reach: Probe/Twin, Probe/Twin#2"));
  EXPECT_THAT(pressed, testing::ElementsAre(400, 600));
}

TEST_F(PlaytestTest, ListsOnlyTheTextsOnShowAndSaysWhichAreClipped) {
  Do("boot");
  Node& probe = AddProbe();
  const auto add = [](Node& parent, const char* text, Vec2 position = {}, Vec2 size = {400, 80}) {
    parent.AddChild<Label>("Label", Centered(position, size), TextStyle{}, text);
  };
  add(probe, "<u>Plain</u>");
  add(probe, "Far too long for its room", {}, {40, 40});
  add(probe, "Outside", {2000, 0});
  // The mask reaches 50 units up from its middle, while the label starts at 260, so nothing of it
  // shows.
  add(probe.AddChild<Mask>("Mask", Centered({}, {100, 100})).GetNode(), "Masked", {0, 300});
  add(probe.AddChild("Shrunk").SetLocalScale(0), "Shrunk");
  auto& faded = probe.AddChild<CanvasGroup>("Faded");
  // The label keeps its own alpha; it is the group above it that makes it invisible.
  faded.SetAlpha(0);
  add(faded.GetNode(), "Faded");

  EXPECT_EQ(Do("look")["texts"], json::parse(R"([{"text": "Plain", "clipped": false},
                                                 {"text": "Far too long for its room", "clipped": true}])"));
}

TEST_F(PlaytestTest, EventsAreHandedOverOnce) {
  Do("boot");
  Do("wait 200");
  Vaskel::VaskelManager::ReachLevel(4);
  Vaskel::VaskelManager::GameAnalyticsDesign("level_time:0:4", 2.5f);
  Log::Error("Trouble");

  const json events = Do("events")["events"];
  // Contains leaves room for events that the game reports by itself.
  EXPECT_THAT(events, Contains(json{{"kind", "plugin"}, {"name", "ReachLevel"}, {"value", 4}}));
  EXPECT_THAT(events, Contains(json{{"kind", "analytics"}, {"name", "level_time:0:4"}, {"value", 2.5}}));
  EXPECT_THAT(events, Contains(json{{"kind", "error"}, {"name", "Trouble"}, {"value", "error"}}));
  // Asking hands the events over and empties the list.
  EXPECT_EQ(Do("events")["events"], json::array());
}

TEST_F(PlaytestTest, MeasureCountsTheAllocationsOfItsFrames) {
  Do("boot");
  auto& probe = *AddProbe().GetComponent<Probe>();
  // Sets the baseline: without the probe's strings, two frames stay below the 200 that they must
  // reach with them.
  EXPECT_LT(Do("measure 2")["allocations"], 200);
  probe.Allocates = true;
  const json measured = Do("measure 2");
  EXPECT_GE(measured["allocations"], 200);
  EXPECT_GT(measured["median_ms"], 0);
  EXPECT_GE(measured["p99_ms"], measured["median_ms"]);
  // Draw calls are reported only when the command asks for drawing.
  EXPECT_FALSE(measured.contains("draw_calls"));
}

using PlaytestSlowTest = PlaytestTest;

TEST_F(PlaytestSlowTest, DrawsWithTheRealRendererAcrossLaunches) {
  const TemporaryFolder folder;
  // The second name has a space in it, so the command has to take the rest of the line as one
  // path.
  for (const char* name : {"first.png", "second shot.png"}) {
    Do("boot");
    EXPECT_GT(Do("measure 20 draw")["draw_calls"], 0);
    Do("shot " + (folder.Path() / name).string());
    EXPECT_EQ(Ask("shot " + (folder.Path() / "absent" / name).string())["ok"], false);
    Do("kill");
  }
  const FolderFiles files(folder.Path());
  EXPECT_TRUE(files.Read("first.png").value().starts_with("\x89PNG"));
  // Compared inside EXPECT_TRUE so that a failure doesn't print the bytes of both pictures.
  EXPECT_TRUE(files.Read("first.png") == files.Read("second shot.png"));
}

}  // namespace
}  // namespace pluck
