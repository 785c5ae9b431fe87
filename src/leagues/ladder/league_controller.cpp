#include "leagues/ladder/league_controller.h"

#include <fmt/format.h>

#include <utility>

#include "core/config/game_configuration.h"
#include "core/saved/saved_keys.h"
#include "core/services/game_service_locator.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/ports/data_files.h"
#include "engine/ports/device.h"
#include "engine/ports/ports.h"
#include "engine/ports/settings_store.h"
#include "leagues/ladder/player_identity.h"

namespace VaskelLeagues {
namespace {

constexpr Seconds kTickInterval = 1s;
// Frames are never this long, so a clock that moves further in one has been moved.
constexpr std::chrono::seconds kClockJump = 1s;

std::optional<Leaderboard> CutOf(const LeagueProgressController& league, int top, int aboveMe, int belowMe) {
  if (!league.Exists()) return std::nullopt;
  return league.GetLeaderboard(top, aboveMe, belowMe);
}

// As a damaged saved game is: beside it, under its name and a number.
template <class Taken>
std::string NameAside(std::string_view name, Taken isTaken) {
  std::string aside;
  for (int number = 1; aside.empty() || isTaken(aside); ++number)
    aside = SavedKeys::LeagueRecordAside.With(name, number);
  return aside;
}

// Under the cup of the league in which the player starts again. What has not yet been set aside, on a full
// disk say, is told as what will be kept.
void TellOfDamagedRecord(const std::string& aside, const LeagueConfig& firstTier, bool kept) {
  Log::Warning(fmt::format("The league record is unreadable, so the leagues start afresh. {}",
                           kept ? fmt::format("It was kept as {}.", aside)
                                : fmt::format("It will be kept as {} once that can be written.", aside)));
  Ports::Current().Device.ShowNotice(
      {.Heading = Translate("Leagues/damaged_record_heading"),
       .Picture = firstTier.Icon->Name,
       .Title = Translate("Leagues/damaged_record_title"),
       .Detail = aside,
       .Body = Translate(kept ? "Leagues/damaged_record_body" : "Leagues/damaged_record_body_later"),
       .Confirm = Translate("Menu/Ok")});
}

}  // namespace

LeagueController* LeagueController::Instance() {
  if (Has<LeagueController>()) return &Get<LeagueController>();
  Log::Error("Can't find LeagueController component");
  return nullptr;
}

void LeagueController::OnCreate() {
  GameServiceLocator::Register(*this);
  Engine::Current().OnBeforeCommit.Subscribe(this, &LeagueController::WriteProgress);
}

const LeagueConfigScriptable& LeagueController::Config() const {
  return _config.DebugLadder && Get<GameConfiguration>().DebugBuild() ? *_config.DebugLadder : _config;
}

const LeagueConfig& LeagueController::GetLeagueConfig(int leagueIndex) const {
  return Config().Leagues.at(static_cast<std::size_t>(leagueIndex));
}

const LeagueConfig* LeagueController::GetCurrentLeagueConfig() const {
  return _userLeagues.Current.Exists() ? &GetLeagueConfig(_userLeagues.Current.LeagueIndex) : nullptr;
}

void LeagueController::Initialize() {
  if (Config().Leagues.empty()) {
    Log::Error("Can't find available leagues. Check LeagueConfigScriptable object");
    return;
  }
  _userLeagues = LoadProgress().value_or(UserLeagues());
  _clockSeen = Time::Now();
  if (LeagueProgressController& current = _userLeagues.Current; current.Exists()) {
    // How far the clock moved since the last run is unknown: as far as it went past where the opponents
    // stood is taken to have been a jump.
    const LeagueDuration rate = GetCurrentLeagueConfig()->ScoreUpdateRate;
    if (current.CatchUp(current.PastWhereItsOpponentsStood(rate))) SaveProgress();
    CheckCurrentLeagueStatus();
  } else {
    StartLeague(0);
  }
  _initialized = true;
}

void LeagueController::OnUpdate() {
  if (!_initialized) return;
  CatchUpWithTheClock();
  _untilTick -= Time::Delta();
  if (_untilTick > kTimeTolerance) return;
  _untilTick = std::max(_untilTick + kTickInterval, Seconds::zero());
  LeagueTimer();
}

void LeagueController::LeagueTimer() {
  ResumeFromAhead();
  if (_userLeagues.Current.IsCompleted()) {
    CheckCurrentLeagueStatus();
    return;
  }
  OnLeagueTimerUpdated().Invoke(GetCurrentLeagueTimeLeft());
  GrowOpponents(ForceUpdates::None);
}

// However long ago a league ended, only one follows it, and that starts now.
void LeagueController::CheckCurrentLeagueStatus() {
  const LeagueProgressController& current = _userLeagues.Current;
  ResumeFromAhead();
  ReachEndScores();
  if (!current.IsCompleted() || AppLocal<Shared>().CompletionHeld) {
    OnLeagueResumed().Invoke(current);
    RunCurrentLeagueTimer();
    return;
  }
  OnLeagueCompleted().Invoke(current);
  const std::chrono::seconds behind = current.Behind();
  _userLeagues.Previous = current;
  StartLeague(Config().NextTier(current.LeagueIndex, current.PlayerRank), behind);
}

void LeagueController::CompleteIfDue() {
  if (!_initialized) return;
  CatchUpWithTheClock();
  if (_userLeagues.Current.IsCompleted() && !AppLocal<Shared>().CompletionHeld) CheckCurrentLeagueStatus();
}

// Their growth is saved, so that a relaunch goes on from the board that was shown, even after the clock went
// back.
void LeagueController::GrowOpponents(ForceUpdates forceUpdates) {
  if (_opponentsFrozen) return;
  if (_userLeagues.Current.UpdateOthersScores(GetCurrentLeagueConfig()->ScoreUpdateRate, forceUpdates))
    SaveProgress();
}

// Frozen or not: so the board that the player sees once the end has passed is the one that is ranked, however
// the level in which it passed was left.
void LeagueController::ReachEndScores() {
  CatchUpWithTheClock();
  LeagueProgressController& current = _userLeagues.Current;
  if (current.Exists() && current.IsCompleted() &&
      current.UpdateOthersScores(GetCurrentLeagueConfig()->ScoreUpdateRate, ForceUpdates::All))
    SaveProgress();
}

// The clock went back before the league began: it runs on from now, the same whether the game was open or
// not.
void LeagueController::ResumeFromAhead() {
  LeagueProgressController& current = _userLeagues.Current;
  if (!current.Exists()) return;
  const LeagueConfig& tier = *GetCurrentLeagueConfig();
  if (current.ResumeNow(tier.ScoreUpdateRate, tier.Duration.ToSeconds())) SaveProgress();
}

// A clock that moves forward by more than the frame's time may be coming right. Read again in the same
// frame, it hasn't moved.
std::chrono::seconds LeagueController::FollowTheClock() {
  const DateTime now = Time::Now();
  const auto passed = std::chrono::duration_cast<std::chrono::milliseconds>(Time::UnscaledDelta());
  const auto jump = std::chrono::floor<std::chrono::seconds>(now - _clockSeen - passed);
  _clockSeen = now;
  return jump >= kClockJump ? jump : 0s;
}

// In the frame of the jump, before anything can end the league or move its opponents.
void LeagueController::CatchUpWithTheClock() {
  if (!_initialized) return;
  const std::chrono::seconds jump = FollowTheClock();
  LeagueProgressController& current = _userLeagues.Current;
  if (jump > 0s && current.Exists() && current.CatchUp(jump)) SaveProgress();
}

// A freeze that held through the end of the last league is over with it. One that begins while the clock is
// known to be behind is due when the clock comes right.
void LeagueController::StartLeague(int index, std::chrono::seconds behind) {
  _opponentsFrozen = false;
  _userLeagues.Current = GenerateNewLeague(index);
  _userLeagues.Current.DueLaterBy(behind);
  SaveProgress();
  RunCurrentLeagueTimer();
  OnLeagueStarted().Invoke(_userLeagues.Current);
}

LeagueProgressController LeagueController::GenerateNewLeague(int index) const {
  const LeagueConfig& tier = GetLeagueConfig(index);
  const DateTime now = Time::Now();
  LeagueProgressController league(index, now, now + tier.Duration.ToSeconds());
  league.CreateInitialLeagueLeaderboard(tier, Get<PlayerIdentity>());
  return league;
}

// In the store, the copy is a key of its own, saved with the fresh record in one commit. As a file, it is
// written, or moved aside when it can't be read at all, before the fresh record replaces the old one. That
// is tried at once, so that the player is told whether it is kept yet, and then at the end of each frame.
std::optional<UserLeagues> LeagueController::LoadProgress() {
  const LeagueConfigScriptable& config = Config();
  SettingsStore& settings = Ports::Current().Settings;
  DataFiles& files = Ports::Current().Files;
  const auto read = [&](const std::string& text) { return UserLeagues::FromJson(text, config.TierCount()); };

  if (config.UseSettingsStore) {
    const std::string key = SavedKeys::LeagueRecord.With(config.DataSetName);
    const auto found = settings.All().find(key);
    if (found == settings.All().end()) return std::nullopt;
    const auto* text = std::get_if<std::string>(&found->second);
    if (std::optional<UserLeagues> leagues = text ? read(*text) : std::nullopt) return leagues;
    const std::string aside = NameAside(key, [&](std::string_view name) { return settings.Has(name); });
    settings.Set(aside, SettingsStore::Value(found->second));
    TellOfDamagedRecord(aside, config.Leagues.front(), true);
    return std::nullopt;
  }

  std::optional<std::string> text = files.Read(config.FileName());
  if (!text && !files.Exists(config.FileName())) return std::nullopt;
  if (std::optional<UserLeagues> leagues = text ? read(*text) : std::nullopt) return leagues;
  _damagedFile = {NameAside(config.FileName(), [&](std::string_view name) { return files.Exists(name); }),
                  std::move(text)};
  const std::string aside = _damagedFile->Name;
  TellOfDamagedRecord(aside, config.Leagues.front(), KeepDamagedFile());
  return std::nullopt;
}

bool LeagueController::KeepDamagedFile() {
  DataFiles& files = Ports::Current().Files;
  const FoundFile& found = *_damagedFile;
  const bool kept =
      found.Text ? files.Write(found.Name, *found.Text) : files.Rename(Config().FileName(), found.Name);
  if (kept) _damagedFile.reset();
  return kept;
}

// Just before the store's commit, so that the record is kept together with the rewards and flags that the
// same change touched.
void LeagueController::WriteProgress() {
  if (!_unsaved) return;
  const LeagueConfigScriptable& config = Config();
  const Ports& ports = Ports::Current();
  if (config.UseSettingsStore) {
    ports.Settings.Set(SavedKeys::LeagueRecord.With(config.DataSetName),
                       _userLeagues.ToJson(UserLeagues::Form::Indented));
    _unsaved = false;
    return;
  }
  if (_damagedFile) {
    const std::string aside = _damagedFile->Name;
    if (KeepDamagedFile()) Log::Info(fmt::format("The unreadable league record is now kept as {}", aside));
  }
  _unsaved =
      _damagedFile || !ports.Files.Write(config.FileName(), _userLeagues.ToJson(UserLeagues::Form::Compact));
  Engine::Current().FollowFileSave(config.FileName(), !_unsaved);
}

int LeagueController::SubmitScoreToCurrentLeague(int score) {
  if (!_userLeagues.Current.Exists()) return 0;
  _userLeagues.Current.SubmitScore(score);
  SaveProgress();
  return _userLeagues.Current.Score;
}

void LeagueController::MarkPreviousLeagueResultAsClaimed() {
  if (!_userLeagues.Previous.Exists()) return;
  _userLeagues.Previous.MarkRewardAsClaimed();
  SaveProgress();
}

void LeagueController::SetNewPlayerName(const std::string& newName) {
  if (PlayerIdentity* identity = PlayerIdentity::Instance()) identity->SetPlayerName(newName);
  for (LeagueProgressController* league : {&_userLeagues.Previous, &_userLeagues.Current}) {
    if (league->Exists()) league->UpdatePlayerName(newName);
  }
  // Before that, the saved record hasn't been read, and would be lost.
  if (_initialized) SaveProgress();
  OnPlayerNameUpdated().Invoke();
}

std::optional<Leaderboard> LeagueController::GetCurrentLeagueLeaderboard(int topUsersAmount, int aboveMe,
                                                                         int belowMe) const {
  return CutOf(_userLeagues.Current, topUsersAmount, aboveMe, belowMe);
}

std::optional<Leaderboard> LeagueController::GetPreviousLeagueLeaderboard(int topUsersAmount, int aboveMe,
                                                                          int belowMe) const {
  return CutOf(_userLeagues.Previous, topUsersAmount, aboveMe, belowMe);
}

std::chrono::milliseconds LeagueController::GetCurrentLeagueTimeLeft() const {
  return _userLeagues.Current.Exists() ? _userLeagues.Current.GetRemainingTime() : 0ms;
}

std::string LeagueController::GetTimeLeftString(std::chrono::milliseconds timeLeft) {
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(timeLeft);
  if (left >= 24h) return fmt::format("{:02}d {:02}h", left / 24h, left % 24h / 1h);
  if (left >= 1h) return fmt::format("{:02}h {:02}m", left / 1h, left % 1h / 1min);
  if (left >= 0s) return fmt::format("{:02}:{:02}", left / 1min, left % 1min / 1s);
  return {};
}

void LeagueController::FreezeOpponents() {
  ReachEndScores();
  _opponentsFrozen = true;
}

}  // namespace VaskelLeagues
