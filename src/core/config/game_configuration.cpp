/*
 * Decides the developer and booster switches from saved, local and remote settings.
 */
#include "core/config/game_configuration.h"

#include "core/bridge/vaskel_manager_proxy.h"
#include "core/config/remote_keys.h"
#include "core/saved/saved_values.h"

namespace Vaskel {
namespace {

PlayerInt AdminSwitch() {
  return {SavedKeys::DeveloperMode, 0};
}

}  // namespace

bool GameConfiguration::IsDebugAdmin() const {
  // The saved switch is read once and kept until SetAdminDebug resets it.
  if (!_isDebugAdminCache) _isDebugAdminCache = AdminSwitch() == 1;
  return *_isDebugAdminCache;
}

void GameConfiguration::SetAdminDebug(bool value) {
  AdminSwitch().Set(value ? 1 : 0);
  _isDebugAdminCache.reset();
}

bool GameConfiguration::FullModeStartUpBoosters() const {
  // Debug builds follow the console's option and ignore the remote value.
  return DebugBuild() ? StartUpBoosters
                      : VaskelManagerProxy::RemoteConfigGetBool(RemoteKeys::StartUpBoosters, true);
}

}  // namespace Vaskel
