// Whatever the remote configuration says, the game launches and a level takes its first taps.
// A text that opens with a brace is the configuration itself; any other has a value on each line, for the
// keys that the game reads.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/content_location.h"
#include "playtest/bot/screen_guide.h"
#include "playtest/bot/stage_player.h"
#include "playtest/look.h"
#include "playtest/playtest.h"
#include "playtest/referee.h"
#include "playtest/soak/hostile_remote.h"

namespace {

using namespace pluck;

// Every feature is open.
constexpr int kLevelIndex = 45;
constexpr int kMostSteps = 200;
constexpr int kTaps = 3;

std::string ConfigFrom(const std::string& text, const Assets& assets) {
  if (text.starts_with('{')) return text;
  static const std::vector<std::string> kKeys = RemoteKeys(assets);
  nlohmann::json config = nlohmann::json::object();
  std::istringstream lines(text);
  for (std::string line; config.size() < kKeys.size() && std::getline(lines, line);) {
    const std::string& key = kKeys[config.size()];
    config[key] = line;
  }
  return config.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Assets kAssets(LocateContent());
  Playtest playtest(kAssets);
  playtest.Set("LEVEL_INDEX", kLevelIndex);
  playtest.SetRemoteConfig(ConfigFrom({data, data + size}, kAssets));
  const Referee referee(playtest);
  playtest.Launch();

  StagePlayer player(playtest);
  for (int step = 0, taps = 0; taps < kTaps; ++step) {
    if (step == kMostSteps) throw PlaytestError("No level began. " + DescribeSituation(playtest));
    const Sight sight = Look(playtest);
    if (sight.Hand && !sight.Hand->Swipes) {
      playtest.Tap(sight.Hand->At);
    } else if (StagePlayer::CanAct()) {
      player.Act();
      ++taps;
    } else if (const SeenButton* button = ChooseButton(SettledScreen(), sight.Buttons)) {
      playtest.Tap(button->Position);
    }
    playtest.Wait(0.5s);
  }
  return 0;
}
