/*
 * Checks that popups which hand out rewards pay exactly once, however they are closed, and that
 * their reveals keep their order and timing. The fixture launches a game with 500 coins and stops
 * at the home view; the tests then show a popup directly through the UIManager, leave it in some
 * way and compare the coins. Rewards wait in an OwedRewards object that the test keeps alive while
 * the popup refers to it. Later tests try the displayers on bare nodes, and the last one checks
 * the layout function without a game.
 */
#include "core/config/levels_db.h"
#include "core/services/game_actions_flags.h"
#include "economy/effects/game_effect.h"
#include "economy/reward_displays/reward_spots.h"
#include "economy/reward_displays/rewards_displayer.h"
#include "economy/reward_popups/popup_generic_rewards.h"
#include "economy/reward_popups/rewards_open_popup.h"
#include "engine/render/cube_renderer.h"
#include "support/journey_test.h"
#include "support/level_test.h"
#include "ui/displays/sequence_displayer.h"
#include "ui/level_start/popup_explain_tray.h"
#include "ui/level_start/popup_new_obstacle.h"
#include "ui/level_start/popup_new_power_up.h"
#include "ui/screens/add_screen.h"
#include "ui/screens/ui_manager.h"
#include "ui/stack/screen_manager.h"
#include "ui/stack/service_locator.h"

namespace Vaskel {
namespace {

using testing::IsEmpty;

constexpr int kCoins = 500, kPrize = 70;
constexpr const char* kClaim = "PopupGenericRewards/ClaimRewards";

// A chest as a feature would define it: the subclass owns its rewards and the base class does the
// showing and closing.
class FeatureChest : public RewardsOpenPopup {
 public:
  void Setup() override { Present(Owed); }
  Task<> OnClaimPress() override {
    // Credits before the base class begins its closing, and empties the list, so a second press
    // would find nothing left to pay.
    Owed.ClaimAllAndClear(_visualRewardsSources);
    return RewardsOpenPopup::OnClaimPress();
  }

  OwedRewards Owed;
};

class RewardPopupsJourney : public JourneyTest {
 protected:
  RewardPopupsJourney() {
    // Index 1 is the second level, the one whose stage the obstacle test changes.
    Set("LEVEL_INDEX", 1);
    Set("COINS", kCoins);
    Launch();
    WaitForScreen("ViewMainMenu");
  }

  static EconomySourceIntDataSO& Item(const std::string& id) {
    return *Get<GameConfiguration>().Items.at(id);
  }
  static Node& OnTop() { return Get<UIManager>().OnTopCanvas(); }

  void OpenPrize(RewardVisual visual) {
    // The popup is set up with this object itself, so it has to live in the fixture beyond this
    // call. A new prize replaces the last, which must be settled by then.
    _owed = std::make_unique<OwedRewards>();
    _owed->Add(Item("coins"), kPrize);
    // Road items belong to the prize but get no tile of their own.
    _owed->Add(Item("road_total"), 4);
    UIManager::ShowScreen<PopupGenericRewards>(
        [this, visual](PopupGenericRewards& popup) { popup.Setup(*_owed, "Prize", visual); });
    WaitForScreen("PopupGenericRewards");
  }

  std::unique_ptr<OwedRewards> _owed;
};

TEST_F(RewardPopupsJourney, AChestOpensBeforeItsRewardsShowAndCannotBeClosedUntilThen) {
  OpenPrize(RewardVisual::Chest);
  // Pressed right after the popup appears, while the chest is still shut; it must not close the
  // popup or skip the reveal.
  _game.Back();
  EXPECT_FALSE(Look().HasText("x70"));
  EXPECT_FALSE(Look().HasButton(kClaim));

  WaitForButton(kClaim);
  Wait(1s);
  EXPECT_TRUE(Look().HasText("x70"));
  EXPECT_FALSE(Look().HasText("x4")) << "Road items are credited unseen";
  // The rewards are visible but not yet credited. The claim brings the 70 coins.
  EXPECT_EQ(Look().Coins, kCoins);
  Press(kClaim);
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(Look().Coins, kCoins + kPrize);
  EXPECT_TRUE(_owed->IsEmpty());
}

TEST_F(RewardPopupsJourney, EveryOtherWayOutOfAnOpenPopupCreditsItOnce) {
  // The first two wait until the popup can be closed. After a quit or a kill, the prize has to be
  // found in the save by the next launch.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"background", [&] { Wait(2s), _game.Tap({20, 500}); }},
      {"back key", [&] { Wait(2s), _game.Back(); }},
      {"quit", [&] { Relaunch(); }},
      {"kill", [&] { _game.Kill(), Launch(); }},
      {"a level begins", [&] { Get<StateMachine>().GoToState(Get<StateMachine>().StartingReset); }},
  };
  int coins = kCoins;
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    OpenPrize(RewardVisual::Gift);
    leave();
    Wait(2s);
    EXPECT_FALSE(Look().HasScreen("PopupGenericRewards"));
    // The expected sum grows as it is compared: 570, 640, 710, 780 and 850. A prize paid twice or
    // not at all would show in its own round.
    EXPECT_EQ(Look().Coins, coins += kPrize);
  }
  // One more launch shows that nothing stayed owed.
  Relaunch();
  EXPECT_EQ(Look().Coins, coins);
}

