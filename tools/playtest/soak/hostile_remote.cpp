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
#include "core/flow/level_override.h"
#include "engine/base/random.h"
#include "engine/content/assets.h"
#include "playtest/playtest.h"

namespace pluck {
namespace {

constexpr int kComboTiers = 12;
constexpr int kOverrideFields = 16;

// As JSON. Most are numbers, since whatever isn't one merely leaves the default standing.
constexpr auto kNonsense = std::to_array<std::string_view>(
    {"0", "1", "-1", "-7", "2147483647", "2147483647", "-2147483648", "1000000", "99999999999999999999",
     "1e38", "-1e38", R"("nan")", R"("")", R"("{}%s")", "null", "false", R"([{"a":[]}])"});
constexpr auto kComboNonsense = std::to_array<std::string_view>(
    {"1e38_1", "1e-38_1", "inf_1", "nan_2", "0.001_2147483647", "1000000_1", "-1_-1", "_"});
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

std::string HostileValue(std::string_view key, RandomStream& random) {
  if (key.starts_with("_CB_")) return fmt::format("\"{}\"", random.Pick(kComboNonsense));
  if (key.starts_with("_L_")) return fmt::format("\"{}\"", HostileOverride(random));
  return std::string(random.Pick(kNonsense));
}

}  // namespace

std::vector<std::string> RemoteKeys(const Assets& assets) {
  std::vector<std::string> keys = {"_sop_boosters", "_vertical_tilt"};
  for (const auto& file : std::filesystem::directory_iterator(assets.Folders.Content / "config")) {
    const nlohmann::json fields = nlohmann::json::parse(std::ifstream(file.path())).flatten();
    for (const auto& field : fields.items()) {
      if (field.key().ends_with("/remoteKey")) keys.push_back(field.value());
    }
  }
  std::ranges::sort(keys);
  for (int tier = 1; tier <= kComboTiers; ++tier) keys.push_back(fmt::format("_CB_{}", tier));

  const auto config = LoadGameConfiguration(assets);
  const auto& levels = config->LevelsDB->Levels;
  for (int level = 0; level < std::ssize(levels); ++level) {
    for (int stage = 0; stage < std::ssize(levels[static_cast<std::size_t>(level)].Stages); ++stage) {
      keys.push_back(Vaskel::LevelOverrideKey(level, stage));
    }
  }
  for (const auto& [name, shape] : config->Shapes->All()) keys.push_back(fmt::format("_{}_Zoom", name));
  return keys;
}

void RelaunchWithHostileRemoteConfig(Playtest& playtest, std::uint64_t seed) {
  playtest.RequireRunning();
  RandomStream random(seed);
  std::vector<std::string> fields;
  for (const std::string& key : RemoteKeys(Assets::Current())) {
    fields.push_back(fmt::format("\"{}\":{}", key, HostileValue(key, random)));
  }
  playtest.Quit();
  playtest.SetRemoteConfig(fmt::format("{{{}}}", fmt::join(fields, ",")));
  playtest.Launch();
}

}  // namespace pluck
