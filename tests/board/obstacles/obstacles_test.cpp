/*
 * Checks how chains, ice and glue are spread over a stage, how they wear off and how glued pairs
 * travel to the tray. Obstacles come either from the stage given to Start or Build, or from Put
 * and Stick, which place them on chosen cells. Deal gives the cubes letters, Pick and Take collect
 * them, and Settle lets the effects finish before overlays, tiers and the tray's row are read. The
 * order matters, since some tests look on purpose while a break or a flight is still under way.
 * The behaviours are objects shared through the configuration, so an obstacle is recognised by its
 * address.
 */
#include <algorithm>

#include "board/obstacles/chain_obstacle_behaviour.h"
#include "board/obstacles/ice_obstacle_behaviour.h"
#include "board/obstacles/obstacle_info_sticky.h"
#include "board/obstacles/sticky_behaviour.h"
#include "board/shape/shape_displayer_configuration.h"
#include "core/services/game_actions_flags.h"
#include "engine/render/cube_renderer.h"
#include "support/lettered_board_test.h"
#include "ui/game/fixed_effects_holder.h"

namespace Vaskel {
namespace {

class ObstaclesTest : public LetteredBoardTest {
 protected:
  ChainObstacleBehaviour& Chain() const { return *Config().ShapeDisplayerConfig->ChainObstacleConfig; }
  IceObstacleBehaviour& Ice() const { return *Config().ShapeDisplayerConfig->IceObstacleConfig; }
  StickyBehaviour& Glue() const { return *Config().ShapeDisplayerConfig->StickyBehaviourConfig; }

  // Activating sets the obstacle and its tier; the visuals are applied separately, and without
  // that step Overlay would have nothing new to read.
  CubeElement& Put(const SingleObstacleBehaviour& obstacle, int tier, Vec3Int cell) {
    CubeElement& cube = At(cell);
    SingleObstacleBehaviour::ActivateObstacle(cube, tier, obstacle);
    cube.ObstacleInfo->ApplyVisuals();
    return cube;
  }

  void Stick(CubeElement& source, CubeElement& partner) {
    Glue().ActivateSticky(source, partner);
    source.ObstacleInfo->ApplyVisuals();
  }

  // Relies on every cube having an obstacle info, even a free one, whose Obstacle() is then null
  // and matches nothing.
  static int Count(const ObstacleBehaviour& obstacle, bool atSurface) {
    return static_cast<int>(std::ranges::count_if(Board().GetCubesList(), [&](const CubeElement* cube) {
      return cube->ObstacleInfo->Obstacle() == &obstacle && cube->FacesVisibility.IsAtSurface() == atSurface;
    }));
  }

  static std::string Overlay(const CubeElement& cube) {
    return cube.Renderer().Overlay ? cube.Renderer().Overlay->Name : "";
  }

