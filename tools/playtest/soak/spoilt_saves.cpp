/*
 * Tries the game against damaged saved data. It takes the values that a running game has saved,
 * spoils them one at a time or all together, and for each variant launches, plays, quits and
 * launches again under a referee. Listed keys that the play didn't write are tried too, with a
 * plausible value to spoil. What a trial throws is collected in the report, so one failure doesn't
 * stop the rest, and at the end the original values are put back and the game is launched with
 * them.
 */
#include "playtest/soak/spoilt_saves.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/saved_key_list.h"
#include "core/config/game_configuration.h"
#include "core/services/game_service_locator.h"
#include "core/time/calendar.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

using Value = SettingsStore::Value;
using Values = SettingsStore::Values;

// One piece of nonsense in three shapes, of which Replace uses the one that fits the type of the
// saved value.
struct Number {
  int Integer;
  float Float;
  std::string_view Text;
};

// Replaces each run of digits as a whole and keeps everything else: "3_12" with "-7" becomes
// "-7_-7". A sign or a decimal point is no digit, so "1.5" has two runs.
std::string ReplaceNumbers(std::string_view text, std::string_view number) {
  std::string replaced;
  bool wasDigit = false;
  for (const char letter : text) {
    const bool isDigit = letter >= '0' && letter <= '9';
    if (!isDigit) replaced += letter;
    if (isDigit && !wasDigit) replaced += number;
    wasDigit = isDigit;
  }
  return replaced;
}

Value Replace(const Value& value, const Number& number) {
  if (const auto* text = std::get_if<std::string>(&value)) return ReplaceNumbers(*text, number.Text);
  return std::holds_alternative<int>(value) ? Value(number.Integer) : Value(number.Float);
}

Value Spoil(const Value& value, Nonsense nonsense) {
  using Ints = std::numeric_limits<int>;
  using Floats = std::numeric_limits<float>;
  const auto* text = std::get_if<std::string>(&value);
  switch (nonsense) {
    case Nonsense::Negative: return Replace(value, {-7, -7, "-7"});
    case Nonsense::Least: return Replace(value, {Ints::min(), Floats::lowest(), "-2147483648"});
    case Nonsense::Huge: return Replace(value, {Ints::max(), Floats::max(), "2147483647"});
    case Nonsense::Vast: return Replace(value, {1'000'000, Floats::infinity(), "9223372036854775807"});
    case Nonsense::Empty: return text ? Value("") : Replace(value, {0, 0, ""});
    // Cuts a text in half and adds a byte that is never valid in UTF-8 and an unfinished format:
    // "abcdef" keeps "abc" before them. A number is replaced by that ending alone.
    case Nonsense::Garbled: return text ? text->substr(0, text->size() / 2) + "\xff{%s" : "\xff{%s";
    // An integer becomes a float, while a float or a text becomes an integer, so the type is wrong
    // in each case.
    case Nonsense::OtherType: return std::holds_alternative<int>(value) ? Value(7.5f) : Value(7);
  }
  return value;
}

// A plausible value of the type, for a key that the play didn't write.
Value Sound(Vaskel::SavedType type, DateTime now) {
  switch (type) {
    case Vaskel::SavedType::Int:
    case Vaskel::SavedType::Flag: return 1;
    case Vaskel::SavedType::Float: return 1.0f;
    case Vaskel::SavedType::Text: return std::string("1");
    case Vaskel::SavedType::Time: return Vaskel::Calendar::ToText(now);
  }
  return 1;
}

// The keys of each entry of the list, with a sound value for them, while the game runs.
std::vector<std::pair<std::vector<std::string>, Value>> Entries(DateTime now) {
  std::vector<std::pair<std::vector<std::string>, Value>> entries;
  for (const Vaskel::SavedKey& entry : Vaskel::SavedKeys::All) {
    entries.emplace_back(KeysOf(entry, Vaskel::Get<Vaskel::GameConfiguration>(), now),
                         Sound(entry.Type, now));
  }
  return entries;
}

void Install(Playtest& playtest, const Values& values) {
  // The game must be down before the values are replaced. A trial that failed may have left it
  // running, so it is ended here.
  if (playtest.IsRunning()) playtest.Kill();
  SettingsStore& settings = playtest.Platform().Data().Settings;
  // Without this, keys that an earlier trial wrote would still be there in the next one.
  settings.DeleteAll();
  for (const auto& [key, value] : values) settings.Set(key, value);
  if (!settings.Commit()) throw PlaytestError("The values could not be saved");
}

}  // namespace

SpoilReport SpoilSavedData(Playtest& playtest, Nonsense nonsense, Keys keys,
                           const std::function<void()>& play) {
  playtest.RequireRunning();
  const DateTime now = playtest.Platform().Clock.Now();
  // Must come before the kill, because the configuration is fetched from the services of the
  // running game.
  const auto entries = Entries(now);
  playtest.Kill();
  const Values sound = playtest.Saved().All();

  SpoilReport report;
  const auto trial = [&](std::string_view name, const Values& spoilt) {
    ++report.Trials;
    Install(playtest, spoilt);
    // Playing moves the clock on, so each trial is set back to the same moment.
    playtest.Platform().Clock.Set(now);
    // For a crash, which leaves no report.
    playtest.Platform().Recorder.Write(LogLevel::Info, fmt::format("Spoiling {}", name));
    try {
      const Referee referee(playtest);
      playtest.Launch();
      play();
      playtest.Quit();
      // The second launch reads what the game itself saved after it had started from the spoilt
      // values.
      playtest.Launch();
    } catch (const std::exception& error) {
      report.Failures.push_back(fmt::format("{}: {}", name, error.what()));
    }
    playtest.Platform().Recorder.TakeEvents();
  };

  Values unwritten;
  for (const auto& [family, value] : entries) {
    // An entry counts as written when at least one of its keys was saved. Otherwise its first key
    // stands for them all.
    if (std::ranges::none_of(family, [&](const std::string& key) { return sound.contains(key); })) {
      unwritten.emplace(family.front(), value);
    }
  }
  Values spoilt = sound;
  for (auto& [key, value] : spoilt) {
    value = Spoil(value, nonsense);
    // With all keys at once, the spoilt value stays in place for the single trial below. A value
    // that the nonsense leaves as it was, such as an integer 0 under Empty, needs no trial.
    if (keys == Keys::AllAtOnce || value == sound.at(key)) continue;
    trial(key, spoilt);
    // Put back at once, so that each trial differs from the sound data in one key.
    value = sound.at(key);
  }
  for (const auto& [key, value] : unwritten) {
    // Not compared with anything, since the mere presence of this key already differs from the
    // sound data. Erasing it afterwards restores that data.
    spoilt[key] = Spoil(value, nonsense);
    if (keys == Keys::AllAtOnce) continue;
    trial(fmt::format("{}, which the play didn't write", key), spoilt);
    spoilt.erase(key);
  }
  if (keys == Keys::AllAtOnce) trial("all keys", spoilt);

  Install(playtest, sound);
  playtest.Platform().Clock.Set(now);
  playtest.Launch();
  return report;
}

}  // namespace pluck
