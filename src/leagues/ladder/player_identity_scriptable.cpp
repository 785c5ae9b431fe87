/*
 * Reads the countries and the pool of names, and draws opponents' names and countries from them.
 * Read joins the lines of names into SourceString, which Override and Add split into PlayerNames.
 * The draws need both lists filled, so Read refuses content that leaves either one empty.
 */
#include "leagues/ladder/player_identity_scriptable.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/content_reader.h"
#include "core/tools/text_parsing.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace VaskelLeagues {
namespace {

// Those beyond the dressed ones leave the name plain.
constexpr int kNamePatterns = 12;
constexpr int kFirstBirthYear = 1980, kBirthYearsEnd = 2005;
constexpr int kNumbersEnd = 99;
// In letters rather than bytes.
constexpr std::ptrdiff_t kShortestName = 2;

std::ptrdiff_t CountLetters(std::string_view utf8) {
  // Skips the continuation bytes of UTF-8, which have the form 10xxxxxx: the bytes C3 A9 of one
  // accented letter count as 1.
  return std::ranges::count_if(utf8, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace

PlayerIdentityScriptable PlayerIdentityScriptable::Read(const Json& json, const ContentReader& content) {
  json.Only({"forceCountry", "unknownFlag", "flags", "names"});
  const SpriteAtlas& sprites = content.GetAssets().Sprites;
  PlayerIdentityScriptable data;
  data.ForceCountry = json["forceCountry"].Text();
  data.UnknownCountry = {std::string(UNKNOWN_COUNTRY_CODE), &sprites.Read(json["unknownFlag"])};
  for (const auto& [code, flag] : json["flags"].Members()) {
    data.AvailableCountries.push_back({code, &sprites.Read(flag)});
  }
  json["flags"].Require(!data.AvailableCountries.empty(), "at least one country");
  // The line break keeps the last name of one line apart from the first of the next.
  for (const Json& line : json["names"].Items(1)) data.SourceString += line.Text() + '\n';
  data.Override();
  // Checked after the split, since lines may hold nothing but separators and names that are too
  // short.
  json["names"].Require(!data.PlayerNames.empty(), "at least one name");
  return data;
}

std::string PlayerIdentityScriptable::GetRandomPlayerName() const {
  RandomStream& random = Random();
  std::string before, after;
  switch (random.Range(0, kNamePatterns)) {
    case 0:
    case 4: after = fmt::format("_{}", random.Range(kFirstBirthYear, kBirthYearsEnd)); break;
    case 1:
      before = ".:";
      after = ":.";
      break;
    case 2: after = fmt::format(" {}", random.Range(1, kNumbersEnd)); break;
    case 3:
      before = "_-";
      after = "-_";
      break;
    // The two picks are independent, so a name can be paired with itself.
    case 5: after = "&" + random.Pick(PlayerNames); break;
    default: break;
  }
  return before + random.Pick(PlayerNames) + after;
}

const CountryData& PlayerIdentityScriptable::GetRandomCountryData() const {
  return Random().Pick(AvailableCountries);
}

// False when nothing is left.
bool PlayerIdentityScriptable::TrimSource() {
  if (SourceString.ends_with(',')) SourceString.pop_back();
  if (SourceString.empty()) Log::Error("Source string is empty");
  return !SourceString.empty();
}

void PlayerIdentityScriptable::Override() {
  // Returns before the pool is cleared, so an empty source leaves the old names in place.
  if (!TrimSource()) return;
  PlayerNames.clear();
  Add();
}

void PlayerIdentityScriptable::Add() {
  if (!TrimSource()) return;
  std::string source = SourceString;
  // A blank separates too: "Mary Ann" becomes two names.
  std::ranges::replace_if(source, [](char c) { return c == '\n' || c == ' '; }, ',');
  for (const std::string_view name : Split(source, ',')) {
    // Also drops the empty pieces between neighbouring separators. The search covers names that
    // were in the pool before, so Add brings in no duplicates.
    if (CountLetters(name) >= kShortestName && std::ranges::find(PlayerNames, name) == PlayerNames.end())
      PlayerNames.emplace_back(name);
  }
}

}  // namespace VaskelLeagues
