/*
 * Checks which of two popups answers a full tray, the free continue or the paid one, and when the
 * stock of free continues is reduced. One running level serves all the cases, which change the
 * level index, mode and stock and then raise the event again.
 */
#include <gtest/gtest.h>

#include "core/saved/player_data.h"
#include "core/state/state_machine.h"
#include "support/level_test.h"
#include "ui/losing/offers/popup_out_of_space.h"
#include "ui/losing/offers/popup_out_of_space_tutorial.h"
#include "ui/screens/ui_manager.h"

namespace Vaskel {
namespace {

using FullTrayRouting = LevelTest;

TEST_F(FullTrayRouting, TheContinueIsFreeOnSafeLevelsAndWhileTheEarlyStockLasts) {
  struct Case {
    int LevelIndex;
    GameMode Mode;
    int Stock;
    bool IsFree;
    int StockAfter;
  };
  UseSmallLevels(1);
  StartLevel(4);
  // Index 1 is free without touching the stock; 2 and 14 are free while stock lasts and use up
  // one; 15 is paid even with 3 left, as is the daily puzzle at index 1.
  for (const Case& c : {Case{1, GameMode::Classic, 0, true, 0}, Case{1, GameMode::Classic, 3, true, 3},
                        Case{2, GameMode::Classic, 3, true, 2}, Case{2, GameMode::Classic, 0, false, 0},
                        Case{14, GameMode::Classic, 1, true, 0}, Case{15, GameMode::Classic, 3, false, 3},
                        Case{1, GameMode::DailyPuzzle, 3, false, 3}}) {
    SCOPED_TRACE(testing::Message() << "level index " << c.LevelIndex << ", stock " << c.Stock);
    Player().LevelIndexData.Set(c.LevelIndex);
    States().GameMode.Set(c.Mode);
    PlayerData::FreeContinues().Set(c.Stock);
    States().OnTrayFull.Invoke();
    RunFor(0.5s);

    auto& free = UIManager::GetScreen<PopupOutOfSpaceTutorial>();
    auto& paid = UIManager::GetScreen<PopupOutOfSpace>();
    EXPECT_EQ(free.IsOpen(), c.IsFree);
    EXPECT_EQ(paid.IsOpen(), !c.IsFree);
    EXPECT_EQ(PlayerData::FreeContinues().Value(), c.Stock) << "spent only at the press";
    if (c.IsFree) free.OnEndPress();
    EXPECT_EQ(PlayerData::FreeContinues().Value(), c.StockAfter);
    RunFor(0.5s);
    // Both are dismissed, whichever opened, and given time to go, so the next case starts with
    // neither in sight.
    free.Dismiss();
    paid.Dismiss();
    RunFor(0.5s);
  }
}

}  // namespace
}  // namespace Vaskel
