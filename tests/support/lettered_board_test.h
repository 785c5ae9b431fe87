// A fixture whose board is a box of cubes that a test names by letters.
#pragma once

#include <string>
#include <string_view>

#include "board/shape/shape_input_handler.h"
#include "support/board_test.h"

namespace Vaskel {

//   Start({3, 1, 2});
//   Deal("AABBAB");
//   Take("ABA");
//   EXPECT_EQ(Row(), "AAB");
class LetteredBoardTest : public BoardTest {
 protected:
  // `stage` gives the obstacles.
  void Start(Vec3Int boxSize, LevelStageConfiguration stage = {});
  // Gives up the attempt, and runs until the shipped level is in play again.
  void RestartLevel();
  // A letter for each cube, in the order of the grid. Any further cubes are 'Z'.
  void Deal(std::string_view letters);

  // As a tap that hits the cube does: an obstacle may refuse it.
  static void Pick(CubeElement& cube);
  // Picks the first cube of each letter, all in this frame.
  void Take(std::string_view letters);
  // Long enough for every flight, merge and break.
  void Settle() { RunFor(2s); }

  CubeElement& Find(char letter) const;
  // The letters in the tray.
  std::string Row() const;
  int TimesPlayed(std::string_view clip) const;
  static bool TapsAllowed() { return Get<ShapeInputHandler>().AllowCubeInteraction; }

 private:
  const SymbolScriptableObject& SymbolOf(char letter) const;
};

}  // namespace Vaskel
