/*
 * Deals a stage's trios out to symbols and checks which symbol and skins each group gets. SetPool
 * fills the one set of _db, Deal builds a distributor over it, and Groups folds its entries back
 * into cube counts for each symbol and skin. TakeRandom then hands the cubes out one by one,
 * guided by a count of like neighbours that the caller supplies. In a stage, X2Base puts two trios
 * on one symbol, while X3Skins gives one symbol three skins of a trio each. The last two tests
 * cover the check that refuses a stage beforehand and the pools that ship with the game.
 */
#include "board/symbols/symbols_distributor.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "board/blueprint/shape_blueprint.h"
#include "board/shape/stage_check.h"
#include "board/symbols/symbol_library.h"
#include "support/board_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::UnorderedElementsAre;

class DealTest : public EngineTest {
 protected:
  // The time symbol stays outside the pools, so it turns up in a deal only through TimeTrios.
  DealTest() { _db.TimeSymbol = NewSymbol("time", 1); }

  const SymbolScriptableObject* NewSymbol(std::string name, std::size_t skins) {
    SymbolScriptableObject& symbol = _symbols.emplace_back();
    symbol.Name = std::move(name);
    symbol.FaceImageSkins.resize(skins);
    return &symbol;
  }
  // One symbol for each skin count, named against the alphabet.
  const SymbolList& SetPool(std::initializer_list<std::size_t> skinCounts) {
    _db.Sets = {{.UntilLevel = 1}};
    // With names falling from z, the pool's own order is the reverse of the sorted one, and a deal
    // that was left unsorted shows up.
    for (char name = 'z'; const std::size_t skins : skinCounts) {
      _db.Sets[0].SymbolsSet.push_back(NewSymbol({name--}, skins));
    }
    return _db.GetPool(0);
  }
  SymbolsDistributor Deal(const LevelStageConfiguration& stage, const SymbolList& mustHave = {}) const {
    // Level index 0 is logged as level 1, while the stage number 2 is logged as it stands.
    return {stage, _db, mustHave, 0, 2};
  }
  // For each symbol, the cubes of each of its skins.
  static std::map<std::string, std::vector<int>> Groups(const SymbolsDistributor& deal) {
    std::map<std::string, std::map<int, int>> kinds;
    for (const DistributionEntry& entry : deal.Entries()) {
      EXPECT_LT(entry.SkinIndex, entry.SymbolDefinition->SkinCount());
      // Adds up, since several entries may share a symbol and a skin.
      kinds[entry.SymbolDefinition->Name][entry.SkinIndex] += entry.Remaining;
    }
    std::map<std::string, std::vector<int>> groups;
    for (const auto& [name, skins] : kinds) {
      for (const auto& [skin, cubes] : skins) groups[name].push_back(cubes);
    }
    return groups;
  }

  // A deque, because the pools keep pointers to these symbols and adding at its end moves none of
  // them.
  std::deque<SymbolScriptableObject> _symbols;
  SymbolsDBScriptableObject _db;
};

TEST_F(DealTest, TakesThePoolOfTheFirstSetThatReachesTheLevel) {
  const SymbolList early{NewSymbol("early", 1)}, late{NewSymbol("late", 1)};
  // UntilLevel is exclusive: index 4 still falls under 5, while index 5 goes to the next set. Past
  // the last bound the last set goes on serving.
  _db.Sets = {{5, early}, {20, late}};
  EXPECT_EQ(_db.GetPool(4), early);
  EXPECT_EQ(_db.GetPool(5), late);
  EXPECT_EQ(_db.GetPool(900), late);
}

TEST_F(DealTest, GivesEachGroupASymbolOfItsOwnAndSortsThemByName) {
  SetPool({1, 1, 3, 2, 1, 1});
  // One time trio, two for the doubled symbol and three for the skins leave 10 - 6 = 4 single
  // trios. That needs six symbols, just what the pool holds, and x is the one with three skins.
  const SymbolsDistributor deal = Deal({.TotalTrios = 10, .TimeTrios = 1, .X2Base = 1, .X3Skins = 1});
  auto groups = Groups(deal);
  EXPECT_THAT(groups.extract("x").mapped(), ElementsAre(3, 3, 3));
  EXPECT_THAT(groups.extract("time").mapped(), ElementsAre(3));
  std::vector<int> others;
  for (const auto& [name, cubes] : groups) others.insert(others.end(), cubes.begin(), cubes.end());
  // The 6 is the doubled symbol and the four 3s are the single trios.
  EXPECT_THAT(others, UnorderedElementsAre(6, 3, 3, 3, 3));
  EXPECT_TRUE(
      std::ranges::is_sorted(deal.Entries(), {}, [](const auto& e) { return e.SymbolDefinition->Name; }));
}

