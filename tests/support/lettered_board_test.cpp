/*
 * Lets a test write the board and read the tray as strings. A letter stands for a place in the
 * late levels' symbol pool, with 'A' as the first. Deal puts letters on cubes, Find and Take go
 * from letters back to cubes, and Row turns the tray into letters.
 */
#include "support/lettered_board_test.h"

#include <algorithm>

#include "board/symbols/symbols_db_scriptable_object.h"

namespace Vaskel {

void LetteredBoardTest::Start(Vec3Int boxSize, LevelStageConfiguration stage) {
  stage.Shape = &Keep(BoxShape(boxSize));
  stage.TotalTrios = StageOf(*stage.Shape).TotalTrios;
  Show(stage);
}

void LetteredBoardTest::RestartLevel() {
  Enter(States().StartingReset);
  ASSERT_TRUE(RunUntil([] { return States().IsIn(States().ActivePlay); }));
  Settle();
}

void LetteredBoardTest::Deal(std::string_view letters) {
  std::size_t next = 0;
  for (CubeElement* cube : Board().GetCubesList()) {
    // "AB" on four cubes gives A, B, Z, Z. As 'Z' is index 25, cubes to spare need a pool of at
    // least 26 symbols.
    cube->SetFace(SymbolOf(next < letters.size() ? letters[next++] : 'Z'), 0);
  }
}

void LetteredBoardTest::Pick(CubeElement& cube) {
  if (cube.PeekInteractive()) Collect(cube);
}

void LetteredBoardTest::Take(std::string_view letters) {
  // Each letter is looked up after the pick before it, so a repeated letter gets whichever such
  // cube is first by then.
  for (const char letter : letters) Pick(Find(letter));
}

CubeElement& LetteredBoardTest::Find(char letter) const {
  for (CubeElement* cube : Board().GetCubesList()) {
    if (cube->LinkedSymbol() == &SymbolOf(letter)) return *cube;
  }
  throw std::out_of_range(std::string("No cube on the board is ") + letter);
}

std::string LetteredBoardTest::Row() const {
  const SymbolList& pool = Config().SymbolsDB->GetPool(kLateLevelIndex);
  std::string row;
  for (const Handle<CubeElement>& cube : TheTray().GetCubes()) {
    row += static_cast<char>('A' + (std::ranges::find(pool, cube->LinkedSymbol()) - pool.begin()));
  }
  return row;
}

int LetteredBoardTest::TimesPlayed(std::string_view clip) const {
  return static_cast<int>(std::ranges::count(_ports.Audio.Played, clip));
}

const SymbolScriptableObject& LetteredBoardTest::SymbolOf(char letter) const {
  return *Config().SymbolsDB->GetPool(kLateLevelIndex).at(letter - 'A');
}

}  // namespace Vaskel