TEST_F(RewardPopupsJourney, AFeaturesChestOffersClaimAfterItsLastRewardAndStaysForTheFlight) {
  auto& screens = ServiceLocator::Get<ScreenManager>();
  auto& chest = AddPopup<FeatureChest>(screens.GetNode());
  // The popup is not one of the game's own screens, so it is registered before ShowScreen can find
  // it by its type.
  screens.Register(chest.GetBaseScreen());

  for (const int opening : {1, 2}) {
    for (const char* id : {"coins", "undo", "freeze"}) chest.Owed.Add(Item(id), kPrize);
    UIManager::ShowScreen<FeatureChest>(&FeatureChest::Setup);
    // After 1.1 seconds the three rewards are still appearing and there is no claim yet; 0.4
    // seconds later there is.
    Wait(1.1s);
    _game.Back();
    EXPECT_FALSE(Look().HasButton("FeatureChest/OnClaimPress"));
    Wait(0.4s);
    _game.Press("FeatureChest/OnClaimPress");
    // Read with no wait after the press, because the claim credits before anything flies. Only the
    // coins count here: 570, then 640.
    EXPECT_EQ(Look().Coins, kCoins + opening * kPrize);
    Wait(0.8s);
    // The popup remains for the flight of the rewards and closes by itself afterwards.
    EXPECT_TRUE(chest.IsOpen());
    WaitForScreen("ViewMainMenu");
  }
}

TEST_F(RewardPopupsJourney, APowerUpCardGrantsOnceHoweverOftenItIsClosed) {
  auto& magnet = dynamic_cast<GameEffectSO&>(Item("magnet"));
  magnet.RewardBOP = 3;
  int collected = 0;
  const Object listener;
  GameActionsFlags::NewPowerUpCollected().Subscribe(&listener, [&] { ++collected; });

  UIManager::ShowScreen<PopupNewPowerUp>([&](PopupNewPowerUp& card) { card.Setup(magnet); });
  Press("PopupNewPowerUp/ClaimButton");
  // A second close while the first is still under way, which must neither grant three more units
  // nor raise the event again.
  UIManager::GetScreen<PopupNewPowerUp>().TriggerHide();
  WaitForScreen("ViewMainMenu");
  EXPECT_EQ(magnet.Total(), 3);
  EXPECT_EQ(collected, 1);
}

TEST_F(RewardPopupsJourney, EachObstacleIsIntroducedInTurnUntilItsCardHasBeenClosed) {
  // Edits the running game's levels, so it is called anew after each relaunch. Both kinds of chain
  // share one card, so four settings lead to three cards.
  const auto startWithAllObstacles = [&] {
    LevelStageConfiguration& stage = Get<GameConfiguration>().LevelsDB->Levels[1].Stages.front();
    stage.ChainX1 = stage.ChainX2 = stage.Ice = stage.StickyPairs = 1;
    Press("ViewMainMenu/PlayButton");
  };
  const auto expectCard = [&](std::string_view name, std::size_t cubes) {
    // The title is awaited first, since successive cards use the same screen and the previous one
    // could still be on top.
    WaitUntil(name, [&] { return Look().HasText(name); });
    WaitForScreen("PopupNewObstacle");
    const Node& card = UIManager::GetScreen<PopupNewObstacle>().GetNode();
    const auto drawn = card.GetComponentsInChildren<CubeRenderer>();
    // Counts the cubes drawn with both a face and an overlay: one for chains or ice, two for glue,
    // which holds a pair.
    EXPECT_EQ(std::ranges::count_if(drawn, [](auto* cube) { return cube->Face && cube->Overlay; }), cubes);
    EXPECT_THAT(Look().ClippedTexts(), IsEmpty());
  };

  startWithAllObstacles();
  expectCard("Chains", 1);
  Press("PopupNewObstacle/ClaimButton");
  expectCard("Ice", 1);
  // Relaunches with the ice card open. It was not closed, so it must come again, while the chains
  // card must not.
  Relaunch();

  startWithAllObstacles();
  expectCard("Ice", 1);
  // The back key closes the card as well as its button does, and counts as having seen it.
  _game.Back();
  expectCard("Glue", 2);
  Press("PopupNewObstacle/ClaimButton");
  WaitUntil("the level", [&] { return Look().State == "ActivePlay"; });
  Relaunch();

  startWithAllObstacles();
  WaitUntil("the level", [&] { return Look().State == "ActivePlay"; });
}

