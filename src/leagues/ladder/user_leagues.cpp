/*
 * Turns the league record into JSON text and back. FromJson checks each league as it reads it, and
 * one bad value rejects the whole record. ToJson passes both leagues through RecordWriter, which
 * appends to a single string. The keys in WriteLeague and ReadLeague must stay the same, or a
 * saved record can't be read again.
 */
#include "leagues/ladder/user_leagues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/content/json.h"

namespace VaskelLeagues {
namespace {

using Written = nlohmann::ordered_json;

constexpr int kIndent = 4;

LeaderboardEntry ReadEntry(const Json& json, int rank) {
  // The range leaves only the row's own place, so the rows must be saved in the order of rank,
  // without gaps.
  return {.Rank = json["rank"].Int(rank, rank),
          .PlayerName = json["playerName"].Text(),
          .CountryCode = json["countryCode"].Text(),
          .Score = json["score"].Float(0),
          .FinalDeterminedScore = json["finalDeterminedScore"].Int(0),
          .ScoreUpdatedAt = json["scoreUpdatedAt"].Int(0),
          .CoinsReward = json.IntOr("coinsReward", 0),
          .IsPlayer = json["isPlayer"].Bool()};
}

LeagueProgressController ReadLeague(const Json& json, int tierCount) {
  LeagueProgressController league;
  league.Uid = json["_uid"].Text();
  // A league that doesn't exist is saved with an empty board and a player rank of 0, which the
  // checks below would refuse. Its other members are therefore not read.
  if (!league.Exists()) return league;

  league.LeagueIndex = json["_leagueIndex"].Int(0, tierCount - 1);
  league.StartTime = json["_startTime"].Text();
  league.EndTime = json["_endTime"].Text();
  // Optional, because WriteLeague leaves them out for a league that runs when it was due to.
  league.DueStartTime = json.TextOr("_dueStartTime", "");
  league.DueEndTime = json.TextOr("_dueEndTime", "");
  // InitializeData has to succeed before the dates are compared.
  json.Require(league.InitializeData() && league.EndDateTime >= league.StartDateTime &&
                   league.EndDateTime - league.StartDateTime <= kLongestLeague,
               "the start and the end of a league");
  league.ResultClaimed = json["_resultClaimed"].Bool();
  league.Score = json["_score"].Int(0, kMostStars);

  int rows = 0;
  // The count goes up before each row is read, so ranks start at 1, and after the loop it is the
  // highest rank that the player can have.
  for (const Json& row : json["_leaderboard"].Items(1)) league.Leaderboard.push_back(ReadEntry(row, ++rows));
  league.PlayerRank = json["_playerRank"].Int(1, rows);
  // PlayerRank and the IsPlayer flags say the same thing twice. With a rank of 3, the third row
  // must be flagged and no other.
  json.Require(league.PlayerEntry().IsPlayer &&
                   std::ranges::count_if(league.Leaderboard, &LeaderboardEntry::IsPlayer) == 1,
               "one row for the player, at the player's rank");
  return league;
}

// Writes the record as the JSON library's dump would, straight into one string: a record is written whenever
// a star is handed in, and its tree cost some 1,500 allocations each time.
class RecordWriter {
 public:
  // Holds a reference, so the string must outlive the writer. An indent of 0 stands for the
  // compact form.
  RecordWriter(std::string& out, UserLeagues::Form form)
      : _out(out), _indent(form == UserLeagues::Form::Indented ? kIndent : 0) {}

  RecordWriter& Open(char bracket) {
    _out += bracket;
    ++_depth;
    // Nothing has been written inside this bracket yet, so its first item gets no comma.
    _first = true;
    return *this;
  }
  RecordWriter& Close(char bracket) {
    --_depth;
    // An empty array or object closes on the same line, as "[]".
    if (!_first) NewLine();
    _out += bracket;
    // What was just closed is itself an item of the level around it, so whatever follows there
    // needs a comma. That is why one flag does for all depths.
    _first = false;
    return *this;
  }
  RecordWriter& Key(std::string_view key) {
    Next();
    _out += '"';
    // Not escaped, so keys must be plain ASCII without quotes or backslashes.
    _out += key;
    _out += _indent ? "\": " : "\":";
    return *this;
  }
  RecordWriter& Member(std::string_view key, const auto& value) {
    Key(key);
    Value(value);
    return *this;
  }
  // An item of an array.
  RecordWriter& Item() {
    Next();
    return *this;
  }

