/*
 * Checks which cube the bot's tactics choose in small positions spelled as letters, one letter for
 * each kind. Position turns the letters into what the bot knows, with seven slots in the tray, and
 * Letter turns the chosen cube back into its letter.
 */
#include <gtest/gtest.h>

#include "playtest/bot/tactics.h"

namespace pluck {
namespace {

Vaskel::CubeSetKey Kind(char letter) {
  return {.SkinId = letter};
}

// The cubes lie in a line, too far apart to touch.
Knowledge Position(std::string_view tray, std::string_view cubes) {
  Knowledge known{.Slots = 7};
  for (const char letter : tray) known.Tray.push_back(Kind(letter));
  for (const char letter : cubes) {
    // The size is read before the cube is added, so the cells are at x = 0, 3, 6 and so on.
    known.Cubes.push_back({.Kind = Kind(letter), .Cell = {3 * static_cast<int>(known.Cubes.size()), 0, 0}});
  }
  return known;
}

char Letter(const KnownCube* cube) {
  return cube ? static_cast<char>(cube->Kind.SkinId) : '-';
}

TEST(BotTactics, ItCompletesWhatIsInTheTrayAndStartsNoTrioThatWouldFillIt) {
  EXPECT_EQ(Letter(ChooseTowardsMatch(Position("B", "AAABB"))), 'B');
  // Four of seven slots are taken, which leaves room for all three A; with five taken, in the next
  // line, it no longer does.
  EXPECT_EQ(Letter(ChooseTowardsMatch(Position("VWXY", "AAABB"))), 'A');
  EXPECT_EQ(Letter(ChooseTowardsMatch(Position("VWXYZ", "AAABB"))), '-');
  EXPECT_EQ(Letter(ChooseTowardsMatch(Position("VWXYBB", "AAAB"))), 'B');
}

TEST(BotTactics, ItCountsOnThinIceButNotOnThickIceChainsOrAPairWithoutRoom) {
  Knowledge known = Position("VWXY", "AAA");
  known.Cubes[0].IceTier = 2;
  EXPECT_EQ(ChooseTowardsMatch(known), &known.Cubes[1]);
  known.Cubes[0].IceTier = 3;
  EXPECT_EQ(ChooseTowardsMatch(known), nullptr);
  known.Cubes[0] = {.Kind = Kind('A'), .ChainTier = 1};
  EXPECT_EQ(ChooseTowardsMatch(known), nullptr);

  known = Position("VWXYA", "AA");
  // Each A would bring its glued B along, so the two missing cubes need four slots where two are
  // free.
  for (KnownCube& cube : known.Cubes) cube.GluedTo = Kind('B'), cube.PartnerCell = {9, 9, 9};
  EXPECT_EQ(ChooseTowardsMatch(known), nullptr);
}

TEST(BotTactics, WithoutATrioItTakesACubeThatHasMatesOrBreaksAChain) {
  EXPECT_EQ(Letter(ChooseToDig(Position("B", "ACB"))), 'B');
  EXPECT_EQ(Letter(ChooseToDig(Position("", "ACC"))), 'C');

  Knowledge known = Position("", "ABC");
  // No kind has a mate here; B is chosen because the chained D is its direct neighbour.
  known.Cubes.push_back({.Kind = Kind('D'), .Cell = known.Cubes[1].Cell + Vec3Int(0, 1, 0), .ChainTier = 1});
  EXPECT_EQ(Letter(ChooseToDig(known)), 'B');
}

}  // namespace
}  // namespace pluck
