/*
 * Opens the popup that explains the tray and follows the demonstration playing inside it, reading
 * the tray as a string of digits. The tests check the sequence of rows, the number of cubes in the
 * popup and the signals sent, over two loops and across closing and reopening.
 */
#include "onboarding/tray_demo/tray_demo.h"

#include <algorithm>

#include "board/cube/cube_element.h"
#include "core/services/game_actions_flags.h"
#include "onboarding/tray_demo/tray_demo_config.h"
#include "support/game_test.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/screens/ui_manager.h"

namespace VaskelExplainTrayDemo {
namespace {

class TrayDemoTest : public GameTest {
 protected:
  TrayDemoTest() {
    _ports.Settings.Set("LEVEL_INDEX", 6);
    Launch();
  }

  void Open() {
    UIManager::ShowScreen<PopupExplainTray>([this](PopupExplainTray& popup) { _popup = &popup; });
    ASSERT_TRUE(RunUntil([this] { return _popup && Row() == "11"; }, 1s));
  }

  // The tray's cubes by their symbols' places in the demonstration's list.
  std::string Row() const {
    // A digit is the symbol's index in the list, so "113" is two cubes of symbol 1 and one of
    // symbol 3.
    const SymbolList& symbols = Config().TrayDemoConfig->Symbols;
    std::string row;
    for (const auto& cube : _popup->DemoSlot->GetComponentInChildren<TrayDemo>()->GetCubes())
      row += std::to_string(std::ranges::find(symbols, cube->LinkedSymbol()) - symbols.begin());
    return row;
  }
  std::size_t CubeCount() const { return _popup->DemoSlot->GetComponentsInChildren<CubeElement>().size(); }
  // Waits for the first row that differs from the present one and compares that, so a wrong row in
  // between fails instead of being waited out.
  bool NextRowIs(std::string_view row) {
    return RunUntil([this, before = Row()] { return Row() != before; }, 1.1s) && Row() == row;
  }

  PopupExplainTray* _popup = nullptr;
};

TEST_F(TrayDemoTest, LoopsThroughAMatchThatTheGameDoesNotCount) {
  Object listener;
  int merges = 0, gameSignals = 0;
  GameActionsFlags::VisualMatchCollected().Subscribe(&listener, [&] { ++merges; });
  GameActionsFlags::CubeCollected().Subscribe(&listener, [&] { ++gameSignals; });
  GameActionsFlags::MatchMade().Subscribe(&listener, [&] { ++gameSignals; });
  Open();
  const std::size_t cubes = CubeCount();

  for (int loop = 1; loop <= 2; ++loop) {
    for (const char* row : {"113", "1130", "30"}) ASSERT_TRUE(NextRowIs(row)) << row;
    // The matched cubes leave the row before they leave the popup, hence the separate wait. Three
    // go, and the next loop must bring the count back to its start.
    EXPECT_TRUE(RunUntil([&] { return CubeCount() == cubes - 3; }, 0.7s));
    EXPECT_EQ(merges, loop);
    ASSERT_TRUE(NextRowIs("11"));
    EXPECT_EQ(CubeCount(), cubes);
  }
  EXPECT_EQ(gameSignals, 0);
}

TEST_F(TrayDemoTest, StopsWithItsPopupAndStartsAfresh) {
  Open();
  const std::size_t cubes = CubeCount();
  ASSERT_TRUE(NextRowIs("113"));
  _popup->TriggerHide();
  // A demonstration still running would change its row within 1.1 seconds, so 4 seconds without a
  // change mean that it has stopped.
  EXPECT_FALSE(RunUntil([this] { return Row() != "113"; }, 4s));

  Open();
  EXPECT_EQ(CubeCount(), cubes);
  EXPECT_TRUE(NextRowIs("113"));
}

}  // namespace
}  // namespace VaskelExplainTrayDemo
