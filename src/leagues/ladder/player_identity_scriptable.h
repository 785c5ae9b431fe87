// The names and countries from which opponents are made up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "leagues/ladder/namespaces.h"

namespace pluck {
class Json;
struct Sprite;
}  // namespace pluck

namespace Vaskel {
class ContentReader;
}

namespace VaskelLeagues {

struct CountryData {
  std::string CountryCode;
  const Sprite* Flag = nullptr;
};

struct PlayerIdentityScriptable {
  static constexpr std::string_view UNKNOWN_COUNTRY_CODE = "XX";

  static PlayerIdentityScriptable Read(const Json& json, const ContentReader& content);

  // A name of the pool, half of the time dressed up as players do: "Ann_1987", ".:Ann:.", "Ann&Bob".
  std::string GetRandomPlayerName() const;
  const CountryData& GetRandomCountryData() const;
  const std::string& GetRandomCountryCode() const { return GetRandomCountryData().CountryCode; }

  // The names typed in SourceString, apart by commas, blanks or lines, replace the pool or join it.
  void Override();
  void Add();

  // For any code that isn't listed.
  CountryData UnknownCountry;
  std::vector<CountryData> AvailableCountries;
  std::string SourceString;
  std::vector<std::string> PlayerNames;
  // Taken in place of asking the web, unless it is empty.
  std::string ForceCountry;

 private:
  bool TrimSource();
};

}  // namespace VaskelLeagues
