/*
 * Runs the power-ups on small boards written as strings of letters, where equal letters are cubes
 * of one kind. A test lays a board, moves some cubes to the tray with Take, adds glue, ice or
 * chains by place, and then uses an effect. The effects run over several frames, so a test either
 * settles the board before it checks the outcome or stops part way to look at the blocking of taps
 * and of further uses. Stock is counted as well, to tell a refused use from one that was paid for.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "board/timer/time_system.h"
#include "economy/effects/power_ups/power_up_magnet.h"
#include "economy/effects/power_ups/power_up_shuffle.h"
#include "support/lettered_board_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

class EffectsTest : public LetteredBoardTest {
 protected:
  static constexpr int kStock = 5;

  // The stocks are put in the settings before the base set-up runs, so that the totals start at
  // kStock, the number Spent() counts from.
  void SetUp() override {
    for (const char* id : {"magnet", "undo", "shuffle", "freeze", "lightning", "extra_time"})
      _ports.Settings.Set(std::string("GAME_EFFECT_") + id, kStock);
    LetteredBoardTest::SetUp();
  }

  // The id has to be that of a configured item. An item that is not an effect makes the cast throw
  // std::bad_cast.
  GameEffectSO& Effect(std::string_view id) const {
    return dynamic_cast<GameEffectSO&>(*Config().Items.find(id)->second);
  }
  bool Use(std::string_view id) { return Effect(id).Execute(nullptr, false); }
  int Spent(std::string_view id) const { return kStock - Effect(id).Total(); }

  // Three cubes wide, so that a cube's place in `letters` is its place in the grid. Cubes that follow each
  // other in a row lie side by side.
  void Lay(std::string_view letters) {
    // The length should be a multiple of three, since the division drops a remainder: six letters
    // give a grid of 3 by 1 by 2.
    Start({3, 1, static_cast<int>(letters.size()) / 3});
    Deal(letters);
    // Keeps the cubes in their first order, so that a place still names the same cube after others
    // were taken or shuffled.
    _laid = Board().GetCubesList();
  }
  // A cube that is not in _laid gives the size of _laid, a place that no case expects.
  int PlaceOf(const CubeElement* cube) const {
    return static_cast<int>(std::ranges::find(_laid, cube) - _laid.begin());
  }
  const ShapeDisplayerConfiguration& Obstacles() const { return *Config().ShapeDisplayerConfig; }
  // To the next one.
  void Glue(int place) {
    Obstacles().StickyBehaviourConfig->ActivateSticky(*_laid[place], *_laid[place + 1]);
    _laid[place]->ObstacleInfo->ApplyVisuals();
  }
  void Hold(int place, const SingleObstacleBehaviour& obstacle, int tier) {
    SingleObstacleBehaviour::ActivateObstacle(*_laid[place], tier, obstacle);
  }
  // For each cell: the obstacle's initial and tier, or "--".
  static std::string ObstacleMap() {
    std::string map;
    for (const CubeElement* cube : Board().GetCubesList()) {
      const ObstacleInfo& info = *cube->ObstacleInfo;
      map += info.Obstacle() ? info.Obstacle()->Id[0] + std::to_string(info.TierNumber) : "--";
    }
    return map;
  }

  CubeList _laid;
};

TEST_F(EffectsTest, MagnetChoosesByTrayThenFreeTrioThenGlue) {
  struct Case {
    const char* What;
    const char* Letters;
    const char* Taken;
    std::vector<int> Glued, Chained;
    // Empty when it fails.
    std::vector<int> Chosen;
  };
  // Chosen holds places in the order in which the match lists them, and together with the tray's
  // cubes of that kind they make three. For "BA", the B in the tray is the left one and needs two
  // more, so 5 and 4 are chosen; for "AA", only place 2 is needed.
  const Case cases[] = {
      {"the tray's kind before a free trio", "AAABBB", "AA", {}, {}, {2}},
      {"the tray's larger group", "AAABBB", "ABB", {}, {}, {5}},
      {"of equal groups the left one", "AAABBB", "BA", {}, {}, {5, 4}},
      {"the next group when the first is held", "AAABBB", "AAB", {}, {2}, {5, 4}},
      {"a free trio when the tray's kind is held", "AAABBB", "A", {}, {2}, {5, 4, 3}},
      {"of equal trios the first", "BBBAAA", "", {}, {}, {2, 1, 0}},
      {"the most visible kind, its furthest cubes", "AAABBBBBB", "", {}, {}, {8, 5, 7}},
      {"a pair's source for the tray", "AABABB", "AA", {3}, {}, {3}},
      {"a pair's partner for the tray", "AABBAB", "AA", {3}, {}, {4}},
      {"two pairs for the tray", "ABABAB", "A", {1, 4}, {}, {2, 4}},
      {"free cubes and a pair", "AABABB", "", {3}, {}, {0, 1, 3}},
      {"not a free cube and a pair for the tray", "AABBAB", "A", {3}, {}, {}},
      {"not through a chain", "AAABBB", "", {}, {0, 3}, {}},
      {"not without a free cube", "AAABBB", "", {0, 3}, {2, 5}, {}},
      {"not into a full tray", "ABCDEFGAA", "ABCDEFG", {}, {}, {}},
  };
  // In the case of a free cube and a pair, the tray's A finds a free A at 1 and a glued one at 4,
  // which does not do. The B's at 2, 3 and 5 are not taken instead either. The last case fills all
  // seven slots, so even two matching cubes have no way in.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.What);
    Lay(test.Letters);
    Take(test.Taken);
    // Glue and chains are set by place in _laid, which does not shift when Take removes cubes from
    // the board.
    for (const int place : test.Glued) Glue(place);
    for (const int place : test.Chained) Hold(place, *Obstacles().ChainObstacleConfig, 2);

    std::vector<int> chosen;
    if (const auto match = PowerUpMagnetSO::FindMatch()) {
      for (const CubeElement* cube : match->NeededCubes) chosen.push_back(PlaceOf(cube));
    }
    EXPECT_EQ(chosen, test.Chosen);
  }
}

// The same layout as the failing case of a free cube and a pair. The use must be refused before it
// costs stock, loosens the glue, marks a cube to die or blocks taps.
TEST_F(EffectsTest, MagnetThatFailsChangesNothing) {
  Lay("AABBAB");
  Take("A");
  Glue(3);
  EXPECT_FALSE(Use("magnet"));
  EXPECT_EQ(Spent("magnet"), 0);
  EXPECT_TRUE(_laid[3]->IsGlued() && _laid[4]->IsGlued());
  EXPECT_TRUE(std::ranges::none_of(_laid, &CubeElement::SetToDie));
  EXPECT_TRUE(TapsAllowed());
}

TEST_F(EffectsTest, MagnetTakesOneCubeOutOfAPairAndLeavesTheOtherPlain) {
  Lay("AABBAB");
  Take("AA");
  Glue(3);
  ASSERT_TRUE(Use("magnet"));
  EXPECT_FALSE(TapsAllowed());
  // Refused while the first use is still running. It costs nothing either, as the count below is
  // 1.
  EXPECT_FALSE(Use("magnet"));
  Settle();
  EXPECT_EQ(Row(), "");
  // The B's at 2, 3 and 5 remain, so six dashes mean that the one at 3 has lost its glue.
  EXPECT_EQ(ObstacleMap(), "------");
  EXPECT_EQ(Spent("magnet"), 1);
  EXPECT_TRUE(TapsAllowed());
  ExpectBoardAtRest();
}

// The sixth cube lands, and has the tray checked, while the magnet's cubes are in the last slots.
TEST_F(EffectsTest, MagnetSavesATrayWithOneSlotLeftWheneverItIsUsed) {
  int reportedFull = 0;
  const Object listener;
  States().OnTrayFull.Subscribe(&listener, [&] { ++reportedFull; });
  // Tries delays of 0, 4, 8, 12, 16 and 20 frames after the taps, so that the magnet starts at
  // different moments of the cubes' flight to the tray.
  for (int frames = 0; frames < 24; frames += 4) {
    Lay("ABCDEFGGGHHH");
    Take("ABCDEF");
    RunFrames(frames);
    ASSERT_TRUE(Use("magnet"));
    Settle();
    ASSERT_EQ(reportedFull, 0) << frames;
    EXPECT_EQ(Row(), "ABCDEF");
  }
}

TEST_F(EffectsTest, ShuffleMovesTheCubesAndLeavesObstaclesInTheirCells) {
  Lay("AAABBBCCCDDDEEEFFF");
  Glue(0);
  Hold(4, *Obstacles().IceObstacleConfig, 3);
  Hold(9, *Obstacles().ChainObstacleConfig, 2);
  // Recorded before cube 12 gets its ice. That ice is broken at once, so the map after the shuffle
  // must equal this one, with nothing of the broken obstacle left.
  const std::string obstacles = ObstacleMap();
  Hold(12, *Obstacles().IceObstacleConfig, 1);
  Obstacles().IceObstacleConfig->BreakTier(*_laid[12]->ObstacleInfo);

  ASSERT_TRUE(Use("shuffle"));
  RunFor(0.5s);
  EXPECT_FALSE(Use("shuffle"));
  Settle();

  EXPECT_EQ(Spent("shuffle"), 1);
  EXPECT_NE(Board().GetCubesList(), _laid);
  // Together with the check above: the order has changed, yet the board holds the very same cubes,
  // none lost or doubled.
  EXPECT_THAT(Board().GetCubesList(), testing::UnorderedElementsAreArray(_laid));
  EXPECT_EQ(ObstacleMap(), obstacles);
  EXPECT_TRUE(TapsAllowed());
  ExpectBoardAtRest();
}

TEST_F(EffectsTest, ShufflePicksItsTrioFromOneKindThatHasThree) {
  Lay("AABBBC");
  CubeList remaining = _laid, trio;
  // The function adds its choice to the trio itself, so the loop only has to take it out of the
  // remaining cubes. It ends on the null returned once the trio is full.
  while (CubeElement* cube = PowerUpShuffleSO::GetRandomCubeForPreMatch(trio, remaining))
    std::erase(remaining, cube);
  EXPECT_THAT(trio, testing::UnorderedElementsAre(_laid[2], _laid[3], _laid[4]));
  trio.clear();
  // A, A and C are left. No kind has three, so even an empty trio gets no cube.
  EXPECT_EQ(PowerUpShuffleSO::GetRandomCubeForPreMatch(trio, remaining), nullptr);
}

TEST_F(EffectsTest, NoEffectReachesTheNextBoard) {
  for (const bool restart : {true, false}) {
    for (const char* id : {"shuffle", "magnet", "lightning"}) {
      SCOPED_TRACE(id);
      Lay("AAABBBCCC");
      Hold(8, *Obstacles().IceObstacleConfig, 3);
      ASSERT_TRUE(Use(id));
      // Four frames in, the effect is still under way when the board is replaced.
      RunFrames(4);
      restart ? RestartLevel() : ShowBox({3, 1, 3});
      // A cube removed by the old effect would make these two counts differ.
      EXPECT_EQ(Board().CubesLeft(), Board().InitialTotalPieces());
      EXPECT_THAT(ObstacleMap(), testing::Each('-'));
      EXPECT_EQ(Row(), "");
      EXPECT_TRUE(TapsAllowed());
    }
  }
}

TEST_F(EffectsTest, UndoReturnsTheRightmostCubeThatHasLanded) {
  Lay("AAABBBCCC");
  EXPECT_FALSE(Use("undo"));
  Take("AB");
  // A and B are still on their way, so there is nothing that could be returned yet.
  EXPECT_FALSE(Use("undo"));
  Settle();
  Take("C");
  // C is still in flight, which leaves the landed B as the rightmost. The row then closes up to
  // "AC".
  EXPECT_TRUE(Use("undo"));
  Settle();
  EXPECT_EQ(Row(), "AC");
  EXPECT_EQ(Spent("undo"), 1);
  ExpectBoardAtRest();
}

TEST_F(EffectsTest, OverlappingLightningsBlockTapsUntilTheLastHasEnded) {
  Lay("AAABBBCCC");
  ASSERT_TRUE(Use("lightning"));
  RunFor(0.3s);
  ASSERT_TRUE(Use("lightning"));
  // This is 0.75 s after the first lightning and 0.45 s after the second. The end of the first
  // must not release the taps that the second still blocks.
  RunFor(0.45s);
  EXPECT_FALSE(TapsAllowed());
  Settle();
  EXPECT_TRUE(TapsAllowed());
  // Two strikes of three cubes each leave 9 - 6 = 3, and these must still form a trio.
  EXPECT_EQ(Board().CubesLeft(), 3);
  EXPECT_NO_THROW(FindTrio());
  EXPECT_EQ(Row(), "");
}

TEST_F(EffectsTest, LightningOnTheLastCubesEndsTheStage) {
  Lay("AAA");
  std::vector<int> leftWhenEmpty;
  const Object listener;
  States().OnTrayEmpty.Subscribe(&listener, [&](int left) { leftWhenEmpty.push_back(left); });
  ASSERT_TRUE(Use("lightning"));
  RunFor(0.7s);
  // Reported exactly once, with no cubes left. A shuffle after that is refused and costs nothing.
  EXPECT_THAT(leftWhenEmpty, ElementsAre(0));
  EXPECT_FALSE(Use("shuffle"));
  EXPECT_EQ(Spent("shuffle"), 0);
}

TEST_F(EffectsTest, LightningSparesHeldCubesAndLeavesNoDeadEnd) {
  Lay("AAABBB");
  Hold(0, *Obstacles().IceObstacleConfig, 3);
  Hold(3, *Obstacles().IceObstacleConfig, 3);
  EXPECT_FALSE(Use("lightning"));
  // Unlike the magnet, a lightning that finds no trio is still paid for. With ice on one cube of
  // each kind, only two of each are free.
  EXPECT_EQ(Spent("lightning"), 1);

  _laid[3]->ObstacleInfo->Reset();
  EXPECT_TRUE(Use("lightning"));
  Settle();
  EXPECT_THAT(Board().GetCubesList(), ElementsAre(_laid[0], _laid[1], _laid[2]));
  // Three cells are left, so the ice on cube 0 is gone too, although the test lifted only that on
  // cube 3.
  EXPECT_EQ(ObstacleMap(), "------");
}

TEST_F(EffectsTest, LightningSeesTheFacesOfAPackedShape) {
  // A 3x3x3 block: the only trio lies in the middles of three sides, each with an open face but hemmed in by
  // many neighbours; every other kind is a pair.
  Start({3, 3, 3});
  // The A's have the indices 4, 10 and 12. The block's centre, index 13, is a G. Twelve kinds in
  // pairs and the three A's make 27.
  Deal("BBCCADDEEFAFAGGHHIIJJKKLLMM");
  ASSERT_TRUE(Use("lightning"));
  Settle();
  EXPECT_EQ(Board().CubesLeft(), 24);
  EXPECT_THROW(Find('A'), std::exception);
  EXPECT_EQ(TimesPlayed("effect_lightning"), 1);
}

TEST_F(EffectsTest, FreezesAddUpAndExtraTimeLengthensTheLevel) {
  const auto& timer = Get<TimeSystem>();
  const Seconds before = timer.RemainingTime();
  Use("freeze");
  Use("freeze");
  Use("extra_time");
  RunFor(39s);
  // After 39 s the clock still stands, so only the 30 s of extra time show. After 42 s it has lost
  // 2 s, which means that the two freezes together held it for 40 s.
  EXPECT_FLOAT_EQ(timer.RemainingTime().count(), (before + 30s).count());
  RunFor(3s);
  EXPECT_NEAR(timer.RemainingTime().count(), (before + 28s).count(), 0.1);
}

}  // namespace
}  // namespace Vaskel
