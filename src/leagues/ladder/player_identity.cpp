/*
 * Keeps the player's name and country, and makes opponents that mostly share that country.
 * Creation registers the service and runs Initialize, which loads the name and then either adopts
 * a forced country or starts the web lookup. The lookup takes up the saved country first, so there
 * is one to show while the reply is awaited. Both ways of settling the country end in
 * AdoptCountry, which also saves it for the next launch.
 */
#include "leagues/ladder/player_identity.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/services/game_service_locator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/json.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "engine/task/http.h"
#include "ui/localization/script_localization.h"

namespace VaskelLeagues {
namespace {

// Counts every request of one launch, the first included.
constexpr int kRetryCount = 3;
constexpr Seconds kRetryCooldown = 5s;
constexpr int kCompatriotPercent = 80;

// Nothing for a reply that isn't a JSON object; an empty code for one that names no country.
std::optional<std::string> CountryCodeIn(std::string_view reply) {
  try {
    const auto code = Json::Parse(reply, "reply").Find("countryCode");
    return code && code->IsText() ? code->Text() : std::string();
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

// A reply may echo the key, so none of it is quoted.
std::string DescribeFailure(const HttpResponse& response) {
  // A request can succeed and still bring an unreadable body, so this case comes before the status
  // is looked at.
  if (response.Succeeded()) return "The reply is not a JSON object";
  return response.Status == 0 ? response.Error : fmt::format("HTTP status {}", response.Status);
}

}  // namespace

PlayerIdentity* PlayerIdentity::Instance() {
  if (Has<PlayerIdentity>()) return &Get<PlayerIdentity>();
  Log::Error("Can't find PlayerIdentity component");
  return nullptr;
}

void PlayerIdentity::OnCreate() {
  GameServiceLocator::Register(*this);
  Initialize();
}

void PlayerIdentity::Initialize() {
  // A second call returns here, so the lookup is never started twice.
  if (std::exchange(_initialized, true)) return;
  _chosenName = Ports::Current().Settings.GetString(SavedKeys::PlayerName);
  if (_data.ForceCountry.empty()) {
    // Not awaited: Initialize returns without waiting for the web.
    DetectCountry();
  } else {
    AdoptCountry(_data.ForceCountry);
  }
}

std::string PlayerIdentity::PlayerName() const {
  return _chosenName.empty() ? ScriptLocalization::Leagues::Username_default() : _chosenName;
}

void PlayerIdentity::SetPlayerName(const std::string& name) {
  // Compares with the name shown, not the chosen one. Typing the default while none is chosen
  // therefore saves nothing, and the name goes on following the language.
  if (name == PlayerName()) return;
  _chosenName = name;
  Ports::Current().Settings.Set(SavedKeys::PlayerName, name);
}

Task<> PlayerIdentity::DetectCountry() {
  _playerCountry = &GetCountryData(Ports::Current().Settings.GetString(SavedKeys::PlayerCountry));
  if (Get<GameConfiguration>().Web.CountryLookupAddress.empty()) co_return;
  // After three failures the country taken from the settings stays for this launch.
  for (int attempt = 0; attempt < kRetryCount; ++attempt) {
    co_await RequestCountry();
    if (_isCountryDetected) co_return;
    co_await Delay(kRetryCooldown);
  }
}

Task<> PlayerIdentity::RequestCountry() {
  const WebSettings& web = Get<GameConfiguration>().Web;
  // An address that already has a query gets "&key=", any other "?key=".
  const char separator = web.CountryLookupAddress.find('?') == std::string::npos ? '?' : '&';
  const HttpResponse response =
      co_await HttpGet({.Url = fmt::format("{}{}key={}", web.CountryLookupAddress, separator,
                                           UrlEncode(web.CountryLookupKey))});
  // An empty code counts as an answer: it is adopted as the unknown country and ends the retries.
  // Only a failed request or an unreadable reply leads to another attempt.
  if (const auto code = response.Succeeded() ? CountryCodeIn(response.Body) : std::nullopt) {
    AdoptCountry(*code);
  } else {
    Log::Error("Can't fetch location data");
    Log::Error(DescribeFailure(response));
  }
}

void PlayerIdentity::AdoptCountry(std::string_view countryCode) {
  _playerCountry = &GetCountryData(countryCode);
  // Saves the code of the entry found, not the one passed in, so an unlisted code is saved as that
  // of the unknown country.
  Ports::Current().Settings.Set(SavedKeys::PlayerCountry, _playerCountry->CountryCode);
  _isCountryDetected = true;
}

const CountryData& PlayerIdentity::GetCountryData(std::string_view countryCode) const {
  // The result refers into _data, and _playerCountry keeps its address, so the list must not
  // change while this component lives.
  const auto found = std::ranges::find(_data.AvailableCountries, countryCode, &CountryData::CountryCode);
  return found == _data.AvailableCountries.end() ? _data.UnknownCountry : *found;
}

LeaderboardEntry PlayerIdentity::GenerateRandomPlayer(int finalDeterminedScore) const {
  return {.PlayerName = _data.GetRandomPlayerName(),
          .CountryCode = GetRandomCountryCode(),
          .FinalDeterminedScore = finalDeterminedScore};
}

const std::string& PlayerIdentity::GetRandomCountryCode() const {
  const std::string& own = _playerCountry->CountryCode;
  // The rest are drawn from the whole list, which may give the player's own country again: with 10
  // listed, about 80 + 20 / 10 = 82 percent share it. While the country is unknown, all come from
  // the list.
  const bool isCompatriot =
      own != PlayerIdentityScriptable::UNKNOWN_COUNTRY_CODE && Random().Range(0, 100) < kCompatriotPercent;
  return isCompatriot ? own : _data.GetRandomCountryCode();
}

}  // namespace VaskelLeagues