TEST_F(DealTest, AMustHaveSymbolTakesOverOnlyAGroupThatItHasTheSkinsFor) {
  const SymbolList pool = SetPool({4, 1});
  const SymbolScriptableObject* plain = NewSymbol("plain", 1);
  // Symbols are drawn at random, so one deal could come out right by luck.
  for (int attempt = 0; attempt < 10; ++attempt) {
    auto groups = Groups(Deal({.TotalTrios = 5, .X2Base = 1, .X3Skins = 1}, {plain}));
    // The stage has two groups, and plain, with its one skin, fits only the one of six cubes of a
    // single face. The three skins must then come from z.
    EXPECT_THAT(groups["plain"], ElementsAre(6));
    EXPECT_THAT(groups["z"], ElementsAre(3, 3, 3));
  }
  // The only group here needs three skins, so plain has no place and is left out.
  EXPECT_FALSE(Groups(Deal({.TotalTrios = 3, .X3Skins = 1}, {plain})).contains("plain"));
  // A must-have that the pool holds as well is dealt once: two trios, two different symbols.
  EXPECT_EQ(Groups(Deal({.TotalTrios = 2}, {pool[0]})).size(), 2u);
}

TEST_F(DealTest, DrawsUntilAKindHasNoLikeNeighbourAndAtMostElevenTimes) {
  SetPool({1, 1, 1, 1});
  SymbolsDistributor deal = Deal({.TotalTrios = 4});
  int draws = 0;
  // The callback returns the number of like neighbours. It gives 1, 1 and then 0, and the 0 ends
  // the drawing.
  deal.TakeRandom([&](const DistributionEntry&) { return ++draws < 3 ? 1 : 0; });
  EXPECT_EQ(draws, 3);

  std::vector<const SymbolScriptableObject*> drawn;
  // No draw reaches 0, so the limit of eleven ends the search and the lowest count wins. That is
  // the 8 of the fifth draw, at index 4.
  const DistributionEntry taken = deal.TakeRandom([&](const DistributionEntry& entry) {
    drawn.push_back(entry.SymbolDefinition);
    return drawn.size() == 5 ? 8 : 9;
  });
  ASSERT_EQ(drawn.size(), 11u);
  EXPECT_EQ(taken.SymbolDefinition, drawn[4]);
}

TEST_F(DealTest, AShortDealIsLoggedAndStillGivesEveryCubeAFaceInTrios) {
  SetPool({1, 1});
  SymbolsDistributor deal = Deal({.TotalTrios = 3});
  EXPECT_TRUE(Logged("Not enough Symbols. Level 1 Stage 2 | Needed 3 Have 2"));
  std::map<std::string, int> cubes;
  // Three trios are nine cubes. With two symbols for them one has to serve again, and the counts
  // must still come in threes.
  for (int i = 0; i < 9; ++i) ++cubes[deal.TakeRandom([](const auto&) { return 0; }).SymbolDefinition->Name];
  for (const auto& [name, count] : cubes) EXPECT_EQ(count % 3, 0);

  // The pair of skins needs a symbol with at least two, and both symbols in the pool have one.
  Deal({.TotalTrios = 2, .X2Skins = 1});
  EXPECT_TRUE(Logged("Not enough Symbols with skins X2.  Level 1 Stage 2  (Needed 1, found 0)"));
}