  void Value(int value) { fmt::format_to(std::back_inserter(_out), "{}", value); }
  // A string literal would end up here, because a pointer converts to bool ahead of
  // std::string_view. Pass text as std::string or std::string_view.
  void Value(bool value) { _out += value ? "true" : "false"; }
  // As a double, since that is how the library keeps a number; an integral one keeps its ".0".
  void Value(float value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) {
      _out += "null";
      return;
    }
    const std::size_t begin = _out.size();
    // 12 is formatted as "12" and gets ".0" below, while 0.1f becomes 0.10000000149011612. The
    // search starts at begin, so that points in earlier values don't count.
    fmt::format_to(std::back_inserter(_out), "{}", static_cast<double>(value));
    if (_out.find_first_of(".e", begin) == std::string::npos) _out += ".0";
  }
  // The player's saved name may be any bytes: the library escapes it, and replaces what isn't UTF-8.
  void Value(std::string_view text) {
    // Bytes from 0x80 up fail this test whether char is signed or not.
    const bool plain =
        std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
    if (plain) {
      _out += '"';
      _out += text;
      _out += '"';
    } else {
      // With the library's default handler, bytes that aren't UTF-8 would make dump throw.
      _out += Written(text).dump(-1, ' ', false, Written::error_handler_t::replace);
    }
  }

 private:
  void Next() {
    if (!_first) _out += ',';
    _first = false;
    NewLine();
  }
  void NewLine() {
    if (!_indent) return;
    _out += '\n';
    // At a depth of 2 this is 8 spaces.
    _out.append(static_cast<std::size_t>(_depth * _indent), ' ');
  }

  std::string& _out;
  int _indent;
  int _depth = 0;
  bool _first = true;
};

void WriteLeague(RecordWriter& writer, const LeagueProgressData& league) {
  writer.Open('{')
      .Member("_uid", league.Uid)
      .Member("_leagueIndex", league.LeagueIndex)
      .Member("_startTime", league.StartTime)
      .Member("_endTime", league.EndTime);
  // Only while a clock that went back has it run early.
  if (!league.DueStartTime.empty()) {
    // Written as a pair, on the strength of the start alone.
    writer.Member("_dueStartTime", league.DueStartTime).Member("_dueEndTime", league.DueEndTime);
  }
  writer.Member("_resultClaimed", league.ResultClaimed)
      .Member("_score", league.Score)
      .Member("_playerRank", league.PlayerRank)
      .Key("_leaderboard")
      .Open('[');
  for (const LeaderboardEntry& entry : league.Leaderboard) {
    // Open adds neither a comma nor a line break, so Item has to come first.
    writer.Item()
        .Open('{')
        .Member("rank", entry.Rank)
        .Member("playerName", entry.PlayerName)
        .Member("countryCode", entry.CountryCode)
        .Member("score", entry.Score)
        .Member("finalDeterminedScore", entry.FinalDeterminedScore)
        .Member("scoreUpdatedAt", entry.ScoreUpdatedAt)
        .Member("coinsReward", entry.CoinsReward)
        .Member("isPlayer", entry.IsPlayer)
        .Close('}');
  }
  writer.Close(']').Close('}');
}

}  // namespace

std::optional<UserLeagues> UserLeagues::FromJson(std::string_view text, int tierCount) {
  try {
    const Json json = Json::Parse(text, "league record");
    return UserLeagues{.Previous = ReadLeague(json["previous"], tierCount),
                       .Current = ReadLeague(json["current"], tierCount)};
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

std::string UserLeagues::ToJson(Form form) const {
  // About 250 characters a row, indented.
  std::string text;
  // The 2 allows for the leagues' own members: two boards of 15 rows reserve 32 * 256 = 8192
  // characters. A longer record only makes the string grow.
  text.reserve((Previous.Leaderboard.size() + Current.Leaderboard.size() + 2) * 256);
  RecordWriter writer(text, form);
  WriteLeague(writer.Open('{').Key("previous"), Previous);
  WriteLeague(writer.Key("current"), Current);
  writer.Close('}');
  return text;
}

}  // namespace VaskelLeagues
