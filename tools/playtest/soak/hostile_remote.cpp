/*
 * Builds a remote configuration in which the known keys get values that are extreme, malformed or
 * of the wrong type, and restarts the game with it. The keys come from two places: the content's
 * own files, and the patterns in the code, filled in with the levels, stages and shapes of the
 * loaded configuration. Each pattern carries a form that decides which kind of nonsense suits it.
 * One random stream serves all keys in turn, so the order of the keys decides which value each one
 * gets.
 */
#include "playtest/soak/hostile_remote.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/content_loader.h"
#include "board/blueprint/shape_library.h"
#include "core/config/levels_db.h"
#include "core/config/remote_keys.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "playtest/playtest.h"

namespace pluck {
namespace {

constexpr int kOverrideFields = 16;

// As JSON. Most are numbers, since whatever isn't one merely leaves the default standing.
constexpr auto kNonsense = std::to_array<std::string_view>(
    {"0", "1", "-1", "-7", "2147483647", "2147483647", "-2147483648", "1000000", "99999999999999999999",
     "1e38", "-1e38", R"("nan")", R"("")", R"("{}%s")", "null", "false", R"([{"a":[]}])"});
constexpr auto kComboNonsense = std::to_array<std::string_view>(
    {"1e38_1", "1e-38_1", "inf_1", "nan_2", "0.001_2147483647", "1000000_1", "-1_-1", "_"});
// Single fields of a level override, which HostileOverride joins with underscores, as in 0_0_99_0
// and so on up to kOverrideFields.
constexpr auto kFieldNonsense =
    std::to_array<std::string_view>({"1", "2", "3", "99", "-1", "2147483647", ""});

// Mostly zeros, or hardly any would get past the parser.
std::string HostileOverride(RandomStream& random) {
  std::vector<std::string_view> fields;
  for (int i = 0; i < kOverrideFields; ++i) {
    fields.push_back(random.Range(0, 4) == 0 ? random.Pick(kFieldNonsense) : "0");
  }
  return fmt::format("{}", fmt::join(fields, "_"));
}

// The numbers are inserted as they stand, since that table already holds JSON. The other two forms
// are bare text and get their quotes here.
std::string HostileValue(Vaskel::RemoteForm form, RandomStream& random) {
  switch (form) {
    case Vaskel::RemoteForm::Number: return std::string(random.Pick(kNonsense));
    case Vaskel::RemoteForm::ComboTuning: return fmt::format("\"{}\"", random.Pick(kComboNonsense));
    case Vaskel::RemoteForm::LevelOverride: return fmt::format("\"{}\"", HostileOverride(random));
  }
  return "null";
}

// What the code names, each pattern filled with every level, stage and shape of the content.
std::vector<std::pair<std::string, Vaskel::RemoteForm>> CodeKeys(const Assets& assets) {
  using Vaskel::RemotePart;
  const auto config = LoadGameConfiguration(assets);
  const auto& levels = config->LevelsDB->Levels;
  std::vector<std::pair<std::string, Vaskel::RemoteForm>> keys;
  for (const Vaskel::RemoteKey& entry : Vaskel::RemoteKeys::All) {
    // Captures the entry of the current round, so each key is stored with the form of the pattern
    // that it came from.
    const auto add = [&](std::string key) { keys.emplace_back(std::move(key), entry.Form); };
    switch (entry.Part) {
      case RemotePart::None: add(std::string(entry.Pattern)); break;
      case RemotePart::Level:
        // Levels are counted from 1 in the keys but from 0 in the vector, hence the subtraction
        // where the stages are looked up.
        for (int level = 1; level <= std::ssize(levels); ++level) add(entry.With(level));
        break;
      case RemotePart::LevelAndStage:
        for (int level = 1; level <= std::ssize(levels); ++level) {
          const auto stages = std::ssize(levels[static_cast<std::size_t>(level - 1)].Stages);
          // Starts at stage 2, so a level with three stages gives keys for 2 and 3, and a level
          // with one stage gives none.
          for (int stage = 2; stage <= stages; ++stage) add(entry.With(level, stage));
        }
        break;
      case RemotePart::Shape:
        for (const auto& [name, shape] : config->Shapes->All()) add(entry.With(name));
        break;
    }
  }
  return keys;
}

// Those that the content names with `remoteKey`, each read as a number.
std::vector<std::string> ContentKeys(const Assets& assets) {
  std::vector<std::string> keys;
  for (const auto& file : std::filesystem::directory_iterator(assets.Folders.Content / "config")) {
    // Flattening turns the nested document into one level of path and value, such as
    // /a/0/remoteKey, so the field is found at whatever depth it stands.
    const nlohmann::json fields = nlohmann::json::parse(std::ifstream(file.path())).flatten();
    for (const auto& field : fields.items()) {
      if (field.key().ends_with("/remoteKey")) keys.push_back(field.value());
    }
  }
  // A directory is listed in no fixed order. Without the sort, the same seed could give the keys
  // different values on another machine. A key that is named twice stays in the list twice.
  std::ranges::sort(keys);
  return keys;
}

}  // namespace

std::vector<std::string> RemoteKeys(const Assets& assets) {
  std::vector<std::string> keys = ContentKeys(assets);
  for (auto& [key, form] : CodeKeys(assets)) keys.push_back(std::move(key));
  return keys;
}

void RelaunchWithHostileRemoteConfig(Playtest& playtest, std::uint64_t seed) {
  // Checked before any work, because Quit below needs a running game.
  playtest.RequireRunning();
  RandomStream random(seed);
  std::vector<std::string> fields;
  for (const std::string& key : ContentKeys(Assets::Current())) {
    fields.push_back(fmt::format("\"{}\":{}", key, HostileValue(Vaskel::RemoteForm::Number, random)));
  }
  for (const auto& [key, form] : CodeKeys(Assets::Current())) {
    fields.push_back(fmt::format("\"{}\":{}", key, HostileValue(form, random)));
  }
  playtest.Quit();
  // Doubled braces stand for literal ones in the format, so the three pairs are the object's
  // braces around the joined fields. The game must have quit by now, since SetRemoteConfig refuses
  // while it runs.
  playtest.SetRemoteConfig(fmt::format("{{{}}}", fmt::join(fields, ",")));
  playtest.Launch();
}

}  // namespace pluck
