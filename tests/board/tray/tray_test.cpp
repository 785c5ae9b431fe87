/*
 * Taps lettered cubes into the tray and checks the order of the row, the merges and the reports of
 * a full or empty tray. Take collects cubes by letter, Row reads the tray back as letters, and
 * Settle lets flights and merges finish. The tray decides at the tap and shows the result later,
 * so many tests look once before Settle and once after it. The fixture listens to the tray's
 * events and gathers them in _reports and _mergesShown.
 */
#include <gmock/gmock.h>

#include "board/obstacles/obstacle_info.h"
#include "board/tray/merge_effect.h"
#include "board/tray/presentation_area.h"
#include "board/tray/tray_slot.h"
#include "core/config/content_reader.h"
#include "core/services/game_actions_flags.h"
#include "economy/effects/game_effect.h"
#include "economy/power_ups/tray_slot_extra_slot.h"
#include "engine/base/random.h"
#include "support/lettered_board_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TrayTest : public LetteredBoardTest {
 protected:
  // One layer of cubes, three deep.
  void StartWith(std::string_view letters) {
    // Eight trios, for example, give 8 x 1 x 3 = 24 cells, one for each letter, so the length has
    // to be a multiple of three.
    Start({static_cast<int>(letters.size()) / 3, 1, 3});
    Deal(letters);
    States().OnTrayFull.Subscribe(&_listener, [this] { _reports.emplace_back("full"); });
    States().OnTrayEmpty.Subscribe(&_listener,
                                   [this](int n) { _reports.push_back("empty " + std::to_string(n)); });
    GameActionsFlags::VisualMatchCollected().Subscribe(&_listener, [this] { ++_mergesShown; });
  }

  void Resume() {
    Enter(States().StartingContinue);
    // Reports held back during a pause come out when play resumes, so this waits for active play
    // and then a few frames more.
    RunUntil([] { return States().IsIn(States().ActivePlay); });
    RunFrames(3);
  }

  static void ExpectEveryCubeRestsInItsSlot() {
    for (const TraySlot* slot : TheTray().GetNode().GetComponentsInChildren<TraySlot>()) {
      if (!slot->LinkedCube) continue;
      const Node& cube = slot->LinkedCube->Tr();
      EXPECT_EQ(slot->LinkedCube->State(), CubeState::idle);
      EXPECT_EQ(cube.Parent(), &slot->Holder3D());
      // Offset and scale are checked together, so an animation that was cut short shows in either.
      EXPECT_LT(glm::length(cube.LocalPosition()) + glm::distance(cube.LocalScale(), Vec3(1)), 1e-3f);
    }
    // Finds a cube that still hangs under the tray though the tray no longer lists it.
    EXPECT_EQ(TheTray().GetNode().GetComponentsInChildren<CubeElement>().size(), TheTray().GetCubes().size());
  }

  Object _listener;
  std::vector<std::string> _reports;
  int _mergesShown = 0;
};

constexpr std::string_view kEightTrios = "AAABBBCCCDDDEEEFFFGGGHHH";

TEST_F(TrayTest, AMatchIsDecidedAtTheTapAndShownAfterTheFlight) {
  StartWith(kEightTrios);
  Take("ABA");
  // The second A goes next to the first and pushes B along.
  EXPECT_EQ(Row(), "AAB");
  Settle();

  const Handle<CubeElement> third = Find('A');
  Take("A");
  // The match has left the row although its third cube is still flying: 24 - 4 = 20 are left on
  // the board, and no merge has been shown.
  EXPECT_EQ(Row(), "B");
  EXPECT_EQ(Board().CubesLeft(), 20);
  EXPECT_EQ(_mergesShown, 0);

  Settle();
  EXPECT_FALSE(third);
  EXPECT_EQ(_mergesShown, 1);
  EXPECT_EQ(TimesPlayed("gameplay_tap"), 4);
  EXPECT_EQ(TimesPlayed("merge_1"), 1);
  EXPECT_THAT(_reports, IsEmpty());
  ExpectEveryCubeRestsInItsSlot();
}

TEST_F(TrayTest, HoweverFastTheTapsComeEveryCubeEndsInItsOwnSlot) {
  // A fixed seed, so a failure can be repeated.
  RandomStream pace(7);
  for (int round = 0; round < 6; ++round) {
    StartWith(kEightTrios);
    for (const char letter : std::string_view("ABCABDACBECDFDE")) {
      Take({&letter, 1});
      // The upper bound grows from 2 frames in the first round to 32 in the last, from taps that
      // nearly coincide to ones with time to land.
      RunFrames(pace.Range(0, 6 * round + 2));
    }
    Settle();
    // A to D come three times each and vanish, which leaves two E and one F.
    EXPECT_EQ(Row(), "EEF");
    ExpectEveryCubeRestsInItsSlot();
  }
}

TEST_F(TrayTest, ItWarnsAtOneFreeSlotAndWhenFullRefusesEvenAMatch) {
  StartWith(kEightTrios);
  // Five cubes leave two of the seven slots free, which is too early for the warning.
  Take("AABCD");
  Settle();
  EXPECT_FALSE(States().OnTrayAlmostFull.Value());
  Take("E");
  Settle();
  EXPECT_TRUE(States().OnTrayAlmostFull.Value());
  EXPECT_EQ(TimesPlayed("gameplay_bar_filling"), 1);

  Take("B");
  EXPECT_EQ(Row(), "AABBCDE");
  // A third A would complete a match, but all seven slots are taken. The refused cube has to stay
  // available on the board.
  EXPECT_FALSE(TheTray().TryCollectCube(Find('A'), TrayCollectBehaviour::Default));
  EXPECT_TRUE(Find('A').IsAvailable());
  Settle();
  EXPECT_THAT(_reports, ElementsAre("full"));
}

