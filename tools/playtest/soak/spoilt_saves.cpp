#include "playtest/soak/spoilt_saves.h"

#include <fmt/format.h>

#include <limits>

#include "playtest/playtest.h"
#include "playtest/referee.h"

namespace pluck {
namespace {

using Value = SettingsStore::Value;
using Values = SettingsStore::Values;

struct Number {
  int Integer;
  float Float;
  std::string_view Text;
};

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
    case Nonsense::Garbled: return text ? text->substr(0, text->size() / 2) + "\xff{%s" : "\xff{%s";
    case Nonsense::OtherType: return std::holds_alternative<int>(value) ? Value(7.5f) : Value(7);
  }
  return value;
}

void Install(Playtest& playtest, const Values& values) {
  if (playtest.IsRunning()) playtest.Kill();
  SettingsStore& settings = playtest.Platform().Data().Settings;
  settings.DeleteAll();
  for (const auto& [key, value] : values) settings.Set(key, value);
  if (!settings.Commit()) throw PlaytestError("The values could not be saved");
}

}  // namespace

SpoilReport SpoilSavedData(Playtest& playtest, Nonsense nonsense, Keys keys,
                           const std::function<void()>& play) {
  playtest.Kill();
  const Values sound = playtest.Saved().All();
  const DateTime now = playtest.Platform().Clock.Now();

  SpoilReport report;
  const auto trial = [&](std::string_view name, const Values& spoilt) {
    ++report.Trials;
    Install(playtest, spoilt);
    playtest.Platform().Clock.Set(now);
    // For a crash, which leaves no report.
    playtest.Platform().Recorder.Write(LogLevel::Info, fmt::format("Spoiling {}", name));
    try {
      const Referee referee(playtest);
      playtest.Launch();
      play();
      playtest.Quit();
      playtest.Launch();
    } catch (const std::exception& error) {
      report.Failures.push_back(fmt::format("{}: {}", name, error.what()));
    }
    playtest.Platform().Recorder.TakeEvents();
  };

  Values spoilt = sound;
  for (auto& [key, value] : spoilt) {
    value = Spoil(value, nonsense);
    if (keys == Keys::AllAtOnce || value == sound.at(key)) continue;
    trial(key, spoilt);
    value = sound.at(key);
  }
  if (keys == Keys::AllAtOnce) trial("all keys", spoilt);

  Install(playtest, sound);
  playtest.Platform().Clock.Set(now);
  playtest.Launch();
  return report;
}

}  // namespace pluck
