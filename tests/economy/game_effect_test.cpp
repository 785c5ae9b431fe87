/*
 * Checks the counts of power-ups: how they are read from content, saved, spent and granted. The
 * shipped power-ups are swapped for plain ones before the services start, so that the tests see
 * the behaviour that effects share. Saved settings outlive a second StartServices, which stands
 * for a restart of the game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/config/content_reader.h"
#include "core/saved/saved_values.h"
#include "core/services/game_actions_flags.h"
#include "economy/effects/game_effects_db.h"
#include "economy/rewards/rewards_collection.h"
#include "support/services_test.h"

namespace Vaskel {
namespace {

using testing::ElementsAre;

struct PlainEffect : GameEffectSO {
  PlainEffect(const Json& json, const ContentReader& content) : GameEffectSO(json, content) {}
};

// Replaces the shipped power-ups by plain ones with these ids.
void ReadPowerUps(GameConfiguration& config, std::initializer_list<const char*> ids) {
  std::vector<std::string> records;
  for (const char* id : ids) {
    records.push_back(fmt::format(R"({{"type": "Plain", "id": "{}", "name": "Items/coins", "index": 4,
        "icon": "icons/undo", "iconGray": "icons/undo", "unlocksAtLevel": 3}})",
                                  id));
  }
  // The old ids must leave the item table before the new records are read, or the new "undo" would
  // clash with the shipped one. The loop also has to come before PowerUpsDB is replaced, as it
  // walks the old one's effects.
  for (const GameEffectSO* shipped : config.PowerUpsDB->WithExtraSlot()) {
    config.Items.erase(std::string(shipped->Id));
  }
  ContentReader content(ShippedAssets(), config);
  const Json list = Json::Parse(fmt::format("[{}]", fmt::join(records, ",")), "effects.json");
  config.PowerUpsDB = PowerUpsDBScriptableObject::Read(list, content, {{"Plain", MakeEffect<PlainEffect>}});
}

// Is an Object as well, so that a test can subscribe to an event with itself as the listener.
class GameEffectTest : public ServicesTest, public Object {
 protected:
  GameEffectTest() {
    _adjustConfig = [](GameConfiguration& config) { ReadPowerUps(config, {"extra_slot", "undo"}); };
    StartServices();
  }

  // Looked up at each call rather than kept, since a restart of the services may build the effects
  // anew.
  GameEffectSO& Undo() { return *Config().PowerUpsDB->Find(PowerUpsIds::undo); }
};

TEST_F(GameEffectTest, CountsAreSavedAlsoForTheExtraSlotWhichIsKeptApart) {
  EXPECT_THAT(Config().PowerUpsDB->GameEffects, ElementsAre(&Undo()));
  Undo().Increment(2);
  Config().PowerUpsDB->PowerUpExtraSlot->Set(GameEffectSO::kUnlimited);
  EXPECT_EQ(_ports.Settings.GetInt("GAME_EFFECT_undo"), 2);
  StartServices();
  EXPECT_EQ(Undo().Total(), 2);
  EXPECT_EQ(Config().PowerUpsDB->PowerUpExtraSlot->Total(), GameEffectSO::kUnlimited);
}

TEST_F(GameEffectTest, ARepeatedIdOrOneWithoutASoundIsRefused) {
  for (const auto& ids : {std::pair("undo", "undo"), std::pair("undo", "teleport")}) {
    // A refused read has already erased the shipped items, so the next pair needs a restarted
    // config.
    RestartWithConfig();
    EXPECT_THROW(ReadPowerUps(Config(), {ids.first, ids.second}), ContentError) << ids.second;
  }
}

TEST_F(GameEffectTest, OnlyAPaidUseOfAPositiveCountIsSpentAndReported) {
  std::vector<int> used;
  GameActionsFlags::PowerUpUsed().Subscribe(this, [&](int index) { used.push_back(index); });
  // Count before, whether the use is free, count after. Only the last case pays from a positive
  // count: 1 goes to 0, and the record's index 4 is reported once.
  const std::tuple<int, bool, int> cases[] = {{5, true, 5}, {-1, false, -1}, {0, false, 0}, {1, false, 0}};
  for (const auto& [before, free, after] : cases) {
    Undo().Set(before);
    EXPECT_TRUE(Undo().Execute(nullptr, free));
    EXPECT_EQ(Undo().Total(), after) << before;
  }
  EXPECT_THAT(used, ElementsAre(4));
  EXPECT_THAT(_ports.Analytics.Events, ElementsAre(testing::Pair("level_bonus_used:0:1:undo", 1)));
}

// The first claim adds to what was bought before; any later one, at another start of the level, tops up.
TEST_F(GameEffectTest, AClaimNeverTakesAwayWhatThePlayerOwns) {
  struct Case {
    int Owned, Granted, AfterFirst, AfterLater;
  };
  // Owning 7 with 3 granted, the first claim gives 7 + 3 = 10 and a later one the larger of the
  // two, 7. A negative count owned adds nothing, so -1 and 3 give 3. A negative grant replaces a
  // count of 0 but leaves a count of 2 alone.
  const Case cases[] = {
      {0, 3, 3, 3},  {2, 3, 5, 3},     {7, 3, 10, 7}, {-1, 3, 3, 3}, {0, -1, -1, -1},
      {2, -1, 2, 2}, {-1, -1, -1, -1}, {-1, 0, 0, 0}, {2, 0, 2, 2},
  };
  for (const auto& [owned, granted, afterFirst, afterLater] : cases) {
    SCOPED_TRACE(testing::Message() << "owned " << owned << ", granted " << granted);
    _ports.Settings.Set("EFFECT_CLAIMED_undo", 0);
    Undo().RewardBOP = granted;
    for (const int after : {afterFirst, afterLater}) {
      // Puts the count back but leaves the claim mark, so the second pass is a later claim by a
      // player who owns as much.
      Undo().Set(owned);
      Undo().OnFirstTimeClaim();
      EXPECT_EQ(Undo().Total(), after);
    }
  }
}

TEST_F(GameEffectTest, ACollectionFindsAnEffectWhateverItsAmount) {
  RewardsCollection rewards;
  rewards.Add(Player().CoinsData, 5);
  EXPECT_FALSE(rewards.HasPowerUp());
  rewards.Add(Undo(), 0);
  EXPECT_EQ(rewards.HasPowerUp().PowerUp, &Undo());
}

}  // namespace
}  // namespace Vaskel
