/*
 * Reads whole numbers from the content and lets a remote value replace them within limits, which
 * also decides from which level a feature is open.
 */
#include "core/config/remote_int.h"

#include <algorithm>

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/saved/player_data.h"
#include "core/services/game_service_locator.h"
#include "engine/content/json.h"

namespace Vaskel {
namespace {

// They are all counts or level numbers, which the game adds up and doubles.
constexpr int kLargestRemoteValue = 1'000'000;

}  // namespace

RemoteInt RemoteInt::Read(const Json& json, int min) {
  const int least = std::max(min, 0);
  if (!json.IsObject()) return {json.Int(least), "", least};
  json.Only({"value", "remoteKey"});
  return {json["value"].Int(least), json["remoteKey"].Text(), least};
}

int RemoteInt::Get() const {
  const int value = VaskelManagerProxy::RemoteConfigGetInt(Key, Default);
  // The shipped number is returned as it is, without the upper limit.
  if (value == Default) return value;
  // With Min 1 and Default 32, a remote 0 gives 32 and a remote 5,000,000 gives 1,000,000.
  return value < Min ? Default : std::min(value, kLargestRemoteValue);
}

UnlockState RemoteConfigStartingLevelNumber::IsUnlocked() const {
  const int level = Get<PlayerData>().GetLevelNumber();
  const int start = GetStartingLevelNumber();
  return {.Unlocked = level >= start, .ThisLevel = level == start};
}

}  // namespace Vaskel
