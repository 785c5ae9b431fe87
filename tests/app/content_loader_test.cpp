/*
 * Checks that loading the game's content fails with a message that names the file, the field and
 * what was expected there. Each case goes through Complaint, which lays out a temporary content
 * folder with one file rewritten, runs the real loader on it and returns the error text. The
 * rewritten text is either composed whole, by Levels, DailyPuzzles and Road, or taken from the
 * shipped file with one cut replaced, by Shipped. The tests look for a fragment of the message, so
 * the rest of its wording may change freely.
 */
#include "app/content_loader.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/json.h"
#include "platform/storage/temporary_folder.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

namespace fs = std::filesystem;

// The complaint about the shipped content with one file replaced.
std::string Complaint(const std::string& file, const std::string& text) {
  // A fresh folder for every call, so one case's broken file can't reach the next case.
  const TemporaryFolder folder;
  for (const auto& entry : fs::directory_iterator(ShippedContentFolder())) {
    const fs::path name = entry.path().filename();
    // Compares with the first part of the path: for "config/items.json" that is "config", so the
    // whole config folder is copied, and for "levels.json" it is the file itself.
    if (name == *fs::path(file).begin()) {
      // This entry has to be a real copy. The write below would follow a link and overwrite the
      // shipped content.
      fs::copy(entry, folder.Path() / name, fs::copy_options::recursive);
    } else {
      // The other entries are only read, so a link will do. A relative target would be resolved
      // from the temporary folder, so this relies on ShippedContentFolder() giving an absolute
      // path.
      fs::create_symlink(entry, folder.Path() / name);
    }
  }
  // The stream is a temporary that is flushed and closed at the end of this statement, before the
  // loader opens the file. Opening it also empties the copied file, so nothing of the shipped text
  // is left behind the new one.
  std::ofstream(folder.Path() / file) << text;
  try {
    LoadGameConfiguration(Assets({folder.Path(), ShippedAssets().Folders.Baked}));
  } catch (const ContentError& error) {
    // Only a ContentError counts as a complaint. Another exception leaves this function and fails
    // the test.
    return error.what();
  }
  // None of the expected fragments occurs in this word, so content that loads without an error
  // fails its case.
  return "accepted";
}

// The shipped file with its first `cut` replaced.
std::string Shipped(const std::string& file, const std::string& cut, const std::string& replacement = {}) {
  std::ifstream stream(ShippedContentFolder() / file);
  std::string text{std::istreambuf_iterator<char>(stream), {}};
  const std::size_t at = text.find(cut);
  // Without this check, a later edit of the shipped file could leave the text unchanged, and the
  // case would then test nothing.
  if (at == std::string::npos) throw std::logic_error(cut + " is not in " + file);
  // With the default empty replacement the cut is simply removed.
  return text.replace(at, cut.size(), replacement);
}

// One level with one stage. The list has a single level, so a fixedLevels of 1 is refused, while 0
// lets the reader go on to the stage.
std::string Levels(int fixedLevels, const std::string& stage) {
  return R"({"lateRegroupShape": "regroup", "fixedLevels": )" + std::to_string(fixedLevels) +
         R"(, "levels": [{"duration": 60, "stages": [)" + stage + "]}]}";
}

// The first chest takes 5 days. A second one of 5 is refused at daysToComplete, while 6 gets past
// the chests and on to the empty aStages.
std::string DailyPuzzles(int secondChestDays) {
  const auto chest = [](int days) {
    return R"({"chest": "white", "openChest": "white", "rewards": [{"item": "coins", "amount": 1}],
               "daysToComplete": )" +
           std::to_string(days) + "}";
  };
  return R"({"startingLevelNumber": 1, "offerButtonEveryLevels": 1, "rewardsByStage": [)" + chest(5) + "," +
         chest(secondChestDays) + R"(], "sectionsPools": {"baseTimeMinutes": 3, "aStages": []}})";
}

// The shipped weekly event, on a road of its own.
std::string Road(const std::string& stages, const std::string& duration) {
  return R"({"startingLevel": 32, "roads": {"short": )" + stages +
         R"(}, "events": [{"id": "moon", "theme": "road_moon", "target": "rocket", "road": "short",
              "name": "Road/moon", "description": "Road/description", "duration": )" +
         duration + "}]}";
}

