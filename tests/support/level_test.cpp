/*
 * Plays levels without touch, by handing cubes from the board to the tray three alike at a time.
 * StartLevel saves the level number, launches and waits for play. MatchTrio is the step that
 * ClearStage repeats until the board is empty, and WinLevel clears stage after stage until the
 * game has ended.
 */
#include "support/level_test.h"

#include <algorithm>
#include <ranges>

#include "board/blueprint/shape_library.h"
#include "board/cube/cube_element.h"
#include "board/shape/shape_displayer.h"
#include "board/tray/tray.h"
#include "core/config/levels_db.h"
#include "core/flow/game_manager.h"
#include "economy/boosters/popup_offer_booster.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {

void ShrinkLevels(GameConfiguration& config, int stages) {
  const LevelStageConfiguration small{.TotalTrios = 4, .Shape = config.Shapes->Find("intro_1")};
  // The first level's faces are dealt to cells of its own shapes.
  for (LevelData& level : config.LevelsDB->Levels | std::views::drop(1)) {
    // The whole level is replaced, so its other fields fall back to their defaults. Two stages of
    // four trios make 24 cubes.
    level = {.Duration = 120s, .Stages = std::vector(static_cast<std::size_t>(stages), small)};
  }
}

void LevelTest::UseSmallLevels(int stages) {
  _adjustConfig = [stages](GameConfiguration& config) { ShrinkLevels(config, stages); };
}

void LevelTest::StartLevel(int levelNumber) {
  // The saved index counts from zero: level 12 is saved as 11.
  _ports.Settings.Set("LEVEL_INDEX", levelNumber - 1);
  Launch();
  RunFor(0.5s);
  if (States().IsIn(States().Menu)) Get<GameManager>().OnUserStartCurrentLevel();
  RunUntilPlaying();
}

void LevelTest::RunUntilPlaying() {
  auto& offer = UIManager::GetScreen<PopupOfferBooster>();
  // Asking also hides the offer, and RunUntil asks before each frame, so an offer that comes up
  // late is sent away too.
  const auto isPlaying = [&offer] {
    offer.TriggerHide();
    return States().IsStayingIn(States().ActivePlay);
  };
  ASSERT_TRUE(RunUntil(isPlaying)) << "No level began";
  RunFor(1.4s);
}

void LevelTest::MatchTrio() {
  auto& board = Get<ShapeDisplayer>();
  CubeList cubes = board.GetCubesList();
  ASSERT_FALSE(cubes.empty());
  const CubeElement& first = *cubes.front();
  // The list is cut down to the cubes that match its first. That reference is to the cube itself,
  // not to a slot in the list, so erasing leaves it valid.
  std::erase_if(cubes,
                [&](const CubeElement* cube) { return !CubeElementExtensions::Matches(*cube, first); });
  for (CubeElement* cube : cubes | std::views::take(3))
    board.TryCollectCube(cube, TrayCollectBehaviour::Default);
  RunFrames(1);
}

void LevelTest::ClearStage() {
  const auto& board = Get<ShapeDisplayer>();
  for (int trios = board.CubesLeft() / 3; trios > 0; --trios) {
    MatchTrio();
    // The pause falls between matches only: four trios have three pauses.
    if (trios > 1) RunFor(0.3s);
  }
  ASSERT_EQ(board.CubesLeft(), 0);
}

void LevelTest::WinLevel() {
  const Object listener;
  bool hasEnded = false;
  States().GameEnded.SubscribeBegin(&listener, [&] { hasEnded = true; });
  // A failed ASSERT in ClearStage leaves only ClearStage, so without the check for a fatal failure
  // this loop would go on.
  while (!hasEnded && !HasFatalFailure()) {
    ClearStage();
    ASSERT_TRUE(RunUntil([&] { return hasEnded || Get<ShapeDisplayer>().CubesLeft() > 0; }));
  }
}

std::vector<float> LevelTest::Sent(std::string_view eventName) const {
  std::vector<float> values;
  for (const auto& [name, value] : _ports.Analytics.Events) {
    if (name == eventName) values.push_back(value);
  }
  return values;
}

long LevelTest::PluginCalls(std::string_view method) const {
  return std::ranges::count_if(_ports.Native.Calls, [&](const auto& call) { return call.first == method; });
}

}  // namespace Vaskel
