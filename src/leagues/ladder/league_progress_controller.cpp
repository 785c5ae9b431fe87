#include "leagues/ladder/league_progress_controller.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/time/calendar.h"
#include "core/tools/sorting.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "leagues/ladder/player_identity.h"

namespace VaskelLeagues {
namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

constexpr int kLowestDrawnScore = 5;
// A head start is below this share of a league's steps, or below that many steps in a short league.
constexpr float kHeadStartShare = 0.05f;
constexpr int kLeastHeadStartRange = 3;
// A pass that meets more resting opponents than this takes it that no step is due.
constexpr int kRestingOpponentsBudget = 10;

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef", kVariants = "89ab";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x' || place == 'y') place = Random().Pick(place == 'x' ? kDigits : kVariants);
  }
  return guid;
}

}  // namespace

LeagueProgressController::LeagueProgressController(int leagueIndex, DateTime start, DateTime end) {
  Uid = NewGuid();
  LeagueIndex = leagueIndex;
  Schedule(start, end);
}

// A league that would end past the last time that the record can hold ends then, so that it reads back.
void LeagueProgressController::Schedule(DateTime start, DateTime end) {
  StartDateTime = std::chrono::floor<seconds>(Calendar::WithinRange(start));
  EndDateTime = std::chrono::floor<seconds>(Calendar::WithinRange(end));
  StartTime = Calendar::ToText(StartDateTime);
  EndTime = Calendar::ToText(EndDateTime);
  if (!RunsEarly()) {
    DueStartDateTime = StartDateTime;
    DueEndDateTime = EndDateTime;
  }
}

// Kept apart from the schedule only while they differ.
void LeagueProgressController::ScheduleDue(DateTime start, DateTime end) {
  DueStartDateTime = std::chrono::floor<seconds>(Calendar::WithinRange(start));
  DueEndDateTime = std::chrono::floor<seconds>(Calendar::WithinRange(end));
  const bool early = DueStartDateTime != StartDateTime || DueEndDateTime != EndDateTime;
  DueStartTime = early ? Calendar::ToText(DueStartDateTime) : "";
  DueEndTime = early ? Calendar::ToText(DueEndDateTime) : "";
}

// The opponents are one step ahead of the time that the last pass reached, or at their head start.
seconds LeagueProgressController::Reached(LeagueDuration scoreUpdateRate, seconds length) const {
  seconds reached = length;
  bool anyOpponent = false;
  for (const LeaderboardEntry& entry : Leaderboard) {
    if (entry.IsPlayer) continue;
    anyOpponent = true;
    reached = std::min(reached, seconds(entry.ScoreUpdatedAt) - scoreUpdateRate.ToSeconds());
  }
  return anyOpponent ? std::clamp(reached, 0s, length) : 0s;
}

// So they go on growing from now as they would have, and the league has no more time left than it had. When
// it was due to run is kept, for the clock to come right.
bool LeagueProgressController::ResumeNow(LeagueDuration scoreUpdateRate, seconds lengthOfNone) {
  const DateTime now = std::chrono::floor<seconds>(Time::Now());
  if (StartDateTime <= now) return false;
  const seconds length =
      EndDateTime > StartDateTime ? duration_cast<seconds>(EndDateTime - StartDateTime) : lengthOfNone;
  const seconds reached = Reached(scoreUpdateRate, length);
  const DateTime dueStart = DueStartDateTime, dueEnd = DueEndDateTime;
  Schedule(now - reached, now - reached + length);
  ScheduleDue(dueStart, dueEnd);
  return true;
}

seconds LeagueProgressController::Behind() const {
  if (!RunsEarly() || DueEndDateTime <= DueStartDateTime) return 0s;
  return std::max(duration_cast<seconds>(DueStartDateTime - StartDateTime), 0s);
}