// No engine runs here, so a reader that reached for the saved data would fail the test.
TEST(ContentLoader, RefusesBadContentWithTheFileTheFieldAndWhatWasExpected) {
  // Each row holds the file, its whole new text and a fragment of the complaint. Several rows sit
  // right on a limit: a third star limit of exactly 1 where more than 1 is needed, one dice pool
  // where two are, and a start on 29 February, a day that some years lack.
  const std::array<std::string, 3> cases[] = {
      {"levels.json", Levels(1, R"({"shape": "intro_1"})"), "levels.json: fixedLevels: expected"},
      {"levels.json", Levels(0, R"({"shape": "blob"})"), "levels[0].stages[0].shape: expected the name of"},
      {"levels.json", Levels(0, R"({"shape": "intro_1", "x3Base": 2})"), "at most the shape's 4 trios"},
      {"config/items.json", "[]", R"(expected an item with the id "coins")"},
      {"config/effects.json", R"({"powerUps": [{"type": "Wish"}]})", "powerUps[0].type: expected the type"},
      {"config/level_rewards.json", R"({"everyLevel": [{"item": "gold", "amount": 1}]})",
       "level_rewards.json: everyLevel[0].item: expected the id of an item"},
      {"config/level_rewards.json", R"({"everyLevel": [], "starsUpToTimeLeft": [0.25, 0.5, 1]})",
       "starsUpToTimeLeft[2]: expected more than 1"},
      {"config/daily_puzzles.json", DailyPuzzles(5), "rewardsByStage[1].daysToComplete: expected"},
      {"config/daily_puzzles.json", DailyPuzzles(6), "sectionsPools.aStages: expected"},
      {"config/dice.json",
       R"({"startingLevel": 31, "refillHours": 6, "offerEveryLevels": 5, "offerInSession": 2,
           "rewardPools": [[{"item": "coins", "amount": 15}]]})",
       "dice.json: rewardPools: expected a list of at least 2"},
      {"config/dice.json",
       R"({"startingLevel": 31, "refillHours": 6, "offerEveryLevels": 0, "offerInSession": 2,
           "rewardPools": [[{"item": "coins", "amount": 15}], [{"item": "undo", "amount": 1}]]})",
       "dice.json: offerEveryLevels: expected"},
      {"config/daily_gift.json",
       R"({"rewardPools": [[{"item": "coins", "amount": 30}], [{"item": "undo", "amount": 1}]]})",
       "daily_gift.json: rewardPools: expected a list of at least 3"},
      {"config/daily_gift.json",
       R"({"rewardPools": [[{"item": "coins", "amount": 30}], [], [{"item": "undo", "amount": 1}]]})",
       "daily_gift.json: rewardPools[1]: expected a list of at least 1"},
      {"config/road.json", Road("[]", R"({"start": {"on": "Monday"}, "end": {"on": "Friday"}})"),
       "road.json: roads.short: expected a list of at least 1"},
      {"config/road.json",
       Road(R"([{"target": 0, "reward": {"item": "coins", "amount": 20}}])",
            R"({"start": {"on": "Monday"}, "end": {"on": "Friday"}})"),
       "road.json: roads.short[0].target: expected"},
      {"config/road.json",
       Road(R"([{"target": 6, "reward": {"item": "coins", "amount": 20}}])",
            R"({"start": {"month": 2, "day": 29}, "end": {"month": 3, "day": 5}})"),
       "road.json: events[0].duration.start.day: expected"},
      {"settings.json", R"({"debugBuild": false, "abTestResultsAddress": "file:///etc"})",
       "settings.json: abTestResultsAddress: expected a web address"},
      {"settings.json",
       R"({"debugBuild": false, "abTestResultsAddress": "", "countryLookupAddress": "http://ip.example/json/"})",
       "settings.json: countryLookupAddress: expected an https address"},
  };
  for (const auto& [file, text, complaint] : cases) {
    EXPECT_THAT(Complaint(file, text), testing::HasSubstr(complaint));
  }
}

// Each passed the launch, and broke only in play: a sound that is never heard, a popup that throws.
TEST(ContentLoader, RefusesASoundForNothingAndASaleWithoutItsPriceOrItsCard) {
  // Each row holds the file, the cut, its replacement and the complaint. Where a whole entry is
  // removed, its comma goes with it, so that the file still parses and the complaint is about the
  // content. The last row edits cards.json but expects a complaint about effects.json, whose
  // booster is then left without its term.
  const std::array<std::string, 4> cases[] = {
      {"config/sounds.json", R"("chain": [)", R"("chian": [)",
       "sounds.json: obstacles.chian: expected the id of an obstacle"},
      {"config/sounds.json", ",\n    \"sticky\": [\"sticky_0\", \"sticky_1\"]", "",
       "sounds.json: obstacles: expected the sounds of sticky"},
      {"config/sounds.json", R"("UITap": "ui_tap",)", R"("UITap": "ui_tap", "UIPopupOpn": "ui_tap",)",
       "sounds.json: clips.UIPopupOpn: expected the name of a sound"},
      {"config/sounds.json", R"("magnet": "effect_magnet",)",
       R"("magnet": "effect_magnet", "magent": "effect_magnet",)",
       "sounds.json: effects.magent: expected the id of a power-up or a booster"},
      {"config/shop.json",
       R"({"item": "shuffle", "packs": [{"units": 3, "coins": 100}], "buyWithAd": true},)", "",
       "shop.json: prices: expected a price for shuffle"},
      {"texts/cards.json", R"("Cards/about_extra_time")", R"("Cards/about_extra_tim")",
       "effects.json: boosters[1].id: expected an effect whose term Cards/about_extra_time"},
  };
  for (const auto& [file, cut, replacement, complaint] : cases) {
    EXPECT_THAT(Complaint(file, Shipped(file, cut, replacement)), testing::HasSubstr(complaint)) << cut;
  }
}

// A term with accessors, one that a layout names, a missing translation and a translation's own parameters.
TEST(ContentLoader, RefusesTextsThatLackATermWhichTheCodeReads) {
  // The whole file is emptied, and the message starts with the texts folder in place of a file
  // name.
  EXPECT_THAT(Complaint("texts/menu.json", "{}"),
              testing::HasSubstr("texts: Menu/restart: expected this term"));
  EXPECT_THAT(Complaint("texts/start.json", "{}"),
              testing::HasSubstr("texts: Start/Loading: expected this term"));
  // The cut takes the comma and the space too, so the only thing wrong is the missing Italian.
  EXPECT_THAT(Complaint("texts/home.json", Shipped("texts/home.json", R"("it": "Difficile", )")),
              testing::HasSubstr("home.json: Home/Hard.it: expected this field"));
  // The French text loses its parameter while the first language keeps it, which is the mismatch
  // to be refused.
  EXPECT_THAT(Complaint("texts/home.json", Shipped("texts/home.json", "Niveau {[CURRENT LEVEL]}", "Niveau")),
              testing::HasSubstr("home.json: Home/Level.fr: expected the parameters of the first language"));
}

}  // namespace
}  // namespace pluck