  // Free, tappable and looking it.
  static bool IsPlain(const CubeElement& cube) {
    // Glue can move the picture out of its cube, so a free cube must also have it back under its
    // own node and centred there.
    const Node& picture = cube.RendererHolder();
    return cube.IsAvailable() && !cube.ObstacleInfo->Obstacle() && Overlay(cube).empty() &&
           picture.Parent() == &cube.Tr() && glm::length(picture.LocalPosition()) < 1e-3f;
  }
};

TEST_F(ObstaclesTest, HalfOfTheChainsAndTheIceGoInsideAndGlueStaysOutside) {
  Start({4, 4, 6}, {.X2Base = 4, .ChainX1 = 4, .StickyPairs = 3, .Ice = 5});
  EXPECT_EQ(Count(Chain(), true), 2);
  EXPECT_EQ(Count(Chain(), false), 2);
  // Five do not halve evenly, and the odd one goes to the surface: 3 outside and 2 inside.
  EXPECT_EQ(Count(Ice(), true), 3);
  EXPECT_EQ(Count(Ice(), false), 2);
  // Three pairs make six cubes, so a surface count of 6 leaves none inside.
  EXPECT_EQ(Count(Glue(), true), 6);
  for (const CubeElement* cube : Board().GetCubesList()) {
    const ObstacleInfoSticky* pair = ObstacleInfoSticky::Of(*cube);
    // Looking from the source alone visits each pair once and fixes the sign of the step: the
    // partner lies at +x or +z, never above or below.
    if (!pair || !pair->IsSourceCube) continue;
    const Vec3Int step = pair->NeighbourCube->Coords() - cube->Coords();
    EXPECT_TRUE(step == Vec3Int(1, 0, 0) || step == Vec3Int(0, 0, 1));
    EXPECT_LT(
        glm::distance(pair->NeighbourCube->RendererHolder().Position(), pair->NeighbourCube->Tr().Position()),
        1e-3f);
  }
}

TEST_F(ObstaclesTest, OnlyABreakThatCanBeSeenThrowsParticles) {
  Start({3, 3, 3}, {});
  // Places fresh ice, breaks one tier and waits up to a second for the particles. The node is
  // found by name, so a leftover from an earlier break would count as well; that is why the one
  // case that does throw comes last.
  const auto throwsParticles = [&](Vec3Int cell) {
    Ice().BreakTier(*Put(Ice(), 2, cell).ObstacleInfo);
    return RunUntil([] { return Get<FixedEffectsHolder>().GetNode().Find("IceCracks") != nullptr; }, 1s);
  };
  // Turned square to the camera, and then round.
  Board().Holder().SetRotation(kNoRotation);
  EXPECT_FALSE(throwsParticles({1, 1, 2}));
  // Half a turn swaps the sides: the centre of the z = 2 face now looks at the camera and that of
  // z = 0 looks away. Both cells are at the surface, so being there is not enough.
  Board().Holder().SetRotation(AngleAxis(180, kUp));
  EXPECT_FALSE(throwsParticles({1, 1, 0}));
  EXPECT_TRUE(throwsParticles({1, 1, 2}));
}

// Counted as the stage is built: with no cube left free, the ice then melts.
TEST_F(ObstaclesTest, AShapeWithoutRoomGetsFewer) {
  // Keep holds the blueprint for as long as the stage points to it. Three cubes take one chain and
  // two ice, which uses them up. The column has neighbours along y alone, while pairs lie along x
  // or z, so no glue fits.
  const ShapeBlueprint& column = Keep(BoxShape({1, 3, 1}));
  Build({.TotalTrios = 1, .ChainX1 = 5, .StickyPairs = 2, .Ice = 9, .Shape = &column});
  EXPECT_EQ(Count(Chain(), true), 1);
  EXPECT_EQ(Count(Ice(), true), 2);
  EXPECT_EQ(Count(Glue(), true), 0);
}

TEST_F(ObstaclesTest, AStageThatObstaclesHoldWholeStartsWithAMove) {
  const struct {
    const char* Name;
    LevelStageConfiguration Stage;
  } stages[] = {
      {"ice", {.Ice = 24}},
      {"chains and ice", {.ChainX1 = 24, .ChainX2 = 24, .StickyPairs = 24, .Ice = 24}},
  };
  for (const auto& [name, stage] : stages) {
    SCOPED_TRACE(name);
    Start({2, 3, 4}, stage);
    // The rescue comes after the build, so the board is judged once it has played out. In both
    // stages the 24 obstacles asked for match the 2 x 3 x 4 = 24 cubes.
    Settle();
    EXPECT_TRUE(std::ranges::any_of(Board().GetCubesList(), &CubeElement::IsAvailable));
    EXPECT_EQ(Count(Ice(), true) + Count(Ice(), false), 0);
  }
}

TEST_F(ObstaclesTest, AChainLosesATierForEachCubeTakenFromBesideIt) {
  Start({3, 3, 1});
  CubeElement& chained = Put(Chain(), 2, {1, 1, 0});
  const auto shakeOffset = [&] { return glm::length(chained.Renderer().GetNode().LocalPosition()); };
  // Tapping a chained cube is refused with a shake and a sound, and the cube stays on the board.
  Pick(chained);
  EXPECT_TRUE(RunUntil([&] { return shakeOffset() > 0.01f; }, 0.2s));
  // The corner touches the chained cube only diagonally. That is not beside it, so the chain keeps
  // both tiers.
  Pick(At({0, 0, 0}));
  Settle();
  EXPECT_EQ(shakeOffset(), 0);
  EXPECT_EQ(Board().CubesLeft(), 8);
  EXPECT_EQ(TimesPlayed("refusal"), 1);
  EXPECT_EQ(Overlay(chained), "obstacles/chain_2");

  Pick(At({1, 0, 0}));
  Settle();
  EXPECT_EQ(Overlay(chained), "obstacles/chain_1");
  EXPECT_FALSE(chained.IsAvailable());

  // This takes the last tier, but the cube becomes available only when the break has been shown,
  // so the tap is still refused right after the pick.
  Pick(At({0, 1, 0}));
  EXPECT_FALSE(chained.IsAvailable()) << "until the break has shown";
  Settle();
  EXPECT_TRUE(IsPlain(chained));
  EXPECT_EQ(TimesPlayed("chain_1") + TimesPlayed("chain_0"), 2);
}

TEST_F(ObstaclesTest, IceMeltsAtTheSurfaceOnlyAndNotByLightning) {
  Start({3, 3, 3});
  Deal("");
  const CubeElement& outside = Put(Ice(), 5, {2, 2, 2});
  const CubeElement& inside = Put(Ice(), 5, {1, 1, 1});
  CubeElement& struck = At({0, 2, 2});
  struck.DeathByLightning = true;
  // Raised by hand, so the ice hears of a collected cube without one leaving the board. A cube
  // killed by lightning neither melts a tier nor marks this level as the first with ice.
  GameActionsFlags::CubeCollected().Invoke(struck);
  EXPECT_EQ(outside.ObstacleInfo->TierNumber, 5);
  EXPECT_FALSE(_ports.Settings.Has("firstLevelWithIce"));

  // The second uncovers the middle cube, which melts from the third on.
  for (const Vec3Int cell : {Vec3Int(0, 0, 0), {1, 1, 0}, {0, 1, 0}}) Pick(At(cell));
  Settle();
  EXPECT_EQ(Overlay(outside), "obstacles/ice_2");
  EXPECT_EQ(Overlay(inside), "obstacles/ice_4");
  EXPECT_EQ(_ports.Settings.GetInt("firstLevelWithIce"), Player().LevelIndexData.Value());
}

TEST_F(ObstaclesTest, BreaksThatOverlapNeverMakeACubeInTheTrayTappable) {
  Start({3, 3, 1});
  Deal("ABCDEZ");
  CubeElement& iced = Put(Ice(), 5, {2, 2, 0});
  Take("ABCDE");
  // Five collected cubes melt five tiers. The cube is picked in the first moment it is free, while
  // earlier breaks may still be playing; when they end, they must not switch its taps back on in
  // the tray.
  ASSERT_TRUE(RunUntil([&] { return iced.IsAvailable(); }));
  Pick(iced);
  Settle();
  EXPECT_EQ(Row(), "ABCDEZ");
  EXPECT_FALSE(iced.IsInteractible());
  EXPECT_EQ(Overlay(iced), "");
}

TEST_F(ObstaclesTest, ADeadEndMeltsAllIceAndDropsTheChainsThatNothingCanBreak) {
  Start({9, 1, 1});
  Deal("AAABBBCCC");
  const CubeElement& iced = Put(Ice(), 5, {4, 0, 0});
  const CubeElement& breakable = Put(Chain(), 1, {6, 0, 0});
  // The end cube has a single neighbour, at x = 7, so it can lose one of its two tiers at most.
  // The chain at x = 6 needs one break and has neighbours on both sides.
  const CubeElement& stranded = Put(Chain(), 2, {8, 0, 0});
  TheTray().CheckGameHasSolution();
  EXPECT_EQ(iced.ObstacleInfo->TierNumber, 5) << "while three A are free";

  // With the A gone, two B and one C are free, which makes no trio. The ice melts completely,
  // freeing the third B, and the stranded chain drops, but the breakable one keeps its tier.
  Take("AAA");
  Settle();
  EXPECT_TRUE(IsPlain(iced));
  EXPECT_TRUE(IsPlain(stranded));
  EXPECT_EQ(breakable.ObstacleInfo->TierNumber, 1);
}

TEST_F(ObstaclesTest, APairTravelsTogetherWithTapsBlockedAndTheCubeWithAMateFirst) {
  Start({9, 1, 1});
  Deal("ABBCDEFB");
  CubeElement& source = At({0, 0, 0});
  CubeElement& partner = At({1, 0, 0});
  Stick(source, partner);
  // Takes B, C, D, E, F and B, so two B wait in the tray for the partner.
  for (const int x : {2, 3, 4, 5, 6, 7}) Pick(At({x, 0, 0}));
  Settle();

  // With one slot free, the A would fill the tray if it went first.
  Pick(source);
  RunFor(850ms);
  // The partner's B went first and completed the trio, so three cubes left before the A came in.
  EXPECT_EQ(Row(), "CDEFA");
  EXPECT_FALSE(TapsAllowed());
  RunFor(100ms);
  EXPECT_TRUE(TapsAllowed());
  Settle();
  EXPECT_EQ(TimesPlayed("sticky_0"), 1);
  // The A returns to the board without its glue: a pair that has been collected is not stuck
  // together again.
  EXPECT_TRUE(TheTray().RevertCubes(1, false, true));
  Settle();
  EXPECT_TRUE(IsPlain(source));
}

// Each flight holds taps shut for itself: neither an effect that ends during it nor an earlier flight that
// lands lets them in.
TEST_F(ObstaclesTest, TapsStayShutUntilTheLastOfOverlappingFlightsHasLanded) {
  Start({9, 1, 1});
  Deal("ABCDEFGH");
  Stick(At({0, 0, 0}), At({1, 0, 0}));
  Stick(At({3, 0, 0}), At({4, 0, 0}));
  // Stands for some other effect that holds taps shut. Pick collects in spite of it, as the four
  // cubes at the end show.
  TapGate::Hold effect = Get<ShapeInputHandler>().AllowCubeInteraction.Block();
  Pick(At({0, 0, 0}));
  RunFor(300ms);
  effect.reset();
  Pick(At({3, 0, 0}));
  // One second after the first pick. That pair needed about 0.95 s, but the second set off 0.3 s
  // later and lands at about 1.25 s.
  RunFor(700ms);
  EXPECT_FALSE(TapsAllowed()) << "the first pair has landed";
  RunFor(300ms);
  EXPECT_TRUE(TapsAllowed());
  EXPECT_EQ(TheTray().GetCubes().size(), 4U);
}

TEST_F(ObstaclesTest, ACubeWhosePartnerHasLeftIsCollectedAlone) {
  Start({9, 1, 1});
  Deal("ABCDEFGH");
  CubeElement& partner = At({1, 0, 0});
  Stick(At({0, 0, 0}), partner);
  Take("CDEFGH");
  Settle();
  // One slot is left, and neither cube has a mate in the tray. Although the partner is tapped, the
  // A goes and fills the tray while the B stays behind, free of glue.
  Pick(partner);
  Settle();
  EXPECT_EQ(Row(), "CDEFGHA");
  EXPECT_TRUE(TapsAllowed());
  EXPECT_EQ(partner.RendererHolder().Parent(), &partner.Tr());

  // Room is made without sending the A back, which would break the pair.
  TheTray().GetCubes().back()->SetToDie = true;
  TheTray().RevertCubes(2, false, true);
  Pick(partner);
  Settle();
  EXPECT_EQ(Row(), "CDEFAB");
}

TEST_F(ObstaclesTest, APairInFlightLeavesTheNextAttemptAlone) {
  Start({6, 1, 1});
  Stick(At({0, 0, 0}), At({1, 0, 0}));
  Pick(At({0, 0, 0}));
  // Restarts a few frames into the flight; its end must neither drop cubes into the new tray nor
  // keep the taps shut.
  RunFrames(5);
  RestartLevel();
  EXPECT_TRUE(TapsAllowed());
  EXPECT_TRUE(TheTray().IsEmpty());
  EXPECT_EQ(Board().CubesLeft(), Board().InitialTotalPieces());
}

TEST_F(ObstaclesTest, ThePositionCachePutsObstaclesBackOnWhateverLiesInTheirCells) {
  Start({6, 1, 1});
  Put(Chain(), 2, {0, 0, 0});
  Put(Ice(), 3, {1, 0, 0});
  Stick(At({2, 0, 0}), At({3, 0, 0}));

  const std::vector<ObstacleBehaviour*> obstacles{&Glue(), &Ice(), &Chain()};
  const CubeList cubes = Board().GetCubesList();
  for (ObstacleBehaviour* obstacle : obstacles) {
    // The cache is started afresh before cubes are offered to it. Each behaviour takes just its
    // own obstacles and strips them from the cubes, so afterwards all six are plain.
    obstacle->InitCachePositions();
    for (CubeElement* cube : cubes) obstacle->TryCachePosition(*cube, *obstacle);
  }
  EXPECT_TRUE(std::ranges::all_of(cubes, [](const CubeElement* cube) { return IsPlain(*cube); }));
  // The partner's cell is remembered too, not just the source's.
  EXPECT_TRUE(Glue().CheckCached({3, 0, 0}));
  EXPECT_FALSE(Ice().CheckCached({0, 0, 0}));

  for (CubeElement* cube : cubes) {
    // Mirrors the row: the cube from x = 0 goes to 5, the one from 5 to 0. Coords() already gives
    // the new cell on the next line, and as all six cells are written, none keeps its old cube.
    cube->Place({5 - cube->Coords().x, 0, 0});
    Board().SetCell(cube->Coords(), cube);
  }
  for (ObstacleBehaviour* obstacle : obstacles) obstacle->ReactivateCached();
  // The list keeps its old order, so cubes[5] now lies in cell 0 and takes over the chain with
  // both its tiers.
  EXPECT_EQ(Overlay(*cubes[5]), "obstacles/chain_2");
  EXPECT_EQ(Overlay(*cubes[4]), "obstacles/ice_3");
  EXPECT_EQ(ObstacleInfoSticky::Of(*cubes[3])->GetSecondCube(), cubes[2]);
  EXPECT_TRUE(IsPlain(*cubes[0]));
}

}  // namespace
}  // namespace Vaskel
