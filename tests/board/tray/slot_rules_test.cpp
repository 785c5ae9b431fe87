/*
 * Checks the tray's placement rules on plain rows of slots, with no board or engine behind them.
 * Row turns a string into slots and Kind a letter into a cube's key, so a case reads as a picture
 * of the tray.
 */
#include "board/tray/slot_rules.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Vaskel {
namespace {

// The other fields keep their defaults, so two kinds are equal exactly when their letters are.
CubeSetKey Kind(char letter) {
  return {.SkinId = letter};
}

// A letter is a cube and a dot an empty slot.
std::vector<std::optional<CubeSetKey>> Row(std::string_view slots) {
  std::vector<std::optional<CubeSetKey>> row;
  for (const char slot : slots) row.push_back(slot == '.' ? std::nullopt : std::optional(Kind(slot)));
  return row;
}

TEST(SlotRules, ACubeGoesAfterTheLastOfItsKindOrIntoTheFirstEmptySlot) {
  // The slot found may be taken: in "AB.." a second A gets slot 1, where B lies. A cube in the
  // last slot means no room, even with gaps before it, as "...A" shows.
  const struct {
    std::string_view Slots;
    char Cube;
    std::optional<int> Expected;
  } cases[] = {
      {"....", 'A', 0}, {"AB..", 'A', 1},  {"AAB.", 'A', 2},  {"AAB.", 'C', 3}, {"A.B.", 'C', 1},
      {"A.A.", 'A', 3}, {"AABC", 'A', {}}, {"...A", 'B', {}}, {"", 'A', {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlotRules::FindSlot(Row(c.Slots), Kind(c.Cube)), c.Expected) << c.Slots;
}

TEST(SlotRules, AMatchIsThreeEqualCubesThatEndAtTheSlot) {
  // The slot is the last of the three, so slot 2 here sees B, A, A.
  EXPECT_TRUE(SlotRules::HasMatch(Row("BAAA."), 3));
  EXPECT_FALSE(SlotRules::HasMatch(Row("BAAA."), 2));
  EXPECT_FALSE(SlotRules::HasMatch(Row("AA..."), 1));
  EXPECT_FALSE(SlotRules::HasMatch(Row("A.AA."), 3));
  EXPECT_FALSE(SlotRules::HasMatch(Row("A...."), 4));
}

TEST(SlotRules, OnlyTheFirstGapClosesAndHidesWhatLiesBeyondIt) {
  // The first cube past the gap is at 3 and moves by -2 to slot 1; the later gap has to wait.
  EXPECT_EQ(SlotRules::FindGap(Row("A..B.C")), (SlotRules::Shift{.From = 3, .Offset = -2}));
  EXPECT_EQ(SlotRules::FindGap(Row("AB...")), std::nullopt);
  EXPECT_EQ(SlotRules::FindGap(Row("AB")), std::nullopt);
  EXPECT_TRUE(SlotRules::HoldsKind(Row("A.B"), Kind('A')));
  // The search ends at the gap, so B is not seen.
  EXPECT_FALSE(SlotRules::HoldsKind(Row("A.B"), Kind('B')));
}

}  // namespace
}  // namespace Vaskel
