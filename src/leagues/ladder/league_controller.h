// The league engine: it runs the current league by the clock, ends it, starts the next, and saves both.
#pragma once

#include <optional>
#include <string>

#include "engine/base/app_local.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "leagues/ladder/user_leagues.h"

namespace VaskelLeagues {

// A service. It rests until the league system initialises it.
class LeagueController : public Component {
 public:
  using LeagueSignal = Signal<const LeagueProgressData&>;
  using TimerSignal = Signal<std::chrono::milliseconds>;

  explicit LeagueController(const LeagueConfigScriptable& config) : _config(config) {}
  // Null, with an error in the log, in a scene that has none.
  static LeagueController* Instance();

  static LeagueSignal& OnLeagueStarted() { return AppLocal<Shared>().OnLeagueStarted; }
  // The league is ranked for good, and still the current one.
  static LeagueSignal& OnLeagueCompleted() { return AppLocal<Shared>().OnLeagueCompleted; }
  static LeagueSignal& OnLeagueResumed() { return AppLocal<Shared>().OnLeagueResumed; }
  // Once a second, with the time left.
  static TimerSignal& OnLeagueTimerUpdated() { return AppLocal<Shared>().OnLeagueTimerUpdated; }
  static Signal<>& OnPlayerNameUpdated() { return AppLocal<Shared>().OnPlayerNameUpdated; }
  // While it is held, a league stays the current one past its end.
  static void HoldCompletion(bool held) { AppLocal<Shared>().CompletionHeld = held; }
  // Ends the current league now if its end has passed and nothing holds it, rather than at the next tick.
  void CompleteIfDue();

  // "02d 03h", "01h 00m" or "59:59".
  static std::string GetTimeLeftString(std::chrono::milliseconds timeLeft);
  static bool IsLeagueInitialized(const LeagueProgressData& league) { return league.Exists(); }

  void Initialize();
  bool Initialized() const { return _initialized; }

  // The debug ladder in a debug build.
  const LeagueConfigScriptable& Config() const;
  const LeagueConfig& GetLeagueConfig(int leagueIndex) const;
  // Null without a current league.
  const LeagueConfig* GetCurrentLeagueConfig() const;

  const LeagueProgressController& CurrentLeagueProgressData() const { return _userLeagues.Current; }
  const LeagueProgressController& PreviousLeagueProgressData() const { return _userLeagues.Previous; }
  std::optional<Leaderboard> GetCurrentLeagueLeaderboard(int topUsersAmount, int aboveMe, int belowMe) const;
  std::optional<Leaderboard> GetPreviousLeagueLeaderboard(int topUsersAmount, int aboveMe, int belowMe) const;
  std::chrono::milliseconds GetCurrentLeagueTimeLeft() const;

  // The opponents stand still from the one to the other. Once a league's end has passed, they are on their
  // end scores, frozen or not, and it is ranked on those. The league that follows starts unfrozen.
  void FreezeOpponents();
  void ReleaseOpponents() { _opponentsFrozen = false; }

  // Gives the new score.
  int SubmitScoreToCurrentLeague(int score);
  void MarkPreviousLeagueResultAsClaimed();
  void SetNewPlayerName(const std::string& newName);

 private:
  struct Shared {
    LeagueSignal OnLeagueStarted, OnLeagueCompleted, OnLeagueResumed;
    TimerSignal OnLeagueTimerUpdated;
    Signal<> OnPlayerNameUpdated;
    bool CompletionHeld = false;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void RunCurrentLeagueTimer() { _untilTick = 0s; }
  void LeagueTimer();
  void CheckCurrentLeagueStatus();
  void GrowOpponents(ForceUpdates forceUpdates);
  // Once the current league's end has passed, brings its opponents to where they end.
  void ReachEndScores();
  void ResumeFromAhead();
  // How far the clock has jumped forward since the last frame, beyond the frame's time; 0 when it hasn't.
  std::chrono::seconds FollowTheClock();
  // After a jump of the clock forward, in any frame; nothing otherwise.
  void CatchUpWithTheClock();
  void StartLeague(int index, std::chrono::seconds behind = {});
  LeagueProgressController GenerateNewLeague(int index) const;
  // A record that can't be read is kept under another name, and the player is told that the leagues start
  // afresh.
  std::optional<UserLeagues> LoadProgress();
  // The record is written once, at the end of the frame, however often it changed in it. A file that can't be
  // written is tried again at the end of each frame until it is.
  void SaveProgress() { _unsaved = true; }
  void WriteProgress();
  // Whether the damaged file is now kept under its name.
  bool KeepDamagedFile();

  struct FoundFile {
    std::string Name;
    // What a copy holds. Something that could not be read at all, a folder say, is moved aside instead.
    std::optional<std::string> Text;
  };

  const LeagueConfigScriptable& _config;
  UserLeagues _userLeagues;
  // A damaged file that is still to be set aside before the record takes its place.
  std::optional<FoundFile> _damagedFile;
  Seconds _untilTick{};
  // As it read in the last frame.
  DateTime _clockSeen{};
  bool _initialized = false;
  bool _opponentsFrozen = false;
  bool _unsaved = false;
};

}  // namespace VaskelLeagues
