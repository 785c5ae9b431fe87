// The player's name and country on the league's board, and the maker of opponents.
#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "leagues/ladder/league_progress_data.h"
#include "leagues/ladder/player_identity_scriptable.h"

namespace VaskelLeagues {

// A service. The country is the saved one until the web answers, which it is asked to at each launch.
class PlayerIdentity : public Component {
 public:
  explicit PlayerIdentity(const PlayerIdentityScriptable& data) : _data(data) {}
  // Null, with an error in the log, in a scene that has none.
  static PlayerIdentity* Instance();

  void Initialize();

  // The name that the player chose, or else the default in the language of the moment.
  std::string PlayerName() const;
  // Empty while the player has chosen none.
  const std::string& ChosenName() const { return _chosenName; }
  void SetPlayerName(const std::string& name);
  const CountryData& PlayerCountry() const { return *_playerCountry; }
  bool IsCountryDeterminated() const { return _isCountryDetected; }
  // The unknown country for a code that isn't listed.
  const CountryData& GetCountryData(std::string_view countryCode) const;

  LeaderboardEntry GenerateRandomPlayer(int finalDeterminedScore) const;
  // Mostly the player's own.
  const std::string& GetRandomCountryCode() const;

 private:
  void OnCreate() override;
  Task<> DetectCountry();
  Task<> RequestCountry();
  void AdoptCountry(std::string_view countryCode);

  const PlayerIdentityScriptable& _data;
  std::string _chosenName;
  const CountryData* _playerCountry = &_data.UnknownCountry;
  bool _isCountryDetected = false;
  bool _initialized = false;
};

}  // namespace VaskelLeagues