TEST_F(RewardPopupsJourney, TheTrayExplanationCannotBeSkippedAtOnce) {
  UIManager::ShowScreen<PopupExplainTray>();
  WaitForScreen("PopupExplainTray");
  // The first moment allows neither the back key nor the button; the press below succeeds once the
  // button has come.
  _game.Back();
  EXPECT_FALSE(Look().HasButton("PopupExplainTray/NextButton"));
  Press("PopupExplainTray/NextButton");
  WaitForScreen("ViewMainMenu");
}

TEST_F(RewardPopupsJourney, TilesAppearInTurnAndOnlyTheVeryEntryShownIsUpdated) {
  auto& displayer = OnTop().AddChild<RewardsDisplayer>("Displayer", Centered({}, {900, 400}));
  RewardsCollection rewards;
  rewards.Add(Item("coins"), 25);
  rewards.Add(Item("undo"), 7);
  displayer.Display(rewards.Items());
  EXPECT_TRUE(Look().HasText("x25"));
  // The second tile is still to come when the first can already be seen.
  EXPECT_FALSE(Look().HasText("x7"));

  // A second helping of the same item joins its entry, 7 + 7 = 14, instead of making a third one.
  rewards.Add(Item("undo"), 7);
  // The same item in another object: entries are matched by identity, so x25 stays.
  displayer.ShowCurrentAmount(std::make_shared<EconomyItemAmount>(Item("coins"), 50));
  displayer.ShowCurrentAmount(rewards.Items()[1]);
  Wait(0.3s);
  EXPECT_TRUE(Look().HasText("x25"));
  EXPECT_FALSE(Look().HasText("x50"));
  EXPECT_TRUE(Look().HasText("x14"));
  EXPECT_EQ(displayer.GetVisualRewardSource(Item("stars")), nullptr);

  displayer.Display(rewards.Items());
  // An empty display follows at once and has to stop the tiles of the one before.
  displayer.Display({});
  Wait(0.3s);
  EXPECT_FALSE(Look().HasText("x14")) << "A display that was replaced went on";
}

TEST_F(RewardPopupsJourney, ASecondRevealReplacesTheFirst) {
  const auto part = [&]() -> Node& { return OnTop().AddChild("Part"); };
  const SequenceDisplayer::Parts parts{part(), part(), part(), part(), part()};
  auto& displayer = part().Add<SequenceDisplayer>(parts);
  std::string finished;
  displayer.Play([&] { finished += "first"; });
  // Stops the first reveal shortly before it would have finished. Had it gone on, its callback
  // would have run within the checks below.
  Wait(1.9s);
  displayer.Play([&] { finished += "second"; });
  Wait(1.2s);
  EXPECT_TRUE(parts.TargetsHolder.IsActiveSelf());
  EXPECT_FALSE(parts.RewardHolder.IsActiveSelf());
  Wait(1s);
  // The callback of a replaced reveal is dropped, otherwise this would read "firstsecond".
  EXPECT_EQ(finished, "second");
  EXPECT_FLOAT_EQ(parts.RewardHolder.LocalScale().x, 1);
}

TEST(RewardSpots, AnyNumberStayInsideTheAreaAndApart) {
  // Positions are measured from the middle, so a spot may reach 490 to either side and 260 up or
  // down.
  const Vec2 area{980, 520};
  for (std::size_t count = 0; count <= 12; ++count) {
    const std::vector<Placement> spots = RewardSpots(count, area);
    ASSERT_EQ(spots.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 reach = glm::abs(spots[i].Position) + spots[i].Size / 2.0f;
      EXPECT_TRUE(reach.x <= area.x / 2 && reach.y <= area.y / 2) << i << " of " << count;
      for (std::size_t j = 0; j < i; ++j) {
        const Vec2 gap = glm::abs(spots[i].Position - spots[j].Position);
        // Two squares are apart when their centres differ by a full width along at least one axis.
        EXPECT_GE(std::max(gap.x, gap.y), spots[i].Size.x) << i << " of " << count;
      }
    }
  }
}

}  // namespace
}  // namespace Vaskel
