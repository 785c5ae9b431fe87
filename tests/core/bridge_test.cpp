/*
 * Drives the bridge to ads, remote configuration and analytics from both ends. Tests call the
 * static VaskelManager and its proxy and then read the fake ports, which record native calls and
 * analytics events, while plugin callbacks are played in as engine messages. Remote values arrive
 * either as a RemoteConfigCallback message or straight through SetRemoteConfigJson. They have to
 * be in place before the value under test is first read, because an integer is remembered from its
 * first read on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <limits>

#include "core/bridge/vaskel_manager.h"
#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/remote_int.h"
#include "core/time/calendar.h"
#include "economy/rewards/level_rewards.h"
#include "economy/shop/shop_config.h"
#include "engine/content/json.h"
#include "features/road/road_config.h"
#include "support/services_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;
using Proxy = VaskelManagerProxy;

class BridgeTest : public ServicesTest, public Object {
 protected:
  // Runs a frame after sending, so that the message has been handled by the time the test reads
  // its effect.
  void FromPlugin(std::string method, std::string argument = {}) {
    _engine->SendMessage("VaskelManager", std::move(method), std::move(argument));
    RunFrames(1);
  }
  void PlayAd() {
    VaskelManager::PlayRewarded({this, [this](bool completed) { _adEnds.push_back(completed); }});
  }

  // Gets one entry for an ad that ended, true if it was completed. More entries than ads played
  // would mean an end reported twice.
  std::vector<bool> _adEnds;
};

TEST_F(BridgeTest, SkipsEverythingUntilItIsInitializedWhichHappensOnce) {
  Restart();
  _ports.Native.Created.clear();
  VaskelManager::ShowInterstitial();
  VaskelManager::GameAnalyticsDesign("early", 1);
  EXPECT_TRUE(_ports.Native.Calls.empty() && _ports.Analytics.Events.empty());

  std::string deliveries;
  VaskelManager::Initialize([&] { deliveries += "first "; });
  // The second call must change nothing: the delivery below reaches the first callback alone, and
  // a single native object is created.
  VaskelManager::Initialize([&] { deliveries += "second "; });
  FromPlugin("RemoteConfigCallback", "{}");
  VaskelManager::ReachLevel(7);
  EXPECT_EQ(deliveries, "first ");
  EXPECT_THAT(_ports.Native.Created, ElementsAre("corvessa.vaskel.manager.VaskelManager"));
  // ReachLevel stands alone here, so the interstitial asked for before Initialize was dropped and
  // not queued for later.
  EXPECT_THAT(_ports.Native.Calls, ElementsAre(testing::Pair("ReachLevel", NativeObject::Arguments{7})));
}

TEST_F(BridgeTest, CountsTwoLoadedAdsAndReportsTheEndOfEachOnce) {
  // Three loads come in, but two are kept. After two plays none is left, where a plain count would
  // still have 3 - 2 = 1.
  for (int i = 0; i < 3; ++i) FromPlugin("OnRewardedLoaded");
  PlayAd();
  EXPECT_TRUE(VaskelManager::RewardedPlaying());
  FromPlugin("OnRewardedCompleted");
  FromPlugin("OnRewardedClosed");
  EXPECT_TRUE(VaskelManager::RewardedAvailable());

  PlayAd();
  // The reverse order: closing ends this ad as not completed, and the completion that follows must
  // add no third entry.
  FromPlugin("OnRewardedClosed");
  FromPlugin("OnRewardedCompleted");
  EXPECT_FALSE(VaskelManager::RewardedAvailable());
  EXPECT_THAT(_adEnds, ElementsAre(true, false));
}

TEST_F(BridgeTest, RemoteValuesKeepTheFirstValueDeliveredAndFallBackWhenUnreadable) {
  // Neither an object that is cut off nor an array counts as a delivery, so the manager is still
  // waiting afterwards.
  FromPlugin("RemoteConfigCallback", R"({"n": 1)");
  FromPlugin("RemoteConfigCallback", "[1]");
  EXPECT_FALSE(VaskelManagerInitializer::IsInitialized());
  FromPlugin("RemoteConfigCallback", "7");
  FromPlugin("RemoteConfigCallback", R"({"n": 12, "f": 2.5, "b": "TRUE", "one": 1, "huge": 99999999999})");
  // A later delivery adds keys but replaces none: "off" becomes readable, while "n" stays 12 and
  // not 13.
  FromPlugin(
      "RemoteConfigCallback",
      R"({"n": 13, "off": false, "nan": "nan", "twice": "first", "twice": "second", "list": [{"s": "x"}],
                 "list": "5", "s": "top"})");

  EXPECT_TRUE(VaskelManagerInitializer::IsInitialized());
  EXPECT_EQ(VaskelManager::GetRemoteInt("n", -1), 12);
  // 2.5 is not rounded for an integer read. The fallback is returned, as it is for 99999999999,
  // which does not fit 32 bits.
  EXPECT_EQ(VaskelManager::GetRemoteInt("f", -1), -1);
  EXPECT_EQ(VaskelManager::GetRemoteInt("huge", -1), -1);
  EXPECT_EQ(VaskelManager::GetRemoteFloat("f", -1), 2.5f);
  EXPECT_EQ(VaskelManager::GetRemoteFloat("nan", -1), -1);
  EXPECT_TRUE(VaskelManager::GetRemoteBool("b", false));
  // The number 1 does not pass for a boolean, although the text "TRUE" does, in capitals too.
  EXPECT_FALSE(VaskelManager::GetRemoteBool("one", false));
  EXPECT_FALSE(VaskelManager::GetRemoteBool("off", true));
  // Within one object, too, the first of two equal keys wins.
  EXPECT_EQ(VaskelManager::GetRemoteString("twice", ""), "first");
  // The array came first and holds the key, so the later "5" is not used although it could be read
  // as a number.
  EXPECT_EQ(VaskelManager::GetRemoteInt("list", -1), -1);
  // The "s" inside the list is nested and must not be taken for the one at the top level.
  EXPECT_EQ(VaskelManager::GetRemoteString("s", ""), "top");
}

TEST_F(BridgeTest, TheSafeAreaIsTheScreenLessThePluginsInsets) {
  EXPECT_EQ(VaskelManager::GetSafeArea(), (Rect{{0, 0}, {540, 960}}));
  // The insets are taken off in the order high y, low y, low x, high x. The rectangle is two
  // corners, not a corner and a size: 960 - 40 = 920 and 540 - 4 = 536.
  _ports.Native.Answer = "40/20/3/4";
  EXPECT_EQ(VaskelManager::GetSafeArea(), (Rect{{3, 20}, {536, 920}}));
}

TEST_F(BridgeTest, OnlyIntegersStayAsTheyWereFirstRead) {
  // Reading the missing key fixes its integer at the default, 1. After the delivery the integer is
  // still 1, neither the new 5 nor the new default 2, while the float is looked up again and gives
  // 5.
  EXPECT_EQ(Proxy::RemoteConfigGetInt("n", 1), 1);
  EXPECT_EQ(Proxy::RemoteConfigGetFloat("n", 1), 1);
  VaskelManager::SetRemoteConfigJson(R"({"n": 5, "": 5})");
  EXPECT_EQ(Proxy::RemoteConfigGetInt("n", 2), 1);
  EXPECT_EQ(Proxy::RemoteConfigGetFloat("n", 1), 5);
  EXPECT_EQ(Proxy::RemoteConfigGetInt("", 2), 2);
}

TEST_F(BridgeTest, ARemoteCountBelowItsLeastIsTheShippedOneAndAHugeOneIsCut) {
  VaskelManager::SetRemoteConfigJson(
      R"({"minus": -5, "most_negative": -2147483648, "zero": 0, "seven": 7, "huge": 2147483647})");
  // Least is the lowest count that is accepted, and anything under it gives the shipped 20 instead
  // of being raised to Least. A negative count is refused even when Least would allow it, as the
  // second row shows. At the other end 2147483647 is cut to 1'000'000.
  struct Case {
    const char* Key;
    int Least;
    int Expected;
  };
  // Each ships 20.
  const Case cases[] = {
      {"minus", 0, 20},
      {"minus", std::numeric_limits<int>::min(), 20},
      {"most_negative", 0, 20},
      {"zero", 0, 0},
      // A level number.
      {"zero", 1, 20},
      {"seven", 1, 7},
      {"huge", 0, 1'000'000},
  };
  for (const auto& [key, least, expected] : cases) {
    SCOPED_TRACE(key);
    // The doubled braces are literal ones for fmt; the single pair takes the key.
    const Json shipped =
        Json::Parse(fmt::format(R"({{"value": 20, "remoteKey": "{}"}})", key), "remote.json");
    EXPECT_EQ(RemoteInt::Read(shipped, least).Get(), expected);
  }
}

// A prize of 0 would be offered as "x0", and pay nothing.
TEST_F(BridgeTest, ARemotePrizeBelowOneIsTheShippedOne) {
  // The keys count road stages from 1 and the vector from 0, so "_road_weekly_10" is road.at(9)
  // and "_road_weekly_1" is road.at(0). The 35 shows that a valid prize does get through.
  VaskelManager::SetRemoteConfigJson(
      R"({"_coins_ad_reward": 0, "_road_weekly_10": -4, "_coins_level_reward": 0, "_road_weekly_1": 35})");
  // The first event, "moon", runs on the weekly road.
  const std::vector<RoadStageRequirement>& road =
      Config().RoadConfig->EventsConfigs.front().StageRequirements;
  // As shop.json, road.json and level_rewards.json ship them, but for the one prize of at least 1.
  EXPECT_EQ(Config().ShopConfig->FreeCoinsItem()->AmountReward(), 20);
  // The text on offer has to follow the same rule as the amount paid.
  EXPECT_EQ(Config().ShopConfig->FreeCoinsItem()->GetPresentationAmount(), "x20");
  EXPECT_EQ(road.at(9).GetValue(), 300);
  EXPECT_EQ(Config().LevelRewardsConfig->GetRewardsForLevel().front().Value, 20);
  EXPECT_EQ(road.at(0).GetValue(), 35);
}

TEST_F(BridgeTest, FakeValuesReplaceAllButTheBooleans) {
  VaskelManager::SetRemoteConfigJson(R"({"_coins_level_reward": 50, "_CB_2": "1_1", "b": true})");
  Config().FakeRemoteConfig = true;
  // Neither the delivered 50 nor the default 10 is returned once the fake values are on.
  EXPECT_EQ(Proxy::RemoteConfigGetInt("_coins_level_reward", 10), 0);
  EXPECT_TRUE(Proxy::RemoteConfigGetBool("b", false));
  // The first combo level has a fake tuning of its own. The next one gives the caller's defaults
  // and ignores the delivered "1_1".
  EXPECT_EQ(Proxy::RemoteConfigGetString_ComboBoxLevel(0, {9s, 9}), (ComboTuning{5s, 2}));
  EXPECT_EQ(Proxy::RemoteConfigGetString_ComboBoxLevel(1, {9s, 9}), (ComboTuning{9s, 9}));
}

TEST_F(BridgeTest, ComboTuningMustBeTwoPositiveNumbers) {
  VaskelManager::SetRemoteConfigJson(R"({"_CB_1": "2.5_4", "_CB_2": "2,5_4", "_CB_3": "0_4", "_CB_4": "2_-1",
                                         "_CB_5": "2", "_CB_6": "2_1.5", "_CB_7": "2_3_4"})");
  const ComboTuning defaults{7.5s, 3};
  EXPECT_EQ(Proxy::RemoteConfigGetString_ComboBoxLevel(0, defaults), (ComboTuning{2.5s, 4}));
  // Level n reads "_CB_" with n + 1, so 1 to 6 meet the malformed texts: a decimal comma, a zero,
  // a negative count, a missing part, a fractional count and a third part. Level 7 has no key at
  // all. A bad part discards the whole tuning, so a good half is not mixed with a default.
  for (int level = 1; level < 8; ++level) {
    EXPECT_EQ(Proxy::RemoteConfigGetString_ComboBoxLevel(level, defaults), defaults) << level;
  }
}

TEST_F(BridgeTest, AdsAreOfferedFromTheSixthLevel) {
  // The index counts from 0: 4 is the fifth level and 5 the sixth.
  Player().LevelIndexData.Set(4);
  EXPECT_FALSE(Proxy::CanShowAd());
  Player().LevelIndexData.Set(5);
  EXPECT_TRUE(Proxy::CanShowAd());
}

TEST_F(BridgeTest, NamesItsAnalyticsEvents) {
  _ports.Clock.Set(Calendar::MakeDate(2027, 1, 9));
  Player().LevelIndexData.Set(98);
  Proxy::GameAnalyticsRange("level_lost", "2");
  Proxy::GameAnalyticsTutorialPerLevel("7", "next");
  Player().LevelIndexData.Set(99);
  Player().LevelStageData.Set(1);
  Proxy::GameAnalyticsRange("level_time", "", 42);
  Proxy::GameAnalyticsTutorialPerLevel("01", "intro");
  Proxy::DailyPuzzleEvent("daily_lost_reason", Calendar::MakeDate(2025, 3, 5), "Time");
  Proxy::GameAnalyticsRoadEvent("moon", 0);
  Proxy::GameAnalyticsLeaguesStarsRangeEvent(4, 59);
  Proxy::GameAnalyticsLeaguesRankEvent(3, 12);
  Proxy::GameAnalyticsLeaguesLeagueRangeEvent(1, 10);

  // Levels are sent as index + 1, so 98 becomes 99. The tutorial name adds the stage once it is
  // past 0, as in 100.1. The daily puzzle uses the date it is given, while the road event takes
  // the clock's, 270109, and turns index 0 into 1. The two range events send tens, 59 as 5 and 10
  // as 1, but a rank goes out as it is.
  const std::vector<std::pair<std::string, float>> expected = {
      {"level_lost:0:99:2", 1},
      {"Tutorial:V1.4:99:99_7_cube_99_next", 1},
      {"level_time:1:100", 42},
      {"Tutorial:V1.4:100:100_01_cube_100.1_intro", 1},
      {"daily_lost_reason:25:0305:Time", 1},
      {"event_road_complete:moon:270109:1", 1},
      {"league_rank:bronze:5", 1},
      {"league_rank:diamond:12", 1},
      {"league_rank:silver:1", 1}};
  EXPECT_EQ(_ports.Analytics.Events, expected);
}

}  // namespace
}  // namespace Vaskel