TEST_F(TrayTest, TheLastSlotMayCompleteAMatch) {
  StartWith(kEightTrios);
  // The tray holds six cubes before the last A, which lands in the seventh slot and clears three,
  // so the tray is not reported as full.
  Take("AABCDEA");
  Settle();
  EXPECT_EQ(Row(), "BCDE");
  EXPECT_THAT(_reports, IsEmpty());
}

TEST_F(TrayTest, OnlyTheMagnetReachesTheOverflowSlots) {
  StartWith(kEightTrios);
  Take("ABCDEF");
  Settle();
  // Six cubes leave one regular slot, so two of the three G need room beyond the seven.
  TheTray().GetPresentationArea().PrepareFor(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(TheTray().TryCollectCube(Find('G'), TrayCollectBehaviour::Magnet));
    // Shorter than a flight, so the three are under way together.
    RunFor(100ms);
  }
  Settle();
  EXPECT_EQ(Row(), "ABCDEF");
  EXPECT_THAT(_reports, IsEmpty());
  ExpectEveryCubeRestsInItsSlot();
}

TEST_F(TrayTest, TheExtraSlotCountsFromItsUnlockUntilTheNextAttempt) {
  struct PlainEffect : GameEffectSO {
    PlainEffect(const Json& json, const ContentReader& content) : GameEffectSO(json, content) {}
  };
  PlainEffect powerUp(Json::Parse(R"({"type": "Plain", "id": "extra_slot", "name": "Items/coins", "index": 4,
                                      "icon": "icons/undo", "iconGray": "icons/undo", "unlocksAtLevel": 1})",
                                  "effects.json"),
                      ContentReader(ShippedAssets(), Config()));
  StartWith(kEightTrios);
  // One level above the player's own, which keeps the slot locked.
  powerUp.UnlocksAtLevel = Player().GetLevelNumber() + 1;
  TheTray().TrayExtraSlot().Setup(&powerUp);
  EXPECT_FALSE(TheTray().TrayExtraSlot().IsAvailable());

  powerUp.UnlocksAtLevel = Player().GetLevelNumber();
  Take("ABCDEF");
  Settle();
  TheTray().TrayExtraSlot().Unlock();
  EXPECT_EQ(TheTray().SlotsCountSafe(), 8);
  // Six cubes would trigger the warning with seven slots; with eight, two are free.
  EXPECT_FALSE(States().OnTrayAlmostFull.Value());
  RestartLevel();
  EXPECT_EQ(TheTray().SlotsCountSafe(), 7);
}

TEST_F(TrayTest, CubesGoBackFromTheRightAndOnlyWhenTheyRest) {
  StartWith(kEightTrios);
  // An empty tray has nothing to give back.
  EXPECT_FALSE(TheTray().RevertCubes(1, false, true));
  CubeElement& b = Find('B');
  const Vec3Int home = b.Coords();
  Take("ABC");
  Settle();
  // Seen from the right, D is still flying and C is set to die, so the one cube to go back is B.
  TheTray().GetCubes().back()->SetToDie = true;
  Take("D");

  EXPECT_TRUE(TheTray().RevertCubes(1, false, true));
  EXPECT_EQ(Row(), "ACD");
  Settle();
  EXPECT_EQ(Board().CubeAt(home), &b);
  EXPECT_TRUE(b.IsAvailable());
  // Back in its old cell, the cube must have dropped the position and scale that it had in the
  // tray.
  EXPECT_LT(glm::distance(b.Tr().Position(), Board().GetWorldPosition(home)), 1e-3f);
  EXPECT_LT(glm::distance(b.Tr().LocalScale(), Vec3(1)), 1e-3f);

  _reports.clear();
  EXPECT_TRUE(TheTray().RevertCubes(Tray::kAllCubes, true, true));
  EXPECT_TRUE(TheTray().IsEmpty());
  EXPECT_THAT(_reports, ElementsAre("empty 48"));
}

TEST_F(TrayTest, ATrayThatEmptiesDuringAPauseIsReportedOnceWhenPlayResumes) {
  StartWith("AAA");
  Take("AAA");
  Enter(States().Pause);
  Settle();
  EXPECT_THAT(_reports, IsEmpty());
  Resume();
  // The second pause shows that the report is not given again at the next resume.
  Enter(States().Pause);
  Resume();
  EXPECT_THAT(_reports, ElementsAre("empty 0"));
}

TEST_F(TrayTest, ATrayThatFillsDuringAPauseIsReportedWhenPlayResumes) {
  StartWith(kEightTrios);
  Take("ABCDEFG");
  Enter(States().Pause);
  Settle();
  EXPECT_THAT(_reports, IsEmpty());
  Resume();
  EXPECT_THAT(_reports, ElementsAre("full"));
}

TEST_F(TrayTest, AMergeLeftOverFromAnAttemptDoesNothingToTheNext) {
  StartWith("AAABBB");
  // The three A match while still in flight, and the restart comes before their merge is shown.
  Take("BAAA");
  RestartLevel();
  EXPECT_EQ(_mergesShown, 0);
  EXPECT_THAT(_reports, IsEmpty());
  // Neither the flying cubes nor the B that lay in the tray may outlive the attempt.
  EXPECT_THAT(TheTray().GetNode().GetComponentsInChildren<CubeElement>(), IsEmpty());
  EXPECT_EQ(Board().CubesLeft(), Board().InitialTotalPieces());
}

TEST_F(TrayTest, AComboPastTheLastMergeSoundKeepsThatSound) {
  // A combo far past the end of the list falls back to its last sound.
  PlayMergeSound(99);
  RunFrames(2);
  EXPECT_EQ(TimesPlayed("merge_8"), 1);
}

}  // namespace
}  // namespace Vaskel