// The league's own time runs on without a break: the opponents stay where they stood.
bool LeagueProgressController::CatchUp(seconds jump) {
  // A clock that comes right within this much is right.
  constexpr seconds kNearEnough = 5s;
  const seconds behind = Behind();
  if (behind <= 0s || jump <= 0s) return false;
  const seconds forward = jump >= behind - kNearEnough ? behind : jump;
  const DateTime dueStart = DueStartDateTime, dueEnd = DueEndDateTime;
  Schedule(StartDateTime + forward, EndDateTime + forward);
  ScheduleDue(dueStart, dueEnd);
  return true;
}

seconds LeagueProgressController::PastWhereItsOpponentsStood(LeagueDuration scoreUpdateRate) const {
  const DateTime now = std::chrono::floor<seconds>(Time::Now());
  const seconds length = std::max(duration_cast<seconds>(EndDateTime - StartDateTime), 0s);
  return std::max(duration_cast<seconds>(now - StartDateTime) - Reached(scoreUpdateRate, length), 0s);
}

void LeagueProgressController::DueLaterBy(seconds behind) {
  if (behind > 0s) ScheduleDue(StartDateTime + behind, EndDateTime + behind);
}

// A due time that doesn't read back is dropped, and the league runs on as it does.
bool LeagueProgressController::InitializeData() {
  const auto start = Calendar::FromText(StartTime), end = Calendar::FromText(EndTime);
  if (!start || !end) return false;
  StartDateTime = std::chrono::floor<seconds>(*start);
  EndDateTime = std::chrono::floor<seconds>(*end);
  const auto dueStart = Calendar::FromText(DueStartTime), dueEnd = Calendar::FromText(DueEndTime);
  DueStartTime.clear();
  DueEndTime.clear();
  DueStartDateTime = StartDateTime;
  DueEndDateTime = EndDateTime;
  if (dueStart && dueEnd && *dueStart >= StartDateTime && *dueEnd >= *dueStart)
    ScheduleDue(*dueStart, *dueEnd);
  return true;
}

std::chrono::milliseconds LeagueProgressController::GetRemainingTime() const {
  return std::max(EndDateTime - Time::Now(), 0ms);
}

void LeagueProgressController::CreateInitialLeagueLeaderboard(const LeagueConfig& tier,
                                                              const PlayerIdentity& playerIdentity) {
  if (!Leaderboard.empty()) {
    Log::Error("Initial leaderboard already exists");
    return;
  }
  if (tier.NumberOfEntries <= 0 || tier.InitialTopScoreMin <= 0 || tier.InitialTopScoreMax <= 0) {
    Log::Error("Invalid input parameters. Please provide positive values.");
    return;
  }

  const auto addOpponent = [&](int finalScore) {
    Leaderboard.push_back(playerIdentity.GenerateRandomPlayer(finalScore));
    UpdatePlayerScore(Leaderboard.back(), tier.ScoreUpdateRate, ForceUpdates::FakeBeginning);
  };
  const int top = Random().Range(tier.InitialTopScoreMin, tier.InitialTopScoreMax);
  const int others = tier.NumberOfEntries - 1;
  addOpponent(top);
  if (tier.Type == LeaderboardType::AvoidDuplicates) {
    for (const int finalScore : GenerateUniqueScores(top, others)) addOpponent(finalScore);
  } else {
    for (int i = 0; i < others; ++i) addOpponent(Random().Range(std::min(kLowestDrawnScore, top), top));
  }
  Leaderboard.push_back({.PlayerName = playerIdentity.PlayerName(),
                         .CountryCode = playerIdentity.PlayerCountry().CountryCode,
                         .IsPlayer = true});
  UpdateLeaderboard();
}

std::vector<int> LeagueProgressController::GenerateUniqueScores(int topScore, int numberOfEntries) {
  std::vector<int> scores;
  if (topScore < numberOfEntries) {
    for (int score = 1; score <= numberOfEntries; ++score) scores.push_back(score < topScore ? score : 0);
  }
  while (std::ssize(scores) < numberOfEntries) {
    const int score = Random().Range(0, topScore);
    if (std::ranges::find(scores, score) == scores.end()) scores.push_back(score);
  }
  return scores;
}