TEST_F(DealTest, ASymbolThatThePoolKeepsBareShowsNoOtherSkin) {
  const SymbolList& pool = SetPool({4, 4, 4, 4});
  // Leaves pool[2] as the only symbol that may show several skins. The stage makes four groups, of
  // 2, 3, 1 and 1 trios, so the whole pool is dealt and pool[2] must get the one with three skins.
  _db.Sets[0].BareSymbols = {pool[0], pool[1], pool[3]};
  for (int round = 0; round < 10; ++round) {
    const SymbolsDistributor deal = Deal({.TotalTrios = 7, .X2Base = 1, .X3Skins = 1});
    EXPECT_EQ(Groups(deal).at(pool[2]->Name).size(), 3);
    for (const DistributionEntry& entry : deal.Entries()) {
      EXPECT_TRUE(entry.SkinIndex == 0 || entry.SymbolDefinition == pool[2]);
    }
  }
}

TEST_F(DealTest, TheStageCheckRefusesWhatCannotBeDealtOrRegrouped) {
  const SymbolList& symbols = SetPool({4, 3, 4, 1});
  const SymbolsDBSet pool{.SymbolsSet = symbols, .BareSymbols = {symbols[2]}};
  const ShapeBlueprint small = BoxShape({3, 3, 2}), big = BoxShape({6, 6, 4}), regroup = BoxShape({4, 3, 4});
  // The small shape has 18 cells, or 6 trios. In turn: too few trios; a negative count; a count
  // that would overflow once multiplied by 4, so the range has to be checked first; 1 + 2 x 3 = 7
  // trios; one doubled and four single groups for 4 symbols; and three pairs of skins where two
  // symbols qualify, since the third is bare and the fourth has one skin.
  const std::pair<LevelStageConfiguration, std::string> refused[] = {
      {{.TotalTrios = 5, .X2Base = 1, .Shape = &small}, "6 trios for the 18 cubes"},
      {{.TotalTrios = 6, .X2Base = 2, .Ice = -1, .Shape = &small}, "counts from 0 to 18"},
      {{.TotalTrios = 6, .X4Base = 1 << 30, .Shape = &small}, "counts from 0 to 18"},
      {{.TotalTrios = 6, .TimeTrios = 1, .X3Base = 2, .Shape = &small}, "fit in 6 trios"},
      {{.TotalTrios = 6, .X2Base = 1, .Shape = &small}, "pool's 4 symbols, where the stage needs 5"},
      {{.TotalTrios = 6, .X2Skins = 3, .Shape = &small}, "pool's 2 symbols with 2 skins"},
  };
  for (const auto& [stage, fault] : refused) {
    EXPECT_THAT(FindStageFault(stage, pool, regroup), Optional(HasSubstr(fault)));
  }
  // Two groups of three skins make 6 trios, and the symbols with 4 and 3 skins can carry them.
  EXPECT_EQ(FindStageFault({.TotalTrios = 6, .X3Skins = 2, .Shape = &small}, pool, regroup), std::nullopt);

  // Its weight lies so far to one side that centring it pushes cells out of the grid.
  ShapeBlueprint lopsided = BoxShape({1, 6, 6});
  lopsided.Stages.push_back(BoxShape({9, 1, 1}).Stages[0]);
  // The big shape has 6 x 6 x 4 = 144 cells, or 48 trios, so the stage itself is in order and the
  // two results below differ by the regroup shape alone.
  const LevelStageConfiguration regrouping{.TotalTrios = 48, .TimeTrios = 48, .Shape = &big};
  EXPECT_EQ(FindStageFault(regrouping, pool, regroup), std::nullopt);
  EXPECT_THAT(FindStageFault(regrouping, pool, lopsided), Optional(HasSubstr("stays in the grid")));
}

TEST(ShippedSymbols, PoolsHoldNeitherLookAlikesNorTheSymbolsThatAreKeptForEvents) {
  const SymbolLibrary library = SymbolLibrary::Load(ShippedAssets());
  // If the name were not found, the counts below would look for nothing and come out as 0 whatever
  // the pools hold.
  ASSERT_TRUE(library.Find("rocket"));
  for (const SymbolsDBScriptableObject* catalogue : {&library.Classic, &library.DailyPuzzles}) {
    for (const SymbolsDBSet& set : catalogue->Sets) {
      const auto count = [&](std::string_view name) {
        return std::ranges::count(set.SymbolsSet, library.Find(name));
      };
      EXPECT_EQ(count("rocket") + count("time"), 0);
      // Either may be in a pool, but not both, as players could take one for the other.
      EXPECT_LE(count("orange") + count("basketball"), 1);
    }
  }
}

}  // namespace
}  // namespace Vaskel
