/*
 * Checks how faults in JSON content are worded and how texts are translated and filled in. Each
 * JSON case pairs a read that must throw with a part of the message it must carry. The
 * localization tests set a language or parameters and compare the resulting text.
 */
#include <gmock/gmock.h>

#include "engine/content/json.h"
#include "engine/localization/localization.h"
#include "support/engine_test.h"

namespace pluck {
namespace {

TEST(Json, AComplaintNamesTheFileTheFieldAndWhatWasExpected) {
  // The key hrad is not among the names given to Only below, which makes it the unexpected field
  // of that case.
  const Json json =
      Json::Parse(R"({"levels": [{"time": "soon", "trios": 1e99, "hrad": true}]})", "levels.json");
  const Json level = json["levels"].Items()[0];
  const std::pair<std::function<void()>, std::string> kCases[] = {
      {[&] { level["time"].Int(1, 60); },
       R"(levels.json: levels[0].time: expected a whole number from 1 to 60, found "soon")"},
      {[&] { level["trios"].Float(); }, "levels[0].trios: expected a number, found 1e+99"},
      {[&] { level["shape"]; }, "levels[0].shape: expected this field, found nothing"},
      {[&] { level.Only({"time", "trios", "hard"}); }, "levels[0].hrad: expected no such field"},
      {[&] { json["levels"].Items(2); }, "levels: expected a list of at least 2, found a list of 1"},
      {[] { Json::Parse("{", "cut.json"); }, "cut.json: expected JSON"},
      {[] { Json::Load("absent.json"); }, "absent.json: the file is missing"}};
  for (const auto& [read, complaint] : kCases) {
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
  }
}

using LocalizationTest = EngineTest;

TEST_F(LocalizationTest, BeginsInTheDevicesLanguageAndIgnoresAnUnknownOne) {
  _ports.Device.Language = "fr";
  EXPECT_EQ(Translate("Start/Loading"), "Chargement…");
  Localization::Current().SetLanguage("Klingon");
  EXPECT_EQ(Localization::Current().CurrentLanguage().Name, "French");
}

TEST_F(LocalizationTest, ATextsOwnParametersComeBeforeTheGlobalOnesAndAreNotReadAgain) {
  Localization& localization = Localization::Current();
  localization.SetGlobalParameter("A", "global");
  localization.SetGlobalParameter("B", "b");
  // The text's own A yields {[B]}, which is not expanded again although B is set. The unknown C
  // and the unclosed bracket stay as written.
  EXPECT_EQ(localization.Format("{[A]} {[B]} {[C]} {[", {{"A", "{[B]}"}}), "{[B]} b {[C]} {[");
}

}  // namespace
}  // namespace pluck