bool LeagueProgressController::UpdatePlayerScore(LeaderboardEntry& entry, LeagueDuration scoreUpdateRate,
                                                 ForceUpdates forceUpdates) const {
  const seconds step = scoreUpdateRate.ToSeconds();
  // Negative when the clock has been set back, and then nothing is due.
  const auto elapsed = duration_cast<seconds>(std::min(Time::Now(), EndDateTime) - StartDateTime);
  const int lastStep = std::max(static_cast<int>((EndDateTime - StartDateTime) / step) - 1, 0);

  std::int64_t target = lastStep;
  if (forceUpdates == ForceUpdates::FakeBeginning) {
    const auto range = static_cast<int>(static_cast<float>(lastStep) * kHeadStartShare);
    target = std::min(lastStep, Random().Range(0, std::max(kLeastHeadStartRange, range)));
  } else if (forceUpdates == ForceUpdates::None) {
    target = std::min(target, (elapsed + step) / step);
  }
  const std::int64_t steps = target - seconds(entry.ScoreUpdatedAt) / step;
  if (steps <= 0) return false;

  // One by one, so that the sum is the same whether the game was open or catches up.
  const float growth = static_cast<float>(entry.FinalDeterminedScore) / static_cast<float>(lastStep);
  for (std::int64_t i = 0; i < steps; ++i) entry.Score += growth;
  // The steps' sum falls a hair short of the end score, which the board would show a star lower.
  if (target == lastStep) entry.Score = std::max(entry.Score, static_cast<float>(entry.FinalDeterminedScore));
  const seconds reached = forceUpdates == ForceUpdates::None ? elapsed + step : step * target;
  entry.ScoreUpdatedAt = static_cast<int>(reached.count());
  return true;
}

bool LeagueProgressController::UpdateOthersScores(LeagueDuration scoreUpdateRate, ForceUpdates forceUpdates) {
  int budget = kRestingOpponentsBudget;
  bool grew = false;
  for (LeaderboardEntry& entry : Leaderboard) {
    if (entry.IsPlayer) continue;
    if (UpdatePlayerScore(entry, scoreUpdateRate, forceUpdates)) {
      grew = true;
    } else if (--budget < 0) {
      return grew;
    }
  }
  UpdateLeaderboard();
  return grew;
}

void LeagueProgressController::UpdateLeaderboard() {
  // The player wins a tie, but not one at nothing.
  StableSortBy(Leaderboard, [](const LeaderboardEntry& entry) {
    const int score = entry.DisplayScore();
    return std::pair(-score, entry.IsPlayer == (score <= 0));
  });
  int rank = 0;
  for (LeaderboardEntry& entry : Leaderboard) {
    entry.Rank = ++rank;
    if (entry.IsPlayer) PlayerRank = rank;
  }
}

void LeagueProgressController::SubmitScore(int score) {
  Score += std::clamp(score, -Score, kMostStars - Score);
  PlayerRow().Score = static_cast<float>(Score);
  UpdateLeaderboard();
}

Leaderboard LeagueProgressController::GetLeaderboard(int topAmount, int aboveMe, int belowMe) const {
  const auto count = static_cast<int>(Leaderboard.size());
  const auto rows = [&](int first, int length) {
    std::vector<const LeaderboardEntry*> cut;
    for (int i = first; i < std::min(first + length, count); ++i) {
      cut.push_back(&Leaderboard[static_cast<std::size_t>(i)]);
    }
    return cut;
  };
  const int pastTheBottom = std::max(PlayerRank + belowMe - count, 0);
  const int first = std::max(PlayerRank - 1 - aboveMe - pastTheBottom, topAmount);
  return {.TopEntries = rows(0, topAmount), .AroundMeEntries = rows(first, aboveMe + belowMe + 1)};
}

void LeagueProgressController::UpdatePlayerName(const std::string& newName) {
  PlayerRow().PlayerName = newName;
}

}  // namespace VaskelLeagues
